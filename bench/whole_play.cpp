// Goal: a whole play (every quiz of a play, each with its title card, two computer opponents)
// in the game's scene at a fixed step of 1/60 s and without drawing runs at least 500 times
// faster than real time. Counters: the quizzes played, the frames and the game's seconds of one
// play, xRealTime (game seconds per wall-clock second), and the quizzes that never finished
// (each stops its play).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"

namespace {

constexpr float STEP = 1.0f / 60;

void BM_WholePlayEightQuizzes(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Prefs::Close();  // in memory: nothing is written
    double gameSeconds = 0, wallSeconds = 0;
    long frames = 0, quizzes = 0, plays = 0, unfinished = 0;
    int stuckType = -1;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Time::Reset();
            engine::Time::SetFrameStep(STEP);
            engine::Scene scene;
            scene.MakeCurrent();
            engine::SceneFile::LoadScene(scene, "Main");
            scene.RunFrame();
            engine::Random::InitState(11);  // after the director's own seeding from the clock
            GameStatus* gs = Gb::GameStatus();
            gs->lv = QzDat::instance().lvList[2];
            gs->com = {Com::list()[2], Com::list()[4]};
            gs->InitPlay(QzType::None, false);
            quizzes += static_cast<long>(gs->qzListThisPlay.size());
            engine::GameObject* result = scene.Find("ResultRoot");
            Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            long n = 0;
            // At most an hour of game time: a play that never ends shows as a missed goal.
            // A quiz that runs past ten minutes of game time ends the play there (`unfinished`).
            int quiz = gs->qzNum;
            long quizStart = 0;
            for (; !(result && result->activeSelf()); ++n) {
                if (gs->qzNum != quiz) quiz = gs->qzNum, quizStart = n;
                if (n - quizStart > 60L * 60 * 10) {
                    ++unfinished;
                    if (gs->CurQz()) stuckType = static_cast<int>(gs->CurQz()->qzType);
                    break;
                }
                scene.RunFrame();
            }
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            frames += n;
            gameSeconds += n * static_cast<double>(STEP);
            ++plays;
            engine::Tweens::Clear();
        }
        Gb::Reset();
        SoundMan::Reset();
        engine::Time::Reset();
        state.ResumeTiming();
    }
    state.counters["quizzes"] = static_cast<double>(quizzes) / plays;
    state.counters["frames"] = static_cast<double>(frames) / plays;
    state.counters["gameSeconds"] = gameSeconds / plays;
    state.counters["unfinished"] = static_cast<double>(unfinished);
    if (unfinished) state.counters["unfinishedType"] = stuckType;  // the QzType number
    state.counters["xRealTime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    engine::Log::SetSink({});
}
BENCHMARK(BM_WholePlayEightQuizzes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
