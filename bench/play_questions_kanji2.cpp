// Goal: in the Kanji2 edition (grades 7 to 10), every question of every mode of a play built in
// at most 5 ms in total, at each grade (arg: the grade's place in the edition's levels); and
// each mode on its own, to find a slow one. A program of its own: the kanji data is the edition's.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kanji/KanjiDB.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

namespace {

void SetUpKanji2Edition() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static const bool loaded = [] {
        KanjiDB& db = KanjiDB::instance();
        db.Clear();
        db.ReadKanji("Text/kanji");
        db.ReadKanji("Text/kanji2");
        db.CreateKanjiAllDB();
        db.ReadRuitai("Text/ruigi", false);
        db.ReadRuitai("Text/taigi", true);
        db.ReadBusyu("Text/busyu");
        PlayContext::Set(AppType::Kanji2, nullptr);
        QzDat::instance().Create(AppType::Kanji2);
        return true;
    }();
    (void)loaded;
}

void BM_EveryQuestionOfAKanji2Play(benchmark::State& state) {
    SetUpKanji2Edition();
    engine::Random::InitState(1);
    QzDat& dat = QzDat::instance();
    const size_t level = static_cast<size_t>(state.range(0));
    if (level >= dat.lvList.size()) {
        state.SkipWithError("no such grade in the edition");
        return;
    }
    size_t questions = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < dat.list.size(); ++i) {
            QzLogicBase* q = dat.list[i];
            q->SetLevel(dat.lvList[level], i + 1 == dat.list.size());
            q->StartQz();
            questions += q->qs.size();
            benchmark::DoNotOptimize(q->qs.data());
        }
    }
    state.counters["questions/play"] =
        benchmark::Counter(static_cast<double>(questions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EveryQuestionOfAKanji2Play)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_QuestionsOfOneKanji2Mode(benchmark::State& state) {
    SetUpKanji2Edition();
    engine::Random::InitState(2);
    QzDat& dat = QzDat::instance();
    if (static_cast<size_t>(state.range(0)) >= dat.list.size()) {
        state.SkipWithError("no such mode in the edition");
        return;
    }
    QzLogicBase* q = dat.list[static_cast<size_t>(state.range(0))];
    state.SetLabel(q->ObjName());
    q->SetLevel(dat.lvList.back(), false);
    for (auto _ : state) {
        q->StartQz();
        benchmark::DoNotOptimize(q->qs.data());
    }
}
BENCHMARK(BM_QuestionsOfOneKanji2Mode)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
