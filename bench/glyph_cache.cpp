// What one new glyph picture costs, by pixel size, with and without an outline of a fifth of the
// size (as the title card's labels): the renderer makes these while text grows in a tween.
#include <benchmark/benchmark.h>

#include <SDL_ttf.h>

#include "engine/render/GlyphCache.h"
#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"

namespace {

void BM_NewGlyphPicture(benchmark::State& state) {
    if (!TTF_WasInit()) TTF_Init();
    const engine::FontFace* face = engine::Fonts::AllFaces().at(0);
    const int size = static_cast<int>(state.range(0));
    const float outline = state.range(1) ? engine::GlyphCache::OutlineFor(size, 0.8f) : 0.0f;
    engine::GlyphCache cache;
    cache.Get(*face, U'字', size, outline);  // the face opened at this size
    char32_t kanji = 0x4E00;                  // a new kanji each time
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Get(*face, kanji, size, outline));
        if (++kanji > 0x9F00) {
            state.PauseTiming();
            cache.Clear();
            kanji = 0x4E00;
            cache.Get(*face, U'字', size, outline);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_NewGlyphPicture)
    ->ArgsProduct({{48, 100, 200, 320}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
