/*
 * Checks the sizes and rects that ScrMan reports and its mapping from screen pixels to reference
 * units. The geometry tests load the main scene and run one frame before they read ScrMan; a
 * different screen size is set before the load. ScreenAspect is static and is tested without
 * loading a scene.
 */
#include <gtest/gtest.h>

#include "frame/MainSceneFixture.h"
#include "frame/ScrMan.h"

namespace {

class ScrManTest : public MainSceneFixture {};

TEST_F(ScrManTest, PanelAndReferenceGeometry) {
    Load();
    Frames(1);
    ScrMan* scr = Gb::ScrMan();
    ASSERT_NE(scr, nullptr);
    EXPECT_EQ(scr->goPanel, Go("Panel"));
    EXPECT_FLOAT_EQ(scr->GetMinWH(), 1080);
    EXPECT_FLOAT_EQ(scr->GetMaxWH(), 1920);
    EXPECT_EQ(scr->GetScrSize(), (engine::Vector2{1920, 1080}));
    EXPECT_EQ(scr->GetPanelSizeVec3(), (engine::Vector3{1920, 1080, 0}));
    EXPECT_EQ(scr->GetPanelRect(), (engine::Rect{-960, -540, 1920, 1080}));
    EXPECT_EQ(scr->GetRefSize(), (engine::Vector2{1920, 1080}));
    EXPECT_EQ(scr->GetRefRect(0, 0, 1, 1), (engine::Rect{0, 0, 1920, 1080}));
    // Fractions of the reference size: 0.25 * 1920 = 480, 0.5 * 1080 = 540, 0.5 * 1920 = 960 and
    // 0.25 * 1080 = 270.
    EXPECT_EQ(scr->GetRefRect(0.25f, 0.5f, 0.5f, 0.25f), (engine::Rect{480, 540, 960, 270}));
    EXPECT_FLOAT_EQ(scr->RefAspect(), 16.0f / 9);
    EXPECT_EQ(scr->GetCanvasPixelRect(), (engine::Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(scr->GetCanvasMainScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(ScrManTest, ScreenPositionsInReferenceUnits) {
    SetScreen(2340, 1080);
    Load();
    Frames(1);
    ScrMan* scr = Gb::ScrMan();
    EXPECT_EQ(scr->Real2Ref({1170, 540}), (engine::Vector2{0, 0}));
    // The origin is the screen's centre and x is scaled by the real width: (0 - 1170) * 1920 /
    // 2340 = -960.
    EXPECT_EQ(scr->Real2Ref({0, 0}), (engine::Vector2{-960, -540}));
    EXPECT_EQ(scr->Real2Ref({2340, 1080}), (engine::Vector2{960, 540}));
    // The canvas keeps the reference height on a wide screen.
    EXPECT_EQ(scr->GetCanvasPixelRect(), (engine::Rect{0, 0, 2340, 1080}));
    EXPECT_FLOAT_EQ(scr->GetMaxWH(), 1920);  // the panel's stated size, whatever the screen
}

TEST_F(ScrManTest, ScreenAspect) {
    const struct {
        int w, h;
        bool wide;
    } cases[] = {{1920, 1080, false}, {2340, 1080, true}, {1024, 768, false}};
    for (const auto& c : cases) {
        SetScreen(c.w, c.h);
        EXPECT_FLOAT_EQ(ScrMan::ScreenAspect(), static_cast<float>(c.w) / static_cast<float>(c.h));
        EXPECT_EQ(ScrMan::ScreenAspect() > 1.8f, c.wide) << c.w << " x " << c.h;
    }
}

}  // namespace
