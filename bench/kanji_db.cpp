// Goals: reading Text/kanji into KanjiDB in at most 30 ms; one KanjiDB::Get of 20 kanji with a
// typical query in at most 50 microseconds; the questions of a 20-question quiz built in at most
// 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kanji/KanjiDB.h"
#include "kanji/LevelKanji.h"
#include "kanji/QuestionKanji.h"

namespace {

void Quiet() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

void Load() {
    KanjiDB& db = KanjiDB::instance();
    db.Clear();
    db.ReadKanji("Text/kanji");
    db.CreateKanjiAllDB();
}

void BM_ReadKanjiResource(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        Load();
        benchmark::DoNotOptimize(KanjiDB::instance().kanjiAll[9].data());
    }
}
BENCHMARK(BM_ReadKanjiResource)->Unit(benchmark::kMillisecond);

// The flash quiz's subject query at grade 3, widened to the lower grades where short.
void BM_GetTwentyKanji(benchmark::State& state) {
    Quiet();
    Load();
    engine::Random::InitState(1);
    KanjiCondition kc;
    kc.nen = 3;
    kc.minOnKunCnt = 1;
    for (auto _ : state) {
        auto list = KanjiDB::instance().Get(false, kc, 20);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_GetTwentyKanji)->Unit(benchmark::kMicrosecond);

// Twenty reading questions of four choices at grade 3, whose wrong choices read nothing like the
// subject: the costliest common build.
void BM_BuildTwentyQuestions(benchmark::State& state) {
    Quiet();
    Load();
    engine::Random::InitState(1);
    const LevelKanji lv(2, 3, TextKey::grade_n);
    KanjiCondition kcSubject;
    kcSubject.nen = 3;
    kcSubject.minOnKunCnt = 1;
    KanjiCondition kcChoice = kcSubject;
    kcChoice.kpCheckDup = KanjiProp::OnKun;
    for (auto _ : state) {
        auto subjects =
            KanjiSub::CreateKanjiSub(20, &lv, true, kcSubject, KanjiProp::OnKun, KanjiProp::OnKun);
        std::vector<QuestionKanji> qs;
        qs.reserve(subjects.size());
        for (const auto& s : subjects)
            qs.emplace_back(std::vector<std::shared_ptr<Subject>>{s}, 4, &lv, ChoiceType::Unique, kcChoice,
                            KanjiProp::OnKun);
        benchmark::DoNotOptimize(qs.data());
    }
}
BENCHMARK(BM_BuildTwentyQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
