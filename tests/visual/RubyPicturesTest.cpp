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
};

// Each reading's ink is centred over its base's ink, sits above it without touching the line
// above, and is smaller than the base.
TEST_F(RubyPictures, ReadingsAreCentredOverTheirKanji) {
    struct Case {
        const char* text;
        float fontSize, scale;
    };
    const Case cases[] = {
        {"[漢字:かんじ]を[書:か]く", 64, 1},
        {"今日は[晴:は]れ[空:そら]。[承:うけたまわ]る", 56, 1},
        {"<color=#ffffff>[問題:もんだい]</color>に[答:こた]えよう", 48, 0.8f},
        {"[一:いち][年生:ねんせい]の[漢字:かんじ]", 40, 1},
        {"[大:おお]きな<size=72>[字:じ]</size>で[読:よ]む", 40, 0.6f},
    };
    float y = 260;
    for (const Case& c : cases) {
        Label* label = AddLabel("label" + std::to_string(labels.size()), y, c.fontSize);
        SceneExtension::SetTextWithRuby(label, c.text, c.scale);
        groups[label] = Util::rubyDat;
        labels.push_back(label);
        y -= 130;
    }
    renderer.Render(scene);
    engine::RenderTexture withReadings;
    withReadings.CopyFrom(renderer.frame());
    EXPECT_EQ(withReadings.SavePng(ShotDir("ruby") / "ruby_labels.png"), "");
    ShowReadings(false);
    renderer.Render(scene);
    const engine::RenderTexture& bodyOnly = renderer.frame();
    ShowReadings(true);

    for (Label* label : labels) {
        for (const ruby_data& g : groups[label]) {
            SCOPED_TRACE(label->text() + " / " + g.txt);
            const PixelBox cell = BaseBox(label, g.num1, g.num2);
            const PixelBox base = InkBox(bodyOnly, nullptr, cell);
            // The reading's ink: what the readings add over the base's columns, a little wider
            // (a long reading may spill), up to a base's height above it.
            const int margin = cell.Width() / 20 + 1;
            const int em = static_cast<int>(label->textInfo().characters[size_t(g.num1)].pointSize);
            const PixelBox search{cell.left - margin, cell.top - em, cell.right + margin, cell.bottom};
            const PixelBox reading = InkBox(withReadings, &bodyOnly, search);
            ASSERT_FALSE(base.Empty());
            ASSERT_FALSE(reading.Empty());
            EXPECT_NEAR(reading.CentreX(), base.CentreX(), 0.06f * cell.Width() + 2);
            EXPECT_LE(reading.bottom, base.top + 2) << "the reading runs into its kanji";
            EXPECT_GE(reading.top, cell.top - em / 2 - 2) << "the reading floats too high";
            EXPECT_LT(reading.Height(), em);
            EXPECT_GE(reading.Height(), 4) << "the reading is too small to read";
        }
    }
}

}  // namespace
