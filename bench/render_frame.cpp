#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// A busy screen of 1920 x 1080: a full-screen backdrop, 300 pictures (buttons and icons from
// the game's art, some turned, some half see-through) and 100 labels (kanji, kana, numbers;
// some with outlines or gradients), all on one canvas.
void Build(Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto place = [&](const std::string& name, float x, float y, float w, float h) {
        GameObject* o = scene.CreateObject(name, canvas);
        RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return o;
    };
    place("Back", 0, 0, 1920, 1080)->AddComponent<Image>()->SetColor(Color(0.12f, 0.18f, 0.28f));
    const char* pictures[] = {"Textures/UI/btn_lime", "Textures/UI/btn_blue", "Textures/UI/btn_red",
                              "Textures/UI/icon_back"};
    for (int i = 0; i < 300; ++i) {
        const float x = -900 + (i % 20) * 95.0f, y = -500 + (i / 20) * 68.0f;
        GameObject* o = place("img" + std::to_string(i), x, y, 110, 70);
        auto* image = o->AddComponent<Image>();
        const std::string path = pictures[i % 4];
        image->SetSprite({path, {0, 0}, std::make_shared<Texture>(path)});
        if (i % 7 == 0) o->transform()->SetLocalEulerAngles({0, 0, 15.0f * (i % 5)});
        if (i % 5 == 0) image->SetColor(Color(1, 1, 1, 0.6f));
    }
    const char* texts[] = {"漢字クイズ", "第1問", "スタート", "1234点", "かんじ", "森林"};
    for (int i = 0; i < 100; ++i) {
        const float x = -860 + (i % 10) * 190.0f, y = -480 + (i / 10) * 105.0f;
        auto* label = place("txt" + std::to_string(i), x, y, 190, 60)->AddComponent<Label>();
        label->SetFontSize(36);
        label->SetAlignment(TextAlignment::Center);
        label->SetText(texts[i % 6]);
        if (i % 3 == 0) {
            label->SetOutlineWidth(0.2f);
            label->SetOutlineColor(Color::Black());
        }
        if (i % 4 == 0) {
            label->SetEnableVertexGradient(true);
            label->SetColorGradient(
                {Color(1, 1, 0.5f), Color(1, 1, 0.5f), Color(1, 0.5f, 0.2f), Color(1, 0.5f, 0.2f)});
        }
    }
}

void BM_DrawFrame1080p_300Images_100Labels(benchmark::State& state) {
    Platform::SetScreenSize(1920, 1080);
    Scene scene;
    scene.MakeCurrent();
    Build(scene);
    scene.RunFrame();  // places the canvas
    SceneRenderer renderer;
    renderer.Render(scene);  // decodes the pictures and glyphs once
    for (auto _ : state) {
        renderer.Render(scene);
        benchmark::DoNotOptimize(renderer.frame().Pixels());
    }
}
BENCHMARK(BM_DrawFrame1080p_300Images_100Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
