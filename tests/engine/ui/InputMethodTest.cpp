#include <SDL.h>

#include <cstdlib>

#include "UiFixture.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Splash.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

class InputMethodTest : public InputFieldFixture {
  protected:
    void Send(InputEvent e) {
        Input::Push(std::move(e));
        Input::Dispatch();
    }
    std::string Shown() const { return Utf::ToU8(text->GetParsedText()); }
};

TEST_F(InputMethodTest, CompositionShowsAfterTheTextUntilCommitted) {
    Send(InputEvent::Composition("かん"));  // no focus: nowhere to go
    EXPECT_EQ(field->compositionString(), "");

    Tap(Screen(0, 0));
    Send(InputEvent::Text("ab"));
    Send(InputEvent::Composition("<b>かん", 2, 0));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(Shown(), "ab<b>かん");                     // never markup
    EXPECT_EQ(changes, std::vector<std::string>{"ab"});  // composing is not a change of the text

    Send(InputEvent::Key("Backspace", true));  // the input method's own editing
    EXPECT_EQ(field->text(), "ab");

    Send(InputEvent::Composition(""));  // the input method gave up
    EXPECT_EQ(Shown(), "ab");
    Send(InputEvent::Composition("かん"));
    Send(InputEvent::Text("漢"));
    EXPECT_EQ(field->text(), "ab漢");
    EXPECT_EQ(field->compositionString(), "");
    EXPECT_EQ(Shown(), "ab漢");
}

TEST_F(InputMethodTest, PlaceholderHidesWhileComposingAndFocusLossDropsTheComposition) {
    Tap(Screen(0, 0));
    Send(InputEvent::Composition("に"));
    EXPECT_FALSE(placeholder->enabled());
    Send(InputEvent::Key("Escape", true));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->compositionString(), "");
    EXPECT_TRUE(placeholder->enabled());

    Tap(Screen(0, 0));
    field->SetInteractable(false);
    Send(InputEvent::Composition("に"));
    EXPECT_EQ(field->compositionString(), "");
}

// The window backend on SDL's dummy video driver: the input method's events pushed into SDL
// reach the focused field.
class SdlInputMethodTest : public InputMethodTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        InputMethodTest::SetUp();
        ASSERT_TRUE(backend.Start());
        Splash::Skip();
    }
    void TearDown() override {
        backend.Stop();
        Platform::SetHeadless(true);
        InputMethodTest::TearDown();
    }
    void Pump(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        backend.PumpEvents(scene);
        Input::Dispatch();
    }
    static SDL_Event Editing(const char* utf8, int start, int length) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_utf8strlcpy(e.edit.text, utf8, sizeof e.edit.text);
        e.edit.start = start;
        e.edit.length = length;
        return e;
    }

    SdlBackend backend;
};

TEST_F(SdlInputMethodTest, EditingEventsComposeAndTextInputCommits) {
    field->ActivateInputField();
    ASSERT_TRUE(SDL_IsTextInputActive());

    Pump(Editing("かんじ", 3, 0));
    EXPECT_EQ(field->compositionString(), "かんじ");

    // Longer than an editing event holds: SDL gives it whole, in memory we free.
    const std::string longText = "かんじのよみかたをこたえなさい";
    SDL_Event ext{};
    ext.type = SDL_TEXTEDITING_EXT;
    ext.editExt.text = SDL_strdup(longText.c_str());
    ext.editExt.start = 4;
    Pump(ext);
    EXPECT_EQ(field->compositionString(), longText);
    EXPECT_EQ(Shown(), longText);

    SDL_Event commit{};
    commit.type = SDL_TEXTINPUT;
    SDL_utf8strlcpy(commit.text.text, "漢字", sizeof commit.text.text);
    Pump(commit);
    EXPECT_EQ(field->text(), "漢字");
    EXPECT_EQ(field->compositionString(), "");

    field->DeactivateInputField();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputMethodTest, CandidateRectangleIsTheFieldInWindowPoints) {
    // The dummy window is 1280 x 720 and so is the picture: only y turns over.
    const Rect r = backend.TextInputRect(Rect(100, 50, 200, 40));
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 720 - 90);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 40);
}

}  // namespace
