// Goal: from loading the game's scene to the end of its first frame, headless, with the real
// kanji, radical and text resources and every sound key registered: at most 150 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Prefs::Close();  // in memory: nothing is written
    engine::Time::SetFrameStep(1.0f / 60);
    for (auto _ : state) {
        {
            engine::Scene scene;
            scene.MakeCurrent();
            engine::SceneFile::LoadScene(scene, "Main");
            scene.RunFrame();
            benchmark::DoNotOptimize(Gb::Director());
            state.PauseTiming();
        }
        Gb::Reset();
        SoundMan::Reset();
        engine::Time::Reset();
        engine::Time::SetFrameStep(1.0f / 60);
        state.ResumeTiming();
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
