// Goal: every question of every mode of a play at grade 6 built in at most 10 ms in total.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kanji/KanjiDB.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

namespace {

void SetUpKanjiEdition() {
    // The timing line of every quiz start would otherwise measure the terminal.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static const bool loaded = [] {
        KanjiDB& db = KanjiDB::instance();
        db.Clear();
        db.ReadKanji("Text/kanji");
        db.CreateKanjiAllDB();
        db.ReadBusyu("Text/busyu");
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        return true;
    }();
    (void)loaded;
}

void BM_EveryQuestionOfAPlayAtGrade6(benchmark::State& state) {
    SetUpKanjiEdition();
    engine::Random::InitState(1);
    QzDat& dat = QzDat::instance();
    const Level* grade6 = dat.lvList[5];
    size_t questions = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < dat.list.size(); ++i) {
            QzLogicBase* q = dat.list[i];
            q->SetLevel(grade6, i + 1 == dat.list.size());
            q->StartQz();
            questions += q->qs.size();
            benchmark::DoNotOptimize(q->qs.data());
        }
    }
    state.counters["questions/play"] =
        benchmark::Counter(static_cast<double>(questions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EveryQuestionOfAPlayAtGrade6)->Unit(benchmark::kMillisecond);

// One mode at a time, to find a slow one.
void BM_QuestionsOfOneModeAtGrade6(benchmark::State& state) {
    SetUpKanjiEdition();
    engine::Random::InitState(2);
    QzDat& dat = QzDat::instance();
    QzLogicBase* q = dat.list[static_cast<size_t>(state.range(0))];
    state.SetLabel(q->ObjName());
    q->SetLevel(dat.lvList[5], false);
    for (auto _ : state) {
        q->StartQz();
        benchmark::DoNotOptimize(q->qs.data());
    }
}
BENCHMARK(BM_QuestionsOfOneModeAtGrade6)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
