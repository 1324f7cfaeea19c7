// Goal: the marking, flash and memory quizzes build all questions of a quiz within 2 ms, and in
// a whole quiz of each between two computer opponents, at a fixed step with no drawing, no
// frame's own work (worst_ms: its update, the questions it builds) takes more than a quarter
// of a frame at 60 a second: drawing needs the rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "arithmetic/LevelSansu.h"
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

void LoadOnce() {
    static const bool loaded = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        KanjiDB& db = KanjiDB::instance();
        db.Clear();
        db.ReadKanji("Text/kanji");
        db.CreateKanjiAllDB();
        db.ReadBusyu("Text/busyu");
        const auto profile = std::filesystem::temp_directory_path() / "kq-bench-modes-buttons";
        std::filesystem::create_directories(profile);
        engine::Prefs::Open(profile);
        return true;
    }();
    (void)loaded;
}

QzLogicBase* ModeOf(QzType type) {
    for (QzLogicBase* q : QzDat::instance().list)
        if (q->qzType == type) return q;
    return nullptr;
}

// Every question of one quiz: arg 0 the mode (QzType value), arg 1 the edition (0 arithmetic,
// 1 kanji), at a middle level.
void BM_ButtonModesBuildQuiz(benchmark::State& state) {
    LoadOnce();
    const auto type = static_cast<QzType>(state.range(0));
    const bool kanji = state.range(1) == 1;
    const AppType edition = kanji ? AppType::Kanji : AppType::Sansu;
    GameStatus::Settings settings;
    settings.appType = edition;
    GameStatus gs(settings);
    PlayContext::Set(edition, nullptr);
    QzDat::instance().Create(edition);
    PlayContext::Set(edition, &gs);
    QzLogicBase* q = ModeOf(type);
    const std::vector<LevelSansu> sansu = LevelSansu::CreateLevels();
    q->SetLevel(kanji ? QzDat::instance().lvList[3] : &sansu[4], false);
    engine::Random::InitState(5);
    for (auto _ : state) {
        q->StartQz();
        benchmark::DoNotOptimize(q->qs.data());
    }
    PlayContext::Set(AppType::Kanji, nullptr);
}
BENCHMARK(BM_ButtonModesBuildQuiz)
    ->ArgsProduct({{static_cast<int>(QzType::Saiten), static_cast<int>(QzType::Syunpatsu),
                    static_cast<int>(QzType::Kioku)},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A whole quiz of the mode (arg: QzType value) at grade 4 between two computer opponents.
void BM_ButtonModesWholeQuiz(benchmark::State& state) {
    LoadOnce();
    const auto type = static_cast<QzType>(state.range(0));
    GameStatus gs;
    long frames = 0;
    double worst = 0;  // ms
    for (auto _ : state) {
        state.PauseTiming();
        // The mode objects keep the props they found: a new scene needs new ones.
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        PlayContext::Set(AppType::Kanji, &gs);
        QzLogicBase* quiz = ModeOf(type);
        engine::Time::Reset();
        engine::Time::SetFrameStep(1.0f / 60);
        engine::Random::InitState(3);
        auto scene = std::make_unique<engine::Scene>("Bench");
        scene->MakeCurrent();
        engine::SceneFile::Load(*scene, QuizScreenScene(), "Main/MainRoot.yaml");
        engine::GameObject* mainRoot = scene->Find("MainRoot");
        auto links = std::make_unique<BenchLinks>();
        BenchLinks* l = links.get();
        l->mainRoot = mainRoot;
        mainRoot->GetComponent<MainMan>()->SetLinks(std::move(links));
        gs.lv = QzDat::instance().lvList[3];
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
BENCHMARK(BM_ButtonModesWholeQuiz)
    ->Arg(static_cast<int>(QzType::Saiten))
    ->Arg(static_cast<int>(QzType::Syunpatsu))
    ->Arg(static_cast<int>(QzType::Kioku))
    ->Unit(benchmark::kMillisecond);

}  // namespace
