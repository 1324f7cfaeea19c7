/*
 * Reads a text script into commands and plays them against the live scene, one Advance per frame.
 * Parse checks the whole text first, so a script with a bad line never starts. Advance first
 * finishes a wait, monkey run or drag that is under way, then runs commands until one needs a
 * frame to take effect. A command that fails goes through Fail, which logs the line and ends the
 * run.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/io/Binding.h"

using namespace engine;

namespace {
// Strips '\r' as well, so scripts with Windows line ends parse the same although Load opens them
// in binary mode.
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Splits "first rest of line" at the first blank.
std::pair<std::string, std::string> Split(const std::string& s) {
    // Later blanks stay in the second part: "type Field a b" gives "type" and "Field a b", and a
    // second Split gives "Field" and "a b".
    const size_t blank = s.find_first_of(" \t");
    if (blank == std::string::npos) return {s, {}};
    return {s.substr(0, blank), Trim(s.substr(blank + 1))};
}

// The objects a command names: those whose path ends with the name, else the buttons bound
// with the name as their arg.
std::vector<GameObject*> Candidates(Scene& scene, const std::string& path) {
    // Bound buttons are a fallback. One hidden object with a matching path is enough to keep them
    // out.
    std::vector<GameObject*> found = scene.FindAllByPath(path);
    if (found.empty()) found = BoundArgs::Find(scene, path);
    return found;
}

// The object a command names: the first shown one among its candidates.
GameObject* Resolve(Scene& scene, const std::string& path, std::string& why) {
    // On null, `why` says whether nothing matched or the matches are all hidden; in the latter
    // case it names the first of them.
    const std::vector<GameObject*> found = Candidates(scene, path);
    if (found.empty()) {
        why = "no object \"" + path + "\" and no button bound to it";
        return nullptr;
    }
    for (GameObject* o : found)
        if (o->activeInHierarchy()) return o;
    // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on a literal + string here.
    why = '"';
    why += found.front()->HierarchyPath();
    why += "\" is hidden";
    return nullptr;
}
}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file,
                                               std::filesystem::path outDir) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("script " + file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), std::move(outDir));
}

// Logs each bad line instead of stopping at the first, and then gives none. Blank lines and those
// starting with '#' are skipped but still counted, so the numbers match the file.
std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, std::string name,
                                                std::filesystem::path outDir) {
    ScriptRunner runner;
    runner.name_ = std::move(name);
    runner.outDir_ = std::move(outDir);
    std::istringstream in(text);
    std::string raw;
    bool ok = true;
    for (int line = 1; std::getline(in, raw); ++line) {
        const std::string s = Trim(raw);
        if (s.empty() || s[0] == '#') continue;
        auto [verb, rest] = Split(s);
        Command c{line, verb, {}, {}};
        auto bad = [&](const std::string& what) {
            Log::Error("script " + runner.name_ + ":" + std::to_string(line) + ": " + what);
            ok = false;
        };
        if (verb == "wait") {
            // The number must take up the whole text: "1.5s" stops at the 's' and is refused.
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), c.seconds);
            if (ec != std::errc() || end != rest.data() + rest.size() || rest.empty() || c.seconds < 0)
                bad("wait takes seconds, not \"" + rest + "\"");
        } else if (verb == "press" || verb == "key" || verb == "shot") {
            c.name = rest;
            if (rest.empty()) bad(verb + " needs a name");
        } else if (verb == "type" || verb == "expect") {
            // Name and text are parted at the first blank, so the name cannot contain one, while
            // the text can.
            std::tie(c.name, c.text) = Split(rest);
            if (c.name.empty() || c.text.empty()) bad(verb + " needs an object name and a text");
        } else if (verb == "expect-active") {
            std::tie(c.name, c.text) = Split(rest);
            if (c.name.empty() || (c.text != "on" && c.text != "off"))
                bad("expect-active needs an object name and on or off");
        } else if (verb == "monkey") {
            // monkey SECONDS SEED
            const auto [secondsText, seedText] = Split(rest);
            const auto [e1, c1] = std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), c.seconds);
            std::uint32_t seed = 0;
            // Reading into a uint32_t refuses a minus sign and anything above 4294967295. That
            // lets Advance convert the stored text again with stoul without it failing.
            const auto [e2, c2] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
            if (c1 != std::errc() || e1 != secondsText.data() + secondsText.size() || c.seconds <= 0 ||
                c2 != std::errc() || e2 != seedText.data() + seedText.size() || seedText.empty())
                bad("monkey takes seconds and a seed, not \"" + rest + "\"");
            c.name = seedText;
        } else if (verb == "drag") {
            // drag NAME DX DY SECONDS
            std::istringstream args(rest);
            std::string extra;
            // The extra read must fail; if it succeeds, the line has a word too many.
            if (!(args >> c.name >> c.dx >> c.dy >> c.seconds) || (args >> extra) || c.seconds < 0)
                bad("drag takes a name, DX, DY and seconds, not \"" + rest + "\"");
        } else if (verb == "log") {
            c.text = rest;
        } else {
            bad("unknown command \"" + verb + "\"");
        }
        runner.commands_.push_back(std::move(c));
    }
    if (!ok) return std::nullopt;
    return runner;
}

// next_ already points past the command that ran last, hence the - 1. 0 means that none has
// started.
int ScriptRunner::currentLine() const {
    if (next_ == 0) return 0;
    return commands_[next_ - 1].line;
}

// Returns false so that a command can log, stop the run and leave with one return statement.
bool ScriptRunner::Fail(const Command& c, const std::string& what) {
    Log::Error("script " + name_ + ":" + std::to_string(c.line) + ": " + what);
    state_ = State::Failed;
    return false;
}

// Needs a shown target and a registered press hook. The hook answers with an empty string when it
// worked and with the reason when it did not.
bool ScriptRunner::Press(Scene& scene, const Command& c) {
    std::string why;
    GameObject* target = Resolve(scene, c.name, why);
    if (!target) return Fail(c, "press " + c.name + ": " + why);
    if (!ScriptHooks::press) return Fail(c, "press " + c.name + ": no UI layer is there to press it");
    why = ScriptHooks::press(*target);
    if (!why.empty()) return Fail(c, "press " + c.name + ": " + why);
    return true;
}

bool ScriptRunner::Type(Scene& scene, const Command& c) {
    std::string why;
    GameObject* target = Resolve(scene, c.name, why);
    if (!target) return Fail(c, "type " + c.name + ": " + why);
    if (!ScriptHooks::type) return Fail(c, "type " + c.name + ": no UI layer is there to type into it");
    why = ScriptHooks::type(*target, c.text);
    if (!why.empty()) return Fail(c, "type " + c.name + ": " + why);
    return true;
}

// Passes if the label contains the text anywhere: expecting "10" also accepts "Score 100".
bool ScriptRunner::Expect(Scene& scene, const Command& c) {
    std::string why;
    GameObject* target = Resolve(scene, c.name, why);
    if (!target) return Fail(c, "expect " + c.name + ": " + why);
    if (!ScriptHooks::text) return Fail(c, "expect " + c.name + ": no UI layer is there to read it");
    const std::optional<std::string> shown = ScriptHooks::text(*target);
    if (!shown) return Fail(c, "expect " + c.name + ": no label");
    if (shown->find(c.text) == std::string::npos)
        return Fail(c, "expect " + c.name + ": shows \"" + *shown + "\", not \"" + c.text + "\"");
    return true;
}

// Uses Candidates, as Resolve turns hidden objects down. "on" needs one shown match, "off" needs
// them all hidden. A name that matches nothing fails in both cases, so a misspelt name does not
// pass as "off".
bool ScriptRunner::ExpectActive(Scene& scene, const Command& c) {
    const std::vector<GameObject*> found = Candidates(scene, c.name);
    if (found.empty()) return Fail(c, "expect-active " + c.name + ": no object \"" + c.name + "\"");
    const bool on = std::any_of(found.begin(), found.end(), [](GameObject* o) { return o->activeInHierarchy(); });
    if (on != (c.text == "on"))
        return Fail(c, "expect-active " + c.name + ": is " + (on ? "shown" : "hidden"));
    return true;
}

bool ScriptRunner::StartDrag(Scene& scene, const Command& c) {
    std::string why;
    GameObject* target = Resolve(scene, c.name, why);
    if (!target) return Fail(c, "drag " + c.name + ": " + why);
    // The finger goes down at the middle of the rectangle, halfway between two opposite corners,
    // since position() follows the pivot. Objects without a RectTransform use their position.
    Vector3 at = target->transform()->position();
    if (const RectTransform* rt = target->rectTransform()) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        at = (corners[0] + corners[2]) * 0.5f;
    }
    dragX_ = at.x;
    dragY_ = at.y;
    dragDx_ = c.dx;
    dragDy_ = c.dy;
    dragSeconds_ = c.seconds;
    // Unscaled time lets the drag go on while the game's time scale is 0. A value of 0 or more
    // also marks the drag as running.
    dragStart_ = Time::unscaledTimeAsDouble();
    Input::Push(InputEvent::Pointer(0, PointerPhase::Down, {dragX_, dragY_}));
    return true;
}

// One frame of a drag: the finger moves on in a straight line; at the end it is lifted.
void ScriptRunner::StepDrag(bool frameFollows) {
    // With DX 100 over 2 seconds, 0.5 seconds in gives k = 0.25 and an offset of 25. A drag of 0
    // seconds jumps to its end at once.
    const double t = dragSeconds_ > 0 ? (Time::unscaledTimeAsDouble() - dragStart_) / dragSeconds_ : 1;
    const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
    const Vector2 p(dragX_ + dragDx_ * k, dragY_ + dragDy_ * k);
    Input::Push(InputEvent::Pointer(0, PointerPhase::Move, p));
    // When no frame follows, the finger is lifted where it is, so the pointer is not left down.
    if (k >= 1 || !frameFollows) {
        Input::Push(InputEvent::Pointer(0, PointerPhase::Up, p));
        dragStart_ = -1;
    }
}

bool ScriptRunner::Shot(const Command& c) {
    if (!ScriptHooks::shot) return Fail(c, "shot " + c.name + ": no renderer is there to take pictures");
    std::filesystem::path file = c.name;
    // A relative name goes below outDir_, an absolute one is used as it is.
    if (file.is_relative() && !outDir_.empty()) file = outDir_ / file;
    std::error_code ec;
    // An error here does not end the command; the answer of the shot hook below decides.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::string why = ScriptHooks::shot(file);
    if (!why.empty()) return Fail(c, "shot " + c.name + ": " + why);
    return true;
}

// frameFollows tells whether another frame will come after this one. Without one, commands that
// need frames are not started and the state stays Running, which shows the caller that the script
// did not get to its end.
ScriptRunner::State ScriptRunner::Advance(Scene& scene, bool frameFollows) {
    if (state_ != State::Running) return state_;
    if (waitUntil_ >= 0) {
        // The tolerance absorbs rounding in summed frame times. Ten steps of 0.1 add up to
        // slightly less than 1, which would otherwise cost a wait of 1 second one more frame.
        if (Time::unscaledTimeAsDouble() + 1e-6 < waitUntil_) return state_;
        waitUntil_ = -1;
    }
    if (monkeyUntil_ >= 0) {
        // Ends when the time is up or no frame follows. The action count is logged before the
        // monkey is destroyed.
        if (Time::unscaledTimeAsDouble() + 1e-6 < monkeyUntil_ && frameFollows) {
            monkey_->Step(scene);
            return state_;
        }
        Log::Info("monkey: " + std::to_string(monkey_->actions()) + " actions");
        monkeyUntil_ = -1;
        monkey_.reset();
    }
    if (dragStart_ >= 0) {
        StepDrag(frameFollows);
        if (dragStart_ >= 0 || frameFollows) return state_;  // the lift takes a frame too
    }
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_];
        // These take effect through later frames. The other commands, and "wait 0", finish on the
        // spot, so several can run in one frame, even the last.
        const bool needsFrames =
            c.verb == "press" || c.verb == "type" || c.verb == "key" || c.verb == "monkey" || c.verb == "drag" ||
            (c.verb == "wait" && c.seconds > 0);
        if (needsFrames && !frameFollows) return state_;
        // Moved on before the command runs, so currentLine reports the command at work, even when
        // it fails.
        ++next_;
        if (c.verb == "log") {
            Log::Info(c.text);
        } else if (c.verb == "shot") {
            // False means that Fail has already set the state, so state_ is Failed here.
            if (!Shot(c)) return state_;
        } else if (c.verb == "expect") {
            if (!Expect(scene, c)) return state_;
        } else if (c.verb == "expect-active") {
            if (!ExpectActive(scene, c)) return state_;
        } else if (c.verb == "wait") {
            if (c.seconds > 0) {
                waitUntil_ = Time::unscaledTimeAsDouble() + c.seconds;
                return state_;
            }
        } else if (c.verb == "monkey") {
            monkey_.emplace(static_cast<std::uint32_t>(std::stoul(c.name)));
            monkeyUntil_ = Time::unscaledTimeAsDouble() + c.seconds;
            // The first step falls in the starting frame; later ones come from the block at the
            // top.
            monkey_->Step(scene);
            return state_;
        } else if (c.verb == "key") {
            // Down and up are queued together, so the key is never held over frames.
            Input::Push(InputEvent::Key(c.name, true));
            Input::Push(InputEvent::Key(c.name, false));
            return state_;
        } else if (c.verb == "drag") {
            // The result can be ignored: on failure state_ is already Failed, and on success the
            // frame has to end anyway. Press and Type below work the same way.
            StartDrag(scene, c);
            return state_;
        } else if (c.verb == "press") {
            Press(scene, c);
            return state_;
        } else if (c.verb == "type") {
            Type(scene, c);
            return state_;
        }
    }
    // Reached when no command is left. A wait, drag or monkey run at the end of a script has
    // finished by then, as each returns earlier while it lasts.
    state_ = State::Done;
    return state_;
}
