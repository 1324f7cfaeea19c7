/*
 * Draws game texts in Japanese and English, saves them as PNGs under out/visual/text, and checks
 * that visible characters stay within their labels' boxes. One fixture drives the running game to
 * its title card and captures the screen; the other lays texts out on a canvas in its own scene
 * and renders that. Both go through the same box check and the same language suffix for file
 * names. The language set through TextManager is shared state, so it is chosen before any text is
 * looked up and put back to Japanese after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Director.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "play/TitleCardFixture.h"

using engine::GameObject;
using engine::Label;

namespace {

// Any language other than Japanese gives "en".
const char* LangName(LANGUAGE lang) {
    return lang == LANGUAGE::JAPANESE ? "ja" : "en";
}

// Every visible character of a label lies inside its box across: a text that spills past its
// box reads cut off on the screen.
void ExpectInsideItsBox(Label* label) {
    // One unit of slack is allowed on either side: with r.x = -750 and a width of 1500, scaled
    // corners may run from -751 to 751. Height isn't checked, and a label with no visible
    // characters passes.
    const engine::Rect r = label->rect()->rect();
    for (const engine::TextCharacter& c : label->textInfo().characters) {
        if (!c.isVisible) continue;
        EXPECT_GE(c.bottomLeft.x * label->transform()->localScale().x, r.x - 1) << label->text();
        EXPECT_LE(c.topRight.x * label->transform()->localScale().x, r.x + r.width + 1) << label->text();
    }
}

// The title card of a first, a middle and the last quiz in both languages.
class TitleCardTexts : public TitleCardTest {
  protected:
    // TearDown also runs when an ASSERT has ended the test early, so the language is restored on
    // that path too.
    void TearDown() override {
        TextManager::Init(LANGUAGE::JAPANESE);
        TitleCardTest::TearDown();
    }
};

TEST_F(TitleCardTexts, FirstMiddleAndLastQuizInBothLanguages) {
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::Init(lang);
        for (int num : {0, 3, 7}) {
            SCOPED_TRACE(std::string(LangName(lang)) + " quiz " + std::to_string(num));
            // The quiz number counts from zero, so 7 is the last of 8.
            Play(8, num);
            Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
            Frames(90);  // everything has come in
            const std::string file =
                std::string("card_") + LangName(lang) + "_" + std::to_string(num) + ".png";
            // An empty string means the capture worked. A failure here ends the whole test,
            // leaving out the remaining quizzes and languages.
            ASSERT_EQ(engine::SceneRenderer::CaptureScreen(ShotDir("text") / file), "");
            for (const char* name : {"txtQzNum", "txtQzTitle", "txtRule"}) {
                Label* label = Go(name)->GetComponent<Label>();
                ASSERT_TRUE(label);
                // Needed beside the box check, which an empty text would pass.
                EXPECT_FALSE(label->text().empty()) << name;
                ExpectInsideItsBox(label);
            }
            // Leaves the title card and lets two frames run, so the next round enters QZ_TITLE
            // afresh.
            Gb::Director()->SetScrMode(ScreenMode::NONE);
            Frames(2);
        }
    }
}

// Texts with readings as the quiz screen and the opponents' panels show them, one sheet per
// group of keys and language: each text fits its label, and its readings are drawn.
class TextSheets : public testing::Test {
  protected:
    static constexpr int W = 1920, H = 1080;
    void SetUp() override {
        engine::Platform::SetScreenSize(W, H);
        scene.MakeCurrent();
    }
    void TearDown() override {
        TextManager::Init(LANGUAGE::JAPANESE);
        engine::Platform::SetScreenSize(1920, 1080);
    }
    // Stacks one row per key from the top down, renders and saves the sheet, then checks the
    // labels and removes the canvas so that the next sheet can use the same scene.
    void Sheet(const std::string& file, const std::vector<std::string>& keys, float fontSize, float width) {
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        float y = H / 2.f - 60;
        std::vector<Label*> labels;
        for (const std::string& key : keys) {
            const std::string text = TextManager::Get(key);
            // Line breaks set the row height: a text with one '\n' counts as 2 lines, which at
            // size 40 makes 2 * 40 * 1.45 = 116.
            const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
            const float h = lines * fontSize * 1.45f;
            // Between rows y is the upper edge of the next one; half the height moves it to the
            // centre for placing. A row of height 58 starting at 480 is centred at 451, and the
            // next starts at 451 - 29 - 18 = 404.
            y -= h / 2;
            // A coloured panel with the label's exact size and position makes the box visible in
            // the picture.
            GameObject* back = scene.CreateObject("back_" + key, canvas);
            back->EnsureRectTransform()->SetSizeDelta({width, h});
            back->EnsureRectTransform()->SetAnchoredPosition({0, y});
            back->AddComponent<engine::Image>()->SetColor(engine::Color(0.12f, 0.16f, 0.3f, 1));
            GameObject* o = scene.CreateObject(key, canvas);
            o->EnsureRectTransform()->SetSizeDelta({width, h});
            o->EnsureRectTransform()->SetAnchoredPosition({0, y});
            Label* label = o->AddComponent<Label>();
            label->SetFontSize(fontSize);
            label->SetAlignment(engine::TextAlignment::Center);
            // With wrapping off, a line that is too long spills sideways and fails the width
            // checks instead of folding onto another line.
            label->SetEnableWordWrapping(false);
            SceneExtension::SetTextWithRuby(label, text, 1);
            labels.push_back(label);
            y -= h / 2 + 18;
        }
        renderer.Render(scene);
        EXPECT_EQ(renderer.SavePng(ShotDir("text") / file), "");
        // The labels belong to the canvas, so these pointers must be used before it is destroyed
        // below.
        for (Label* label : labels) {
            SCOPED_TRACE(label->gameObject()->name());
            ExpectInsideItsBox(label);
            EXPECT_LE(label->textInfo().renderedWidth, width + 1);
        }
        engine::Destroy(canvas);
        scene.RunFrame();
    }
    static std::vector<std::string> Keys(std::initializer_list<const char*> names) {
        // A pointer to const char* doesn't convert to std::string, so the braces pick the vector's
        // range constructor and not a list of two strings.
        return {names.begin(), names.end()};
    }

    engine::Scene scene;
    engine::SceneRenderer renderer;
};

TEST_F(TextSheets, IntrosNamesAndComments) {
    const auto intros =
        Keys({"kjsaiten_intro", "kjmienai_intro", "kjsagashi_intro", "kjcount_intro", "kjcount_intro2",
              "kjsynpatsu_intro", "kjjikan_intro", "kjnarabe_intro", "kjtantei_intro", "kjjyukugo_intro",
              "kjanaume_intro", "getchallenge_intro", "touch_button_first"});
    const auto names = Keys(
        {"intl0", "intl1", "intl2", "intl3", "intl4", "intl5", "com_record", "select_intl", "confirm_start"});
    const auto wins = Keys(
        {"nb_win1", "dk_win1", "dk_win3", "kk_win1", "kk_win3", "sc_win1", "sc_win3", "ay_win1", "ay_win5"});
    const auto losses = Keys({"nb_lose1", "nb_lose4", "dk_lose1", "dkw_lose5", "kk_lose1", "kk_lose5",
                              "sc_lose1", "sc_lose5", "ay_lose1", "ay_lose4"});
    // The title card's rule line: 1700 wide at 54.
    const std::vector<std::vector<std::string>> rules = {
        Keys({"saiten_rule", "mienai_rule", "sagashi_rule", "kioku_rule", "count_rule"}),
        Keys({"synpatsu_rule", "jikan_rule", "narabe_rule", "newsagashi_rule", "tantei_rule"}),
        Keys({"kjjyukugo_rule", "kjanaume_rule", "getchallenge_rule", "rule_sudden", "extra_quiz"}),
    };
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        // Must come before the Sheet calls, since they look the texts up by key; the key lists
        // themselves serve both languages.
        TextManager::Init(lang);
        const std::string l = LangName(lang);
        Sheet("intros_" + l + ".png", intros, 40, 1500);  // the intro line's label
        Sheet("names_" + l + ".png", names, 48, 1500);
        Sheet("wins_" + l + ".png", wins, 40, 1500);
        Sheet("losses_" + l + ".png", losses, 40, 1500);
        // Five rules go on a sheet: a single-line row at 54 takes 78.3 plus the gap of 18, so five
        // need about 482, while all fifteen would need about 1445 and overrun the 1080 screen
        // height.
        for (size_t k = 0; k < rules.size(); ++k)
            Sheet("rules" + std::to_string(k) + "_" + l + ".png", rules[k], 54, 1700);
    }
}

}  // namespace
