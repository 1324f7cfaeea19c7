// Goal: no frame of the game's own screens takes more than 16 ms to update and draw at the
// window's size, and the median frame stays within 8 ms. Each run starts with a cold renderer
// (no glyph or picture cached), as the first time a player sees the screen. Counters: the
// worst and the median frame in milliseconds, how many frames went over 16 ms, and the most the
// glyph cache held; and the work of each frame as processor time of all its threads (cpu_*_ms):
// on a busy shared machine the wall-clock figures wait for a processor, these do not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/Tweens.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "main_scene_bench.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"

namespace {

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct FrameTimes {
    std::vector<double> ms, cpu;
    size_t glyphBytes = 0;  // the most the glyph cache held after a frame
    void Report(benchmark::State& state) {
        if (ms.empty()) return;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        std::sort(cpu.begin(), cpu.end());
        state.counters["worst_ms"] = sorted.back();
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        state.counters["cpu_worst_ms"] = cpu.back();
        state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
        state.counters["over16"] =
            static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > 16; }));
        state.counters["glyph_MB"] = static_cast<double>(glyphBytes) / (1 << 20);
        state.counters["frames"] = static_cast<double>(sorted.size() / std::max<size_t>(1, state.iterations()));
    }
};

// The game's scene in a window of the opening size, the player's record in memory.
struct GameWindow {
    engine::Scene scene;
    engine::SceneRenderer renderer;
    // `second`: the quiz type played second (None: as drawn).
    explicit GameWindow(QzType second = QzType::None) {
        bench::OpenMainScene(scene, renderer);
        // Eight quizzes between two computers: nothing waits for a player.
        GameStatus* gs = Gb::GameStatus();
        gs->lv = QzDat::instance().lvList[0];
        gs->com = {Com::list()[2], Com::list()[4]};
        gs->InitPlay(QzType::None, false);
        auto& list = gs->qzListThisPlay;
        for (size_t i = 0; i < list.size() && list.size() > 1; ++i)
            if (list[i]->qzType == second) std::swap(list[i], list[1]);
        gs->qzNum = 1;
    }
    ~GameWindow() {
        engine::Renderer::SetCurrent(nullptr);
        engine::Tweens::Clear();
        Gb::Reset();
        SoundMan::Reset();
        engine::Time::Reset();
        engine::Log::SetSink({});
    }
    // One frame as the window runs it: update, then draw (the frame's last step, through the
    // current renderer).
    void Frame(FrameTimes& times) {
        const double c0 = ProcessCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        scene.RunFrame();
        benchmark::DoNotOptimize(renderer.frame().Pixels());
        times.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        times.cpu.push_back(ProcessCpuMs() - c0);
        times.glyphBytes = std::max(times.glyphBytes, renderer.glyphs().bytes());
        // KQ_SHOTS_DIR keeps every 15th frame for a look.
        static const char* shots = std::getenv("KQ_SHOTS_DIR");
        if (shots && times.ms.size() % 15 == 0) {
            char name[40];
            std::snprintf(name, sizeof name, "frame-%05zu.png", times.ms.size());
            std::filesystem::create_directories(shots);
            renderer.SavePng(std::filesystem::path(shots) / name);
        }
    }
    bool Shown(const char* root) {
        engine::GameObject* o = scene.Find(root);
        return o && o->activeSelf();
    }
};

// The card of the second quiz of a play, from its set-up to the quiz screen: numbers flying
// together, the name popping up and zooming past the viewer, the rule sliding in.
void BM_DrawTitleCardFrames(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameWindow>();
        state.ResumeTiming();
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        for (int i = 0; i < 60 * 10 && game->Shown("QzTitleRoot"); ++i)
            game->Frame(times);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    times.Report(state);
}
BENCHMARK(BM_DrawTitleCardFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The catalogue's choice quiz on the quiz screen, from the end of its title card to the end of
// the quiz, both players computers.
void BM_DrawWholeQuizFrames(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameWindow>(QzType::Mienai);
        FrameTimes card;
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        for (int i = 0; i < 60 * 10 && game->Shown("QzTitleRoot"); ++i)
            game->Frame(card);
        state.ResumeTiming();
        for (int i = 0; i < 60 * 120 && game->Shown("MainRoot"); ++i)
            game->Frame(times);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    times.Report(state);
}
BENCHMARK(BM_DrawWholeQuizFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The result screen after a play against a computer: both prizes, the ranking, the comment and
// the bonus slot machine, for as long as it shows by itself (at most 40 s).
void BM_DrawResultFrames(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameWindow>();
        GameStatus* gs = Gb::GameStatus();
        gs->com = {nullptr, Com::list()[1]};
        gs->you = 0;
        gs->qzNum = static_cast<int>(gs->qzListThisPlay.size()) - 1;
        gs->prizeEnabled = {true, true};
        gs->score = {1230, 880};
        gs->totalAnsTime = {40, 55};
        gs->ansCount = {12, 9};
        gs->wrongCnt = {2, 4};
        state.ResumeTiming();
        Gb::Director()->SetScrMode(ScreenMode::RESULT);
        for (int i = 0; i < 60 * 40 && game->Shown("ResultRoot"); ++i)
            game->Frame(times);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    times.Report(state);
}
BENCHMARK(BM_DrawResultFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
