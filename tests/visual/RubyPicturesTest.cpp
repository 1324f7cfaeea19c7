#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/SceneExtension.h"
#include "frame/Util.h"

using engine::GameObject;
using engine::Label;

namespace {

// Labels with readings drawn white on black over a 1280 x 720 canvas at scale 1, so that
// canvas units are pixels: canvas point (x, y) from the centre is pixel (640 + x, 360 - y).
class RubyPictures : public testing::Test {
  protected:
    static constexpr int W = 1280, H = 720;

    void SetUp() override {
        engine::Platform::SetScreenSize(W, H);
        scene.MakeCurrent();
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Platform::SetScreenSize(1920, 1080); }

    Label* AddLabel(const std::string& name, float y, float fontSize) {
        GameObject* o = scene.CreateObject(name, canvas);
        engine::RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta({1200, fontSize * 2.2f});
        rt->SetAnchoredPosition({0, y});
        Label* label = o->AddComponent<Label>();
        label->SetFontSize(fontSize);
        label->SetEnableWordWrapping(false);
        label->SetAlignment(engine::TextAlignment::Center);
        return label;
    }
    void ShowReadings(bool on) {
        for (Label* l : labels)
            for (int i = 0;; ++i) {
                GameObject* r = l->gameObject()->Find("_ruby" + std::to_string(i));
                if (!r) break;
                r->SetActive(on && i < static_cast<int>(groups[l].size()));
            }
    }
    // The pixel box of characters [from, to) of a label's laid-out body, from its geometry.
    PixelBox BaseBox(Label* label, int from, int to) {
        const auto& chars = label->textInfo().characters;
        const engine::Vector2 at = label->rect()->anchoredPosition();
        const auto& f = chars[size_t(from)];
        const auto& e = chars[size_t(to - 1)];
        return PixelBox{
            static_cast<int>(W / 2 + at.x + f.topLeft.x), static_cast<int>(H / 2 - at.y - f.topLeft.y),
            static_cast<int>(W / 2 + at.x + e.topRight.x), static_cast<int>(H / 2 - at.y - e.bottomRight.y)};
    }

    engine::Scene scene;
    GameObject* canvas = nullptr;
    engine::SceneRenderer renderer;
    std::vector<Label*> labels;
    std::map<Label*, std::vector<ruby_data>> groups;

    struct Seen {
        std::string reading;
        PixelBox cell, base, ink;  // the base's layout box, its ink, and its reading's ink
        int em = 0;
    };
    // Draws the scene with and without readings and measures every group of every label.
    std::vector<Seen> DrawAndMeasure(const std::string& file) {
        renderer.Render(scene);
        engine::RenderTexture withReadings;
        withReadings.CopyFrom(renderer.frame());
        EXPECT_EQ(withReadings.SavePng(ShotDir("ruby") / file), "");
        ShowReadings(false);
        renderer.Render(scene);
        const engine::RenderTexture& bodyOnly = renderer.frame();
        ShowReadings(true);
        std::vector<Seen> seen;
        for (Label* label : labels)
            for (const ruby_data& g : groups[label]) {
                Seen s;
                s.reading = label->text() + " / " + g.txt;
                s.cell = BaseBox(label, g.num1, g.num2);
                s.base = InkBox(bodyOnly, nullptr, s.cell);
                s.em = static_cast<int>(label->textInfo().characters[size_t(g.num1)].pointSize);
                // What the readings add over the base's columns, a little wider (a long reading
                // may spill), up to an em above it.
                const int margin = s.cell.Width() / 20 + 1;
                s.ink = InkBox(
                    withReadings, &bodyOnly,
                    PixelBox{s.cell.left - margin, s.cell.top - s.em, s.cell.right + margin, s.cell.bottom});
                seen.push_back(s);
            }
        return seen;
    }
    void Add(const std::string& text, float y, float fontSize, float scale, float height = 0) {
        Label* label = AddLabel("label" + std::to_string(labels.size()), y, fontSize);
        if (height > 0) label->rect()->SetSizeDelta({1200, height});
        SceneExtension::SetTextWithRuby(label, text, scale);
        groups[label] = Util::rubyDat;
        labels.push_back(label);
    }
    // A reading is centred over its base's ink, sits above it without touching it, not far
    // off, and large enough to read.
    static void ExpectReadable(const Seen& s) {
        SCOPED_TRACE(s.reading);
        ASSERT_FALSE(s.base.Empty());
        ASSERT_FALSE(s.ink.Empty());
        EXPECT_NEAR(s.ink.CentreX(), s.base.CentreX(), 0.06f * s.cell.Width() + 2);
        EXPECT_LE(s.ink.bottom, s.base.top + 2) << "the reading runs into its kanji";
        EXPECT_GE(s.ink.top, s.cell.top - s.em / 2 - 2) << "the reading floats too high";
        EXPECT_LT(s.ink.Height(), s.em);
        EXPECT_GE(s.ink.Height(), 4) << "the reading is too small to read";
    }
};

TEST_F(RubyPictures, ReadingsAreCentredOverTheirKanji) {
    struct Case {
        const char* text;
        float fontSize, scale;
    };
    const Case cases[] = {
        {"[漢字:かんじ]を[書:か]く", 64, 1},
        {"今日は[晴:は]れ[空:そら]。[承:うけたまわ]る", 56, 1},
        {"<color=#ffffff>[問題:もんだい]</color>に[答:こた]えよう", 48, 0.8f},
        {"[一:いち][年生:ねんせい]の[漢字:かんじ]", 40, 1},  // a flat kanji
        {"[大:おお]きな<size=72>[字:じ]</size>で[読:よ]む", 40, 0.6f},
    };
    float y = 260;
    for (const Case& c : cases) {
        Add(c.text, y, c.fontSize, c.scale);
        y -= 130;
    }
    for (const Seen& s : DrawAndMeasure("ruby_labels.png"))
        ExpectReadable(s);
}

// In a tall label of several lines each line's readings sit as close to their kanji as on
// every other line.
TEST_F(RubyPictures, ReadingsSitAlikeOnEveryLine) {
    Add("[漢字:かんじ]を [当:あ]てよう！\n[正解:せいかい]すると "
        "[入:はい]るよ。\n[全:ぜん]4[問:もん]\n[得点:とくてん] 2ばい！",
        0, 54, 1, 600);
    const std::vector<Seen> seen = DrawAndMeasure("ruby_lines.png");
    ASSERT_EQ(seen.size(), 7u);
    for (const Seen& s : seen) {
        ExpectReadable(s);
        EXPECT_NEAR(s.base.top - s.ink.bottom, seen[0].base.top - seen[0].ink.bottom, 4) << s.reading;
    }
}

}  // namespace
