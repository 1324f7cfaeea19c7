/*
 * Turns the arguments after the program's name into a CommandLine, or into no value and a message
 * for the user. Parse walks the list once from left to right and stops at the first bad argument.
 * An option with a value takes the next argument through a local lambda, and numbers go through
 * helpers that accept a text only when all of it is read. A rule that joins two options is checked
 * after the walk. Nothing is acted on here: help and version are only flags for the caller.
 */
#include "app/CommandLine.h"

#include <charconv>

// Printed as it stands, so the spaces and line breaks in the literal are the layout on screen.
// Nothing ties this list to Parse: an option or limit changed there must be changed here by hand.
const char* CommandLine::HELP =
    R"(Usage: kanji-quiz [options]
A kanji quiz game in the manner of a televised quiz show.

  --help                  show this text and exit
  --version               show the version and exit
  --headless              no window and no audio device; frames run at a fixed step
  --frames N              stop after N frames
  --fixed-step S          seconds per frame (headless default 1/60)
  --profile-dir DIR       keep the settings in DIR (default: the per-user data folder)
  --lang ja|en            the device language (default: from the environment)
  --out DIR               the folder for pictures
  --screenshot-every N    write a picture every N frames into --out
  --scene FILE            run this scene file instead of the game's scene
  --seed N                seed every random source with N (0 to 4294967295), so that a
                          run with the same seed and script repeats exactly
  --script FILE           run these commands, one a line, against the live scene:
                            wait SECONDS      let the game run that long
                            press NAME        press the object's button at its centre
                                              (NAME may be a path a/b/c, or the name
                                              a button's click is bound with)
                            type NAME TEXT    type TEXT into the object's input field
                            key NAME          press and release a key (Escape, Return, ...)
                            drag NAME DX DY SECONDS
                                              a finger down at the object's centre,
                                              moved by DX, DY pixels (y up) over
                                              SECONDS, then lifted
                            expect NAME TEXT  fail unless the label shows TEXT (a part)
                            expect-active NAME on|off
                                              fail unless the object is shown (on)
                                              or hidden (off)
                            shot FILE.png     write a picture of the screen
                            log TEXT          write TEXT to the log
                            monkey SECONDS SEED
                                              press, type and key at random over
                                              whatever is shown, for that long
                          lines starting with # are comments
The log goes to stderr, one line each. The exit status is 0 when the run (and its script)
went through, 1 when it failed (also when another copy runs on the settings folder, when the
game's files cannot run, and when the settings could not be saved) and 2 for a bad command line.
)";

namespace {
// from_chars skips no leading space and takes no plus sign. For "12x" it stops at the x, so the
// end test fails although out already holds 12; a number too large for int gives an error code. A
// minus sign is read, so callers check the range.
bool ParseInt(const std::string& s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}
bool ParseFloat(const std::string& s, float& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}
}  // namespace

// A repeated option is no error: the later one wins, so "--frames 5 --frames 9" gives 9.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the walk does not read the value as an option: for "--out
        // pics" at i = 0 it takes argument 1 and the loop goes on at 2. The next argument is taken
        // whatever it starts with, which lets "--frames -5" reach the range check and its clearer
        // message. The name in a stays that of the option, as the reference was bound before the
        // index moved.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // The walk goes on after this, so a bad argument later in the line is still an error.
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is refused because the frame loop takes it to mean no limit.
            if (!ParseInt(v, cl.frames) || cl.frames <= 0) {
                error = "--frames takes a whole number above 0, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--fixed-step") {
            if (!value(v)) return std::nullopt;
            // Written as a negation to refuse "nan" too, which from_chars reads: nan > 0 is false,
            // and so is nan <= 0.
            if (!ParseFloat(v, cl.fixedStep) || !(cl.fixedStep > 0)) {
                error = "--fixed-step takes seconds above 0, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot-every") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, cl.screenshotEvery) || cl.screenshotEvery <= 0) {
                error = "--screenshot-every takes a whole number above 0, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            if (cl.lang != "ja" && cl.lang != "en") {
                error = "--lang takes ja or en, not \"" + cl.lang + "\"";
                return std::nullopt;
            }
        } else if (a == "--profile-dir") {
            if (!value(cl.profileDir)) return std::nullopt;
        } else if (a == "--out") {
            if (!value(cl.outDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Unsigned and 32 bits wide, so from_chars itself refuses "-1" and 4294967296.
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            // Set only when the option is given, so a seed of 0 differs from no seed.
            cl.seed = seed;
        } else if (a == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the walk so that --out may stand before or after --screenshot-every.
    if (cl.screenshotEvery > 0 && cl.outDir.empty()) {
        error = "--screenshot-every needs --out DIR";
        return std::nullopt;
    }
    return cl;
}
