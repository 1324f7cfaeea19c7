#include "RenderFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1);

// A window 200 x 100 at (100, 50) whose content reaches far beyond it.
class RectMaskRender : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Colored("Back", 0, 0, W, H, Color::Black());
        window = Box("Window", 100, 50, 200, 100);
        mask = window->AddComponent<RectMask>();
        content = Colored("Content", 0, 0, 600, 300, RED, window);
    }
    GameObject* window = nullptr;
    RectMask* mask = nullptr;
    Image* content = nullptr;
};

TEST_F(RectMaskRender, ContentShowsOnlyInsideTheBox) {
    Draw();
    ExpectColor(At(100, 50), RED);
    ExpectColor(At(1, 1), RED);      // just inside the lower-left corner
    ExpectColor(At(198, 99), RED);   // just inside the upper-right corner
    ExpectColor(At(-2, 50), Color::Black());
    ExpectColor(At(202, 50), Color::Black());
    ExpectColor(At(100, -2), Color::Black());
    ExpectColor(At(100, 102), Color::Black());
    // Siblings of the window are not clipped.
    Colored("Beside", -200, 0, 50, 50, GREEN);
    Draw();
    ExpectColor(At(-200, 0), GREEN);
    Keep("rect_mask.png");
}

TEST_F(RectMaskRender, NestedMasksOverlapAndADisabledMaskClipsNothing) {
    // An inner window half outside the outer one: only the overlap shows.
    GameObject* inner = Box("Inner", 100, 0, 200, 100, window);
    inner->AddComponent<RectMask>();
    Colored("InnerContent", 0, 0, 600, 300, BLUE, inner);
    Draw();
    ExpectColor(At(150, 50), BLUE);   // inside both
    ExpectColor(At(50, 50), RED);     // outer only
    ExpectColor(At(250, 50), Color::Black());  // inner only: outside the outer window

    mask->SetEnabled(false);
    Draw();
    ExpectColor(At(250, 50), BLUE);
    ExpectColor(At(-150, 50), RED);
}

TEST_F(RectMaskRender, MovingTextAndScaledContentClipAtTheBox) {
    // A label flying through the window, and a zoomed child: both cut at the edge.
    content->gameObject()->SetActive(false);
    // Left-aligned, so the line starts inside the window and runs out over its right edge.
    GameObject* flying = Box("Flying", 150, 0, 400, 100, window);
    auto* label = flying->AddComponent<Label>();
    label->SetFontSize(80);
    label->SetEnableWordWrapping(false);
    label->SetAlignment(TextAlignment::Left);
    label->SetText("IIIIIIIIIIIIIIII");
    label->SetColor(GREEN);
    Draw();
    Keep("rect_mask_text.png");
    bool inside = false;
    for (int x = 100; x < 200; ++x)
        inside = inside || At(static_cast<float>(x), 50).g > 0.5f;
    EXPECT_TRUE(inside);
    for (int x = 202; x < 320; ++x)
        ExpectColor(At(static_cast<float>(x), 50), Color::Black());

    flying->SetActive(false);
    Image* zoomed = Colored("Zoomed", 0, 0, 40, 40, BLUE, window);
    zoomed->transform()->SetLocalScale({10, 10, 1});
    Draw();
    ExpectColor(At(5, 5), BLUE);
    ExpectColor(At(-5, 5), Color::Black());
    ExpectColor(At(100, 105), Color::Black());
}

}  // namespace
