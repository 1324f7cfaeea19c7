// Goal: the dictionary opens on grade 6 (every kanji collected, so every label holds a real
// kanji with its reading) within a frame's budget, and a wheel flung as fast as a finger can
// fling it draws every frame within 16 ms at the window's size. Counters: the worst and the
// median frame in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/Tweens.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiCondition.h"
#include "kanji/KanjiDB.h"
#include "main_scene_bench.h"
#include "play/GameStatus.h"
#include "screens/DictMan.h"

namespace {

constexpr int GRADE = 6;
// Radians per physics step: about ten kanji pass the selection every step, more than the
// fastest fling gives, so every label changes every frame.
constexpr float FLING = 0.3f;

struct DictWindow {
    // Owned apart so that it goes before the registry is reset: the dictionary's hiding, run
    // as the scene is torn down, looks the camera up in the registry.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::SceneRenderer renderer;
    DictWindow() {
        bench::OpenMainScene(*scene, renderer);
        KanjiCondition kc;
        kc.nen = GRADE;
        for (const Kanji* k : KanjiDB::instance().Get(true, kc, -1))
            if (k->id >= 0 && k->id < GameStatus::MAX_KANJI_CNT) Gb::GameStatus()->kjCol[static_cast<size_t>(k->id)] = 1;
    }
    ~DictWindow() {
        engine::Renderer::SetCurrent(nullptr);
        engine::Tweens::Clear();
        scene.reset();
        Gb::Reset();
        SoundMan::Reset();
        engine::Time::Reset();
        engine::Log::SetSink({});
    }
    // Update and draw, as the window runs a frame: drawing is the frame's last step, through
    // the current renderer.
    double Frame() {
        const auto t0 = std::chrono::steady_clock::now();
        scene->RunFrame();
        benchmark::DoNotOptimize(renderer.frame().Pixels());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    void Open() {
        Gb::DictMan()->Nen = GRADE;
        Gb::Director()->SetScrMode(ScreenMode::DICT);
    }
};

void Report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["worst_ms"] = ms.back();
    state.counters["median_ms"] = ms[ms.size() / 2];
}

// From the press on the menu to the first frame of the dictionary drawn, a cold renderer.
void BM_OpenDictionaryGrade6(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<DictWindow>();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        w->Open();
        w->Frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    Report(state, ms);
}
BENCHMARK(BM_OpenDictionaryGrade6)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Ten seconds of the wheel kept at full speed after the opening settled.
void BM_DictionaryWheelAtFullSpeed(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<DictWindow>();
        w->Open();
        for (int i = 0; i < 60; ++i) w->Frame();
        state.ResumeTiming();
        DictMan* dict = Gb::DictMan();
        for (int i = 0; i < 60 * 10; ++i) {
            dict->thetaZReleased = FLING;
            ms.push_back(w->Frame());
        }
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    Report(state, ms);
}
BENCHMARK(BM_DictionaryWheelAtFullSpeed)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
