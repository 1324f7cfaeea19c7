#include <functional>

#include "RenderFixture.h"
#include "engine/fx/Camera.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/fx/Graphics.h"
#include "engine/fx/ImageEffect.h"
#include "engine/fx/Vortex.h"

using namespace engine;

namespace {

// An effect that runs one of the built-in programs with the parameters a test sets.
class ProgramEffect : public ImageEffect {
  public:
    EffectMaterial material;
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        Graphics::Blit(source, destination, &material);
    }
};

const Color GREY(0.5f, 0.5f, 0.5f), RED(1, 0, 0);

// A grey screen (the back camera's), a board (200 x 100 at canvas point (100, 50), a white picture with a dark bar)
// that a camera films alone on a see-through layer, and a red box that the canvas draws after.
class ClipCamera : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The backdrop comes from a camera drawn first, as the game's back camera does.
        auto* back = scene.CreateObject("CamBack")->AddComponent<Camera>();
        back->depth = -1;
        back->clear = true;
        back->backgroundColor = GREY;
        GameObject* board = Box("Board", 100, 50, 200, 100);
        Colored("White", 0, 0, 200, 100, Color::White(), board);
        Colored("Bar", 0, 0, 20, 100, Color(0.1f, 0.1f, 0.3f), board);
        Colored("Red", 190, 50, 40, 40, RED);
        camera = scene.CreateObject("Cam")->AddComponent<Camera>();
        camera->depth = -0.5f;
        camera->films = {"Board"};
        camera->clear = true;
        camera->backgroundColor = Color(0, 0, 0, 0);
        camera->clipToFilms = true;
    }
    Camera* camera = nullptr;
};

TEST_F(ClipCamera, EffectsChangeOnlyTheFilmedRectangleAtTheirPlaceOnTheScreen) {
    auto* light = camera->gameObject()->AddComponent<ProgramEffect>();
    light->material.shader = "SearchLight";
    // A circle of 20 pixels around canvas point (150, 50): pixel (470, 130), in screen heights.
    light->material.SetFloatArray("_Radius", {20.0f / H});
    light->material.SetVectorArray("_Center", {{470.0f / H, (H - 130.0f) / H}});
    Draw();
    Keep("clip_camera_light.png");
    ExpectColor(At(150, 50), Color::White());  // lit
    ExpectColor(At(60, 50), Color::Black());   // on the board, outside the circle
    ExpectColor(At(-100, 0), GREY);            // off the board: as it was
    ExpectColor(At(0, 120), GREY);
    ExpectColor(At(190, 50), RED);             // the canvas draws over the camera
}

// A picture of part of the screen looks, inside it, as the whole screen would.
TEST_F(ClipCamera, ProgramsSeeTheScreenThroughThePlacement) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    const std::vector<Case> cases = {
        {"mosaic",
         [](GameObject& o) {
             auto* e = o.AddComponent<ProgramEffect>();
             e->material.shader = "Mosaic";
             e->material.SetFloat("_Size", 12);
         }},
        {"vortex",
         [](GameObject& o) {
             auto* v = o.AddComponent<Vortex>();
             v->angle = 200;
             v->radius = {0.05f, 0.1f};
             v->center = {(320.0f + 100) / W, (180.0f + 50) / H};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = camera->gameObject();
        for (ImageEffect* e : o->GetComponents<ImageEffect>())
            e->SetEnabled(false);
        const RenderTexture plain = Draw();
        c.add(*o);
        camera->clipToFilms = false;
        const RenderTexture whole = Draw();
        camera->clipToFilms = true;
        const RenderTexture part = Draw();
        // Away from the board's edges, where the clipped picture has nothing beyond it.
        int differ = 0, changed = 0;
        for (int y = 180 - 50 - 30; y < 180 - 50 + 30; ++y)
            for (int x = 320 + 100 - 70; x < 320 + 100 + 70; ++x) {
                differ += whole.Row(y)[x] != part.Row(y)[x];
                changed += plain.Row(y)[x] != part.Row(y)[x];
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(changed, 100);
    }
}

TEST_F(ClipCamera, NothingShownNothingDrawn) {
    auto* light = camera->gameObject()->AddComponent<ProgramEffect>();
    light->material.shader = "SearchLight";
    scene.Find("Board")->SetActive(false);
    Draw();
    ExpectColor(At(100, 50), GREY);
}

}  // namespace
