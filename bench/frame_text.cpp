// Text helpers that run per label fill or per frame (typewriters, answer checks).
#include <benchmark/benchmark.h>

#include "frame/Formatter.h"
#include "frame/Util.h"

namespace {

// Mixes a size tag, three bracketed readings and, in 10:30, a colon that belongs to no bracket.
const std::string RUBY_TEXT = "<size=48>次</size>の[漢字:かんじ]の[読:よ]みを[答:こた]えなさい。10:30";

void BM_RubyBody(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Util::GetRubyBody(RUBY_TEXT));
}
BENCHMARK(BM_RubyBody);

void BM_SkipRubyCtrlChr(benchmark::State& state) {
    for (auto _ : state) {
        int i = 0;
        // One iteration is a whole walk up to index 40, a fixed bound; the + 1 moves on even when
        // a call returns the index it was given.
        while (i < 40)
            i = Util::SkipRubyCtrlChr(RUBY_TEXT, i) + 1;
        benchmark::DoNotOptimize(i);
    }
}
BENCHMARK(BM_SkipRubyCtrlChr);

// The input combines doubled consonants (nn, kk), three-letter syllables and spaces.
void BM_RomaToKana(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Util::RomaToKana("shinnyuusei no gakkou"));
}
BENCHMARK(BM_RomaToKana);

void BM_Format(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Formatter::Format("{0:0.00} s / {1}", 12.345, "score"));
}
BENCHMARK(BM_Format);

}  // namespace
