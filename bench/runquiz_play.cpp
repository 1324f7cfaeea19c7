// Goal: no frame of the quiz screen's own work (worst_ms: its update, the questions it builds)
// takes more than a quarter of a frame at 60 a second, so that drawing has the rest: a whole
// quiz of the catalogue's choice mode between two computer opponents, at a fixed step, with
// the screen's part of the game's scene and no drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"
#include "quiz_screen_bench.h"

namespace {

using bench::BenchLinks;
using bench::QuizScreenScene;

void BM_WholeQuizBetweenTwoComputers(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static const bool loaded = [] {
        KanjiDB& db = KanjiDB::instance();
        db.Clear();
        db.ReadKanji("Text/kanji");
        db.CreateKanjiAllDB();
        db.ReadBusyu("Text/busyu");
        const auto profile = std::filesystem::temp_directory_path() / "kq-bench-runquiz";
        std::filesystem::create_directories(profile);
        engine::Prefs::Open(profile);
        return true;
    }();
    (void)loaded;
    GameStatus gs;
    long frames = 0;
    double worst = 0;  // ms
    for (auto _ : state) {
        state.PauseTiming();
        // The mode objects keep the props they found: a new scene needs new ones.
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        PlayContext::Set(AppType::Kanji, &gs);
        QzLogicBase* quiz = nullptr;
        for (QzLogicBase* q : QzDat::instance().list)
            if (q->qzType == QzType::Mienai) quiz = q;
        engine::Time::Reset();
        engine::Time::SetFrameStep(1.0f / 60);
        engine::Random::InitState(3);
        auto scene = std::make_unique<engine::Scene>("Bench");
        scene->MakeCurrent();
        engine::SceneFile::Load(*scene, QuizScreenScene(), "Main/MainRoot.yaml");
        engine::GameObject* mainRoot = scene->Find("MainRoot");
        MainMan* mainMan = mainRoot ? mainRoot->GetComponent<MainMan>() : nullptr;
        if (!quiz || !mainMan || QzDat::instance().lvList.size() < 6 || Com::list().size() < 5) {
            state.SkipWithError("the quiz screen, the choice quiz, a level or a computer is missing");
            break;
        }
        auto links = std::make_unique<BenchLinks>();
        BenchLinks* l = links.get();
        l->mainRoot = mainRoot;
        mainMan->SetLinks(std::move(links));
        gs.lv = QzDat::instance().lvList[5];
        gs.qzListThisPlay = {quiz};
        gs.qzNum = 0;
        gs.com = {Com::list()[2], Com::list()[4]};
        quiz->SetLevel(gs.lv, false);
        state.ResumeTiming();
        mainRoot->SetActive(true);
        for (int i = 0; i < 60 * 300 && !l->left; ++i, ++frames) {
            const auto t0 = std::chrono::steady_clock::now();
            scene->RunFrame();
            worst = std::max(
                worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.PauseTiming();
        engine::Tweens::Clear();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["worst_ms"] = worst;
    PlayContext::Set(AppType::Kanji, nullptr);
}
BENCHMARK(BM_WholeQuizBetweenTwoComputers)->Unit(benchmark::kMillisecond);

}  // namespace
