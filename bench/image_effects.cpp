#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/fx/Blur.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CircularBlur.h"
#include "engine/fx/Fisheye.h"
#include "engine/fx/ImageEffect.h"
#include "engine/fx/RadialBlur.h"
#include "engine/fx/RenderTexture.h"
#include "engine/fx/Vortex.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Mosaic.h"
#include "frame/Sand.h"
#include "frame/SearchLight.h"

using namespace engine;

namespace {

// The hidden-subject quiz's picture at 1920 x 1080: a board of 1200 x 640 with a kanji of 380
// pixels, filmed by a camera that clips to it and carries the effects, over a full-screen
// backdrop; as the game's scene sets it up. `strength` 1 is a question's start (full strength
// of the Kanji edition), smaller values later in the clearing.
struct Stage {
    Scene scene;
    SceneRenderer renderer;
    GameObject* cam = nullptr;

    Stage() {
        Platform::SetScreenSize(1920, 1080);
        scene.MakeCurrent();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject* back = scene.CreateObject("Back", canvas);
        back->EnsureRectTransform()->SetSizeDelta({1920, 1080});
        back->AddComponent<Image>()->SetColor(Color(0.05f, 0.08f, 0.16f));
        GameObject* holder = scene.CreateObject("MienaiScreen", canvas);
        holder->EnsureRectTransform()->SetSizeDelta({1200, 640});
        holder->EnsureRectTransform()->SetAnchoredPosition({0, -70});
        GameObject* board = scene.CreateObject("board", holder);
        board->EnsureRectTransform()->SetSizeDelta({1200, 640});
        board->AddComponent<Image>()->SetColor(Color(0.99f, 0.97f, 0.9f));
        GameObject* text = scene.CreateObject("txtFormula", holder);
        text->EnsureRectTransform()->SetSizeDelta({1100, 560});
        auto* label = text->AddComponent<Label>();
        label->SetFontSize(380);
        label->SetAlignment(TextAlignment::Center);
        label->SetColor(Color(0.1f, 0.12f, 0.3f));
        label->SetText("森");
        cam = scene.CreateObject("camFront");
        cam->SetActive(false);  // effects get their fields before they are created, as from the scene
        auto* camera = cam->AddComponent<Camera>();
        camera->depth = -0.5f;
        camera->films = {"MienaiScreen"};
        camera->clear = true;
        camera->backgroundColor = Color(0, 0, 0, 0);
        camera->clipToFilms = true;
    }
    void Run(benchmark::State& state) {
        cam->SetActive(true);
        scene.RunFrame();
        renderer.Render(scene);
        for (auto _ : state) {
            renderer.Render(scene);
            benchmark::DoNotOptimize(renderer.frame().Pixels());
        }
    }
};

constexpr float F = 0.77f;  // the Kanji edition's strength factor

// The frame without any effect: what the effects add is measured against it.
void BM_MienaiFrame_NoEffect(benchmark::State& state) {
    Stage s;
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_NoEffect)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: strength in percent of a question's start.
void BM_MienaiFrame_Mosaic(benchmark::State& state) {
    Stage s;
    auto* m = s.cam->AddComponent<Mosaic>();
    m->shader = "Mosaic";
    m->size = std::max(1.0f, F * 0.18f * 1080 * state.range(0) / 100);
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_Mosaic)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MienaiFrame_Blur(benchmark::State& state) {
    Stage s;
    auto* b = s.cam->AddComponent<Blur>();
    b->iterations = 12;
    b->blurSpread = F * state.range(0) / 100;
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_Blur)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MienaiFrame_Vortex(benchmark::State& state) {
    Stage s;
    auto* v = s.cam->AddComponent<Vortex>();
    v->angle = F * 640 * state.range(0) / 100;
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_Vortex)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two radial blurs, as the quiz runs them, their centres opposite each other.
void BM_MienaiFrame_TwoRadialBlurs(benchmark::State& state) {
    Stage s;
    const float k = state.range(0) / 100.0f, d = k;
    for (int i = 0; i < 2; ++i) {
        auto* r = s.cam->AddComponent<RadialBlur>();
        r->strength = F * 1.7f * k;
        r->center = {0.5f + (i == 0 ? d : -d), 0.5f};
    }
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_TwoRadialBlurs)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MienaiFrame_SearchLights(benchmark::State& state) {
    Stage s;
    auto* l = s.cam->AddComponent<SearchLight>();
    l->shader = "SearchLight";
    // The lights grow as the clearing goes on: small at the start, the whole board at the end.
    const float r = state.range(0) == 100 ? 0.036f : state.range(0) == 50 ? 0.3f : 1.0f;
    for (int i = 0; i < 7; ++i) {
        l->center[i] = Vector4(0.4f + 0.15f * i, 0.2f + 0.08f * i);
        l->radius[i] = r;
    }
    s.Run(state);
}
BENCHMARK(BM_MienaiFrame_SearchLights)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The effects alone, on the picture the renderer hands them: the board's 1200 x 640 pixels at
// their place on a 1920 x 1080 screen, cream with dark strokes.
struct Pass {
    Scene scene;
    GameObject* cam = nullptr;
    RenderTexture source{1200, 640}, work, scratch;
    Pass() {
        Platform::SetScreenSize(1920, 1080);
        scene.MakeCurrent();
        cam = scene.CreateObject("camFront");
        cam->SetActive(false);
        source.SetPlacement({360, 290, 1920, 1080});
        source.Clear(Color(0.99f, 0.97f, 0.9f));
        for (int y = 140; y < 500; ++y)
            for (int x = 420; x < 780; ++x)
                if ((x / 40 + y / 40) % 3 == 0) source.Row(y)[x] = RenderTexture::Pack(Color(0.1f, 0.12f, 0.3f));
    }
    void Run(benchmark::State& state) {
        cam->SetActive(true);
        std::vector<ImageEffect*> effects = cam->GetComponents<ImageEffect>();
        // As the renderer runs them: each effect fills a copy of the picture so far, which
        // then takes the picture's place.
        for (auto _ : state) {
            work.CopyFrom(source);
            for (ImageEffect* e : effects) {
                scratch.CopyFrom(work);
                e->OnRenderImage(work, scratch);
                std::swap(work, scratch);
            }
            benchmark::DoNotOptimize(work.Pixels());
        }
    }
};

void BM_Pass_Mosaic(benchmark::State& state) {
    Pass p;
    auto* m = p.cam->AddComponent<Mosaic>();
    m->shader = "Mosaic";
    m->size = std::max(1.0f, F * 0.18f * 1080 * state.range(0) / 100);
    p.Run(state);
}
BENCHMARK(BM_Pass_Mosaic)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_Blur(benchmark::State& state) {
    Pass p;
    auto* b = p.cam->AddComponent<Blur>();
    b->iterations = 12;
    b->blurSpread = F * state.range(0) / 100;
    p.Run(state);
}
BENCHMARK(BM_Pass_Blur)->Arg(100)->Arg(50)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_Vortex(benchmark::State& state) {
    Pass p;
    p.cam->AddComponent<Vortex>()->angle = F * 640 * state.range(0) / 100;
    p.Run(state);
}
BENCHMARK(BM_Pass_Vortex)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_TwoRadialBlurs(benchmark::State& state) {
    Pass p;
    const float k = state.range(0) / 100.0f;
    for (int i = 0; i < 2; ++i) {
        auto* r = p.cam->AddComponent<RadialBlur>();
        r->strength = F * 1.7f * k;
        r->center = {0.5f + (i == 0 ? k : -k), 0.5f};
    }
    p.Run(state);
}
BENCHMARK(BM_Pass_TwoRadialBlurs)->Arg(100)->Arg(50)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_SearchLights(benchmark::State& state) {
    Pass p;
    auto* l = p.cam->AddComponent<SearchLight>();
    l->shader = "SearchLight";
    const float r = state.range(0) == 100 ? 0.036f : state.range(0) == 50 ? 0.3f : 1.0f;
    for (int i = 0; i < 7; ++i) {
        l->center[i] = Vector4(0.4f + 0.15f * i, 0.2f + 0.08f * i);
        l->radius[i] = r;
    }
    p.Run(state);
}
BENCHMARK(BM_Pass_SearchLights)->Arg(100)->Arg(50)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The camera's other effects, which the quiz leaves off: the sand at its threshold's middle,
// the fisheye at its strongest, the circular blur turning by Arg degrees either way.
void BM_Pass_Sand(benchmark::State& state) {
    Pass p;
    auto* s = p.cam->AddComponent<Sand>();
    s->shader = "Sand";
    s->threshold = 0.5f;
    p.Run(state);
}
BENCHMARK(BM_Pass_Sand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_Fisheye(benchmark::State& state) {
    Pass p;
    auto* f = p.cam->AddComponent<Fisheye>();
    f->strengthX = f->strengthY = 1.5f;
    p.Run(state);
}
BENCHMARK(BM_Pass_Fisheye)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pass_CircularBlur(benchmark::State& state) {
    Pass p;
    p.cam->AddComponent<CircularBlur>()->angle = static_cast<float>(state.range(0));
    p.Run(state);
}
BENCHMARK(BM_Pass_CircularBlur)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
