// Goal: 10,000 formulas, cycling through every formula type, generated in at most 20 ms.
#include <benchmark/benchmark.h>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int COUNT = 10000;
constexpr int TYPES = 18;  // Add10 .. DecDiv: every type with a generator

void Quiet() {
    // The Mul400 information line would otherwise measure the terminal.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

void BM_TenThousandFormulasOfEveryType(benchmark::State& state) {
    Quiet();
    engine::Random::InitState(1);
    for (auto _ : state) {
        for (int i = 0; i < COUNT; ++i) {
            Formula f(static_cast<FormulaType>(1 + i % TYPES), -1, -1, -1);
            benchmark::DoNotOptimize(f.expAll.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_TenThousandFormulasOfEveryType)->Unit(benchmark::kMillisecond);

// One type at a time, to find a slow generator.
void BM_TenThousandFormulasOfOneType(benchmark::State& state) {
    Quiet();
    engine::Random::InitState(2);
    const auto type = static_cast<FormulaType>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < COUNT; ++i) {
            Formula f(type, -1, -1, -1);
            benchmark::DoNotOptimize(f.expAll.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_TenThousandFormulasOfOneType)->DenseRange(1, TYPES)->Unit(benchmark::kMillisecond);

// The questions of a quiz: a batch with both uniqueness checks and a length limit.
void BM_QuizBatch(benchmark::State& state) {
    Quiet();
    engine::Random::InitState(3);
    const auto levels = LevelSansu::CreateLevels();
    for (auto _ : state) {
        for (const LevelSansu& lv : levels) {
            auto fs = Formula::CreateFormula(10, lv, true, true, -1, -1, -1, 12);
            benchmark::DoNotOptimize(fs.data());
        }
    }
}
BENCHMARK(BM_QuizBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
