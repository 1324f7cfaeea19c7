/*
 * Runs small scripts against a tiny scene and checks which commands run, in which frame and with
 * which error. Parse either returns a runner or refuses the whole text; Advance then carries out
 * commands until one needs a frame, and the loop runs that frame before asking again. The
 * ScriptHooks lambdas take the place of the UI layer: an empty string means success, other text is
 * the reason for a failure, which stops the script. Hooks, input and time are static, so the
 * fixture resets them around each test. The last test covers the command line that such runs are
 * started with.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/io/Binding.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
class Script : public testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // With 0.1 s a frame, "wait 1" takes 10 frames and a drag of 0.2 s takes 2, which the
        // expected frame counts and positions rely on.
        Time::SetFrameStep(0.1f);
        Input::Reset();
        GameObject* menu = scene.CreateObject("Menu");
        // There are two objects called Ok, one visible and one under the hidden Dialog, so tests
        // can tell a bare name from a path and a hidden target from an absent one.
        scene.CreateObject("Ok", menu);
        GameObject* dialog = scene.CreateObject("Dialog");
        scene.CreateObject("Ok", dialog);
        dialog->SetActive(false);
        scene.CreateObject("Name");
    }
    void TearDown() override {
        // The hooks capture local variables of the test by reference, so none may stay installed
        // once the test has returned.
        ScriptHooks::press = nullptr;
        ScriptHooks::type = nullptr;
        ScriptHooks::text = nullptr;
        Input::Reset();
        Time::Reset();
    }
    // Runs the script as the main loop does; returns the frames it took.
    int Run(ScriptRunner& runner, int maxFrames = 100) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            // Asked before the frame is run, so the result is the number of frames completed. A
            // script that never ends gives maxFrames and is left in Running.
            if (runner.Advance(scene) != ScriptRunner::State::Running) return frame;
            scene.RunFrame();
        }
        return maxFrames;
    }
    Scene scene;
};
}  // namespace

TEST_F(Script, CommandsRunInOrderAndWaitCountsFrames) {
    std::vector<std::string> done;
    ScriptHooks::press = [&](GameObject& o) {
        // The frame count is noted with the press, so the test checks when a command ran as well
        // as the order.
        done.push_back("press " + o.HierarchyPath() + " @" + std::to_string(Time::frameCount()));
        return std::string();
    };
    ScriptHooks::type = [&](GameObject& o, const std::string& text) {
        done.push_back("type " + o.name() + " " + text);
        return std::string();
    };
    const int escape = Input::AddHandler([&](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::Key && e.keyDown) done.push_back("key " + e.key);
    });
    auto runner = ScriptRunner::Parse(
        "# a comment\n\nlog hello there\nwait 1\npress Ok\ntype Name ka n ji\n"
        "key Escape\npress Menu/Ok\n",
        "t.txt", {});
    ASSERT_TRUE(runner);
    const int frames = Run(*runner);
    Input::RemoveHandler(escape);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done);
    EXPECT_EQ(frames, 14);  // 10 frames of waiting, then one frame after each of the four commands
    EXPECT_TRUE(TestLog::Contains("hello there"));
    // The log takes no frame. After the wait the commands run at counts 10, 11, 12 and 13. A bare
    // Ok was resolved to Menu/Ok, and the text to type is the whole rest of the line, spaces
    // included.
    EXPECT_EQ(done, (std::vector<std::string>{"press Menu/Ok @10", "type Name ka n ji", "key Escape",
                                              "press Menu/Ok @13"}));
}

TEST_F(Script, FailuresNameTheLineAndStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
        bool hooks;
    };
    // An error gives the script's name, the line, the command and the reason. In the first two
    // rows the hook would answer "covered", so getting another reason shows that a missing or
    // hidden object is found out before the hook is asked. For type, the message leaves out the
    // text.
    const Case cases[] = {
        {"press Nowhere\n", "t.txt:1: press Nowhere: no object \"Nowhere\"", true},
        {"press Dialog/Ok\n", "t.txt:1: press Dialog/Ok: \"Dialog/Ok\" is hidden", true},
        {"log a\npress Ok\n", "t.txt:2: press Ok: no UI layer", false},
        {"type Name x\n", "t.txt:1: type Name: no UI layer", false},
        {"press Ok\n", "t.txt:1: press Ok: covered by \"Dialog\"", true},
        {"shot a.png\n", "t.txt:1: shot a.png: no renderer", true},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the count of 1 below belongs to this script alone.
        TestLog::Clear();
        TestLog::Expect(c.error);
        if (c.hooks)
            ScriptHooks::press = [&](GameObject&) { return std::string("covered by \"Dialog\""); };
        else
            ScriptHooks::press = nullptr;
        auto runner = ScriptRunner::Parse(c.script, "t.txt", {});
        ASSERT_TRUE(runner);
        Run(*runner);
        EXPECT_EQ(runner->state(), ScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(TestLog::Count(c.error), 1) << c.script;
    }
}

TEST_F(Script, BadLinesAreRefusedBeforeAnythingRuns) {
    // Each of the three bad lines has its own message, so parsing goes on after the first one and
    // an author sees them together.
    for (const char* e :
         {"t.txt:1: unknown command \"jump\"", "t.txt:2: wait takes seconds", "t.txt:3: press needs"})
        TestLog::Expect(e);
    EXPECT_FALSE(ScriptRunner::Parse("jump\nwait soon\npress\nlog fine\n", "t.txt", {}));
    // The fourth line is valid, but one bad line is enough to keep the whole script from running.
    EXPECT_FALSE(TestLog::Contains("fine"));
}

TEST_F(Script, DragMovesAFingerFromTheCentreAndLiftsIt) {
    GameObject* wheel = scene.CreateObject("Wheel");
    wheel->transform()->SetPosition({100, 50, 0});
    std::vector<std::string> events;
    const int h = Input::AddHandler([&](const InputEvent& e) {
        if (e.kind != InputEvent::Kind::Pointer) return;
        const char* phase = e.phase == PointerPhase::Down ? "down"
                            : e.phase == PointerPhase::Up ? "up"
                                                          : "move";
        events.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)));
    });
    auto runner = ScriptRunner::Parse("drag Wheel 40 -20 0.2\nlog after\n", "t.txt", {});
    ASSERT_TRUE(runner);
    Run(*runner);
    Input::RemoveHandler(h);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done);
    // The finger goes down at the object's place, 100,50. Two frames of 0.1 s split the way of
    // 40,-20 into steps of 20,-10, and it lifts where the last move ended.
    EXPECT_EQ(events, (std::vector<std::string>{"down 100,50", "move 120,40", "move 140,30", "up 140,30"}));

    for (const char* e : {"t.txt:1: drag takes a name, DX, DY and seconds", "t.txt:2: drag takes"})
        TestLog::Expect(e);
    // The first line lacks DY and the seconds; the second has them all but a negative time.
    EXPECT_FALSE(ScriptRunner::Parse("drag Wheel 40\ndrag Wheel 1 2 -1\n", "t.txt", {}));
}

TEST_F(Script, NothingButInstantCommandsRunWhenNoFrameFollows) {
    auto runner = ScriptRunner::Parse("wait 0.2\nlog after\nkey Escape\n", "t.txt", {});
    ASSERT_TRUE(runner);
    runner->Advance(scene);
    scene.RunFrame();
    scene.RunFrame();
    // With false, no frame will follow, so commands that need one are held back. The two frames
    // have used up the wait, the log runs at once, and the key stays pending: the state is still
    // Running and the current line is still the log's.
    EXPECT_EQ(runner->Advance(scene, false), ScriptRunner::State::Running);
    EXPECT_TRUE(TestLog::Contains("after"));
    EXPECT_EQ(runner->currentLine(), 2);
}

TEST_F(Script, PressTakesTheArgAButtonIsBoundWith) {
    GameObject* yes = scene.CreateObject("btn1", scene.CreateObject("Confirm"));
    Binding b;
    b.argKind = ArgKind::Text;
    b.textArg = "ConfirmYes";
    // Notes the argument that the button passes when clicked. No object is called ConfirmYes, so
    // press can reach btn1 only by this note.
    BoundArgs::Note(*yes, b);
    std::vector<std::string> pressed;
    ScriptHooks::press = [&](GameObject& o) {
        pressed.push_back(o.HierarchyPath());
        return std::string();
    };
    auto runner = ScriptRunner::Parse("press ConfirmYes\npress Menu/Ok\n", "t.txt", {});
    ASSERT_TRUE(runner);
    Run(*runner);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Confirm/btn1", "Menu/Ok"}));

    // Only the parent is hidden, and btn1 counts as hidden with it. The message gives the path of
    // the object found, not just the argument the script used.
    yes->parent()->SetActive(false);
    TestLog::Expect("press ConfirmYes: \"Confirm/btn1\" is hidden");
    runner = ScriptRunner::Parse("press ConfirmYes\n", "t.txt", {});
    Run(*runner);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Failed);
}

TEST_F(Script, ExpectReadsLabelsAndActiveStates) {
    ScriptHooks::text = [](GameObject& o) { return PointerInput::ShownText(o); };
    scene.CreateObject("Title")->AddComponent<Label>()->SetText("<size=80>Version</size> 1.2");
    GameObject* button = scene.CreateObject("Button");
    scene.CreateObject("Caption", button)->AddComponent<Text>()->SetText("Yes");

    // The label's size tags do not count, so the text reads "Version 1.2", and Button is read
    // through the label on its child. Dialog/Ok is off because its parent is hidden, though its
    // own flag is on.
    auto runner = ScriptRunner::Parse(
        "expect Title Version 1.2\nexpect Button Yes\nexpect-active Menu/Ok on\n"
        "expect-active Dialog/Ok off\nexpect-active Dialog off\nlog passed\n",
        "t.txt", {});
    ASSERT_TRUE(runner);
    Run(*runner);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done);
    EXPECT_TRUE(TestLog::Contains("passed"));

    // A hidden object is reported as such before its missing label is, as the third row shows. An
    // unknown name is an error even when "off" is expected, so a misspelt name cannot pass for a
    // hidden object.
    const std::pair<const char*, const char*> failing[] = {
        {"expect Title 1.3\n", "t.txt:1: expect Title: shows \"Version 1.2\", not \"1.3\""},
        {"expect Menu No\n", "t.txt:1: expect Menu: no label"},
        {"expect Dialog/Ok x\n", "is hidden"},
        {"expect-active Dialog/Ok on\n", "t.txt:1: expect-active Dialog/Ok: is hidden"},
        {"expect-active Title off\n", "t.txt:1: expect-active Title: is shown"},
        {"expect-active Nowhere off\n", "no object \"Nowhere\""},
    };
    for (const auto& [script, error] : failing) {
        TestLog::Expect(error);
        runner = ScriptRunner::Parse(script, "t.txt", {});
        ASSERT_TRUE(runner) << script;
        Run(*runner);
        EXPECT_EQ(runner->state(), ScriptRunner::State::Failed) << script;
        EXPECT_TRUE(TestLog::Contains(error)) << script;
    }
    for (const char* e : {"t.txt:1: expect needs", "t.txt:2: expect-active needs"})
        TestLog::Expect(e);
    // The first line has no text to compare with, and a state other than on or off is refused
    // while parsing.
    EXPECT_FALSE(ScriptRunner::Parse("expect Title\nexpect-active Title maybe\n", "t.txt", {}));
}

TEST(CommandLineParse, OptionsAndErrors) {
    std::string error;
    const auto cl =
        CommandLine::Parse({"--headless", "--frames", "60", "--fixed-step", "0.05", "--lang", "en", "--out",
                            "o", "--screenshot-every", "10", "--script", "s.txt", "--seed", "4294967295"},
                           error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 60);
    EXPECT_FLOAT_EQ(cl->fixedStep, 0.05f);
    EXPECT_EQ(cl->lang, "en");
    EXPECT_EQ(cl->screenshotEvery, 10);
    EXPECT_EQ(cl->script, "s.txt");
    // The largest unsigned 32-bit number, which a signed int could not hold.
    EXPECT_EQ(cl->seed, 4294967295u);
    // An empty command line is valid and leaves the seed unset.
    EXPECT_FALSE(CommandLine::Parse({}, error)->seed);

    // Numbers are checked for range and to the last character: "12x" is refused, and so is -1,
    // which must not wrap round to 4294967295. The row with --screenshot-every has a good value
    // but fails because it depends on another option.
    const std::vector<std::pair<std::vector<std::string>, const char*>> bad = {
        {{"--frames", "0"}, "--frames takes"},
        {{"--frames"}, "needs a value"},
        {{"--fixed-step", "-1"}, "--fixed-step takes"},
        {{"--lang", "fr"}, "--lang takes ja or en"},
        {{"--screenshot-every", "5"}, "needs --out"},
        {{"--fast"}, "unknown option"},
        {{"--seed", "-1"}, "--seed takes"},
        {{"--seed", "12x"}, "--seed takes"},
    };
    for (const auto& [args, message] : bad) {
        // Without this, a message left by the row before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(args, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}
