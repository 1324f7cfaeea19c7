#include <cmath>

#include "UiFixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
};

class CanvasScale : public UiTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, MatchesWidthOrHeightOfTheReference) {
    const ScaleCase& c = GetParam();
    Platform::SetScreenSize(int(c.screen.x), int(c.screen.y));
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = c.match;
    scaler->Apply();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
    // The canvas covers the screen exactly.
    Vector3 corners[4];
    canvasObject->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-2);
    EXPECT_NEAR(corners[0].y, 0, 1e-2);
    EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2);
    EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    testing::Values(ScaleCase{{1920, 1080}, 0, 1}, ScaleCase{{3840, 2160}, 0, 2},
                    ScaleCase{{2340, 1080}, 1, 1}, ScaleCase{{2340, 1080}, 0, 2340.0f / 1920},
                    ScaleCase{{1280, 1024}, 0.5f, std::sqrt((1280.0f / 1920) * (1024.0f / 1080))}));

TEST_F(CanvasScale, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    GameObject* corner = Box("corner", -50, -50, 100, 100);
    RectTransform* rt = corner->rectTransform();
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    EXPECT_NEAR(PointerInput::ScreenPointOf(*corner).x, 1870, 1e-2);
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;  // height stays 1080 units
    Platform::SetScreenSize(2340, 1080);
    scaler->Apply();
    EXPECT_NEAR(PointerInput::ScreenPointOf(*corner).x, 2290, 1e-2);
    EXPECT_NEAR(PointerInput::ScreenPointOf(*corner).y, 1030, 1e-2);
}

TEST(CanvasGroupTest, GroupsMultiplyUntilOneIgnoresItsParents) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    GameObject* c = scene.CreateObject("c", b);
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gb = b->AddComponent<CanvasGroup>();
    ga->alpha = 0.5f;
    gb->alpha = 0.5f;
    ga->interactable = false;
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(c), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(c));
    gb->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(c), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(c));
    gb->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(c), 0.5f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(c));
}

}  // namespace
