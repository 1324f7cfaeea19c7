#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

class HitTest : public UiTest {
  protected:
    GameObject* Top(Vector2 p) { return PointerInput::RaycastTop(scene, p); }
};

TEST_F(HitTest, TopmostFirstAndTouchOffPassesThrough) {
    Box("back", 0, 0, 400, 400)->AddComponent<Image>();
    GameObject* front = Box("front", 100, 0, 200, 200);
    front->AddComponent<Image>();
    GameObject* caption = Box("caption", 100, 0, 200, 50);
    caption->AddComponent<Label>()->SetRaycastTarget(false);

    EXPECT_EQ(Top(Screen(100, 0))->name(), "front");  // the label lets the touch through
    EXPECT_EQ(Top(Screen(-150, 0))->name(), "back");
    EXPECT_EQ(Top(Screen(300, 0)), nullptr);
    const auto all = PointerInput::RaycastAll(scene, Screen(100, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name(), "back");

    front->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Top(Screen(100, 0))->name(), "back");
    front->GetComponent<Image>()->SetRaycastTarget(true);
    front->SetActive(false);
    EXPECT_EQ(Top(Screen(100, 0))->name(), "back");
    front->SetActive(true);
    front->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Top(Screen(100, 0))->name(), "back");
}

TEST_F(HitTest, RotatedAndScaledBoxes) {
    GameObject* diamond = Box("diamond", 0, 0, 200, 200);
    diamond->AddComponent<Image>();
    diamond->transform()->SetLocalEulerAngles({0, 0, 45});
    // Inside the square's corner but outside the turned square, and the reverse.
    EXPECT_EQ(Top(Screen(90, 90)), nullptr);
    EXPECT_EQ(Top(Screen(0, 135)), diamond);
    diamond->transform()->SetLocalEulerAngles({0, 0, 0});
    diamond->transform()->SetLocalScale({2, 0.5f, 1});
    EXPECT_EQ(Top(Screen(190, 0)), diamond);
    EXPECT_EQ(Top(Screen(0, 60)), nullptr);
    diamond->transform()->SetLocalScale({0, 1, 1});
    EXPECT_EQ(Top(Screen(0, 0)), nullptr);
}

TEST_F(HitTest, CanvasGroupsAndSortingOrder) {
    GameObject* panel = Box("panel", 0, 0, 400, 400);
    panel->AddComponent<Image>();
    GameObject* overlay = Box("overlay", 0, 0, 400, 400);
    overlay->AddComponent<Image>();
    auto* group = overlay->AddComponent<CanvasGroup>();
    EXPECT_EQ(Top(Screen(0, 0)), overlay);
    group->blocksRaycasts = false;
    EXPECT_EQ(Top(Screen(0, 0)), panel);

    // A second canvas drawn first in the tree but sorted above.
    GameObject* other = scene.CreateObject("Other");
    scene.GetRoot(0);
    other->AddComponent<Canvas>()->sortingOrder = 5;
    other->SetSiblingIndex(0);
    GameObject* popup = Box("popup", 0, 0, 100, 100, other);
    popup->AddComponent<Image>();
    EXPECT_EQ(Top(Screen(0, 0)), popup);

    // A nested canvas keeps its parent's order unless it overrides it.
    GameObject* inner = Box("inner", 0, 0, 400, 400, overlay);
    inner->AddComponent<Canvas>();
    GameObject* deep = Box("deep", 0, 0, 50, 50, inner);
    deep->AddComponent<Image>();
    overlay->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    canvas->sortingOrder = 9;
    EXPECT_EQ(Top(Screen(0, 0)), deep);
    inner->GetComponent<Canvas>()->overrideSorting = true;  // order 0: below its own parent
    EXPECT_EQ(Top(Screen(0, 0)), overlay);
    canvas->sortingOrder = 0;

    // Graphics outside any canvas are never hit.
    GameObject* loose = scene.CreateObject("loose");
    loose->EnsureRectTransform()->SetAnchoredPosition({960, 540});
    loose->AddComponent<Image>();
    EXPECT_EQ(Top(Screen(0, 0)), popup);
}

}  // namespace

namespace {

TEST_F(HitTest, ARectMaskLetsTouchesOutsideItsBoxThrough) {
    GameObject* back = Box("back", 0, 0, 800, 800);
    back->AddComponent<Image>();
    GameObject* window = Box("window", 0, 0, 200, 200);
    auto* mask = window->AddComponent<RectMask>();
    GameObject* item = Box("item", 150, 0, 200, 100, window);  // half outside the window
    item->AddComponent<Image>();
    EXPECT_EQ(Top(Screen(80, 0)), item);
    EXPECT_EQ(Top(Screen(200, 0)), back);  // the hidden half takes no touch
    // Nested masks: only the overlap takes touches.
    GameObject* inner = Box("inner", 100, 0, 200, 200, window);
    inner->AddComponent<RectMask>();
    GameObject* deep = Box("deep", 0, 0, 400, 400, inner);
    deep->AddComponent<Image>();
    EXPECT_EQ(Top(Screen(50, 0)), deep);
    EXPECT_EQ(Top(Screen(-50, 0)), back);
    EXPECT_EQ(Top(Screen(150, 0)), back);
    mask->SetEnabled(false);
    EXPECT_EQ(Top(Screen(150, 0)), deep);
}

}  // namespace
