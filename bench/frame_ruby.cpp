// Ruby layout of a label that is refilled every frame (a typewriter): two layouts per call,
// reading labels reused by name.
#include <benchmark/benchmark.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "frame/SceneExtension.h"

namespace {

void BM_SetTextWithRuby(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("label");
    o->EnsureRectTransform()->SetSizeDelta({1200, 200});
    engine::Label* label = o->AddComponent<engine::Label>();
    label->SetFontSize(48);
    const std::string text = "次の[漢字:かんじ]の[読:よ]みを[答:こた]えなさい。";
    for (auto _ : state) {
        SceneExtension::SetTextWithRuby(label, text, 1);
        benchmark::DoNotOptimize(label->text());
    }
}
BENCHMARK(BM_SetTextWithRuby);

}  // namespace
