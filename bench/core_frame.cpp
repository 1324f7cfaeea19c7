// One frame of a scene of 2,000 objects, 500 of which carry a per-frame component.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {
class Spinner : public engine::Component {
  public:
    float angle = 0;

  protected:
    void Update() override {
        angle += 90.0f * engine::Time::deltaTime();
        transform()->SetLocalEulerAngles({0, 0, angle});
    }
};

void BuildScene(engine::Scene& scene) {
    // 40 roots, each with 7 groups of 6 leaves: 2,000 objects. Four roots are hidden screens,
    // as in the game; 500 leaves of the shown ones spin.
    int spinners = 0, leaves = 0;
    for (int r = 0; r < 40; ++r) {
        engine::GameObject* root = scene.CreateObject("root" + std::to_string(r));
        const bool hidden = r % 10 == 9;
        for (int g = 0; g < 7; ++g) {
            engine::GameObject* group = scene.CreateObject("group", root);
            for (int i = 0; i < 6; ++i) {
                engine::GameObject* leaf = scene.CreateObject("leaf", group);
                if (!hidden && leaves++ % 3 == 0 && spinners < 500) {
                    leaf->AddComponent<Spinner>();
                    ++spinners;
                }
            }
        }
        if (hidden) root->SetActive(false);
    }
}
}  // namespace

static void BM_Frame2000Objects500Updates(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Time::Reset();
    engine::Time::SetFrameStep(1.0f / 60);
    engine::Scene scene;
    BuildScene(scene);
    for (auto _ : state)
        scene.RunFrame();
    state.counters["updates"] = static_cast<double>(scene.FindObjectsOfType<Spinner>().size());
}
BENCHMARK(BM_Frame2000Objects500Updates)->Unit(benchmark::kMicrosecond);
