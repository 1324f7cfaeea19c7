/*
 * Wraps one SDL_ttf font opened at REF_SIZE and answers for its glyphs, metrics and kerning at
 * that size. Open starts the library when needed and returns a face only after DrawsInk has found
 * a visible pixel in a trial glyph. Metrics and kerning pairs are cached in the face, which closes
 * its font when destroyed.
 */
#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool EnsureTtf() {
    // TTF_Init counts its calls, so it is skipped when the library is already up.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font library failed to start: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int collectionIndex,
                                         std::string name) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), REF_SIZE, collectionIndex);
    if (!font) {
        Log::Error("Font file cannot be opened: " + file.string() + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    // Hinting would fit shapes to the pixel grid of REF_SIZE, and those adjustments would not
    // scale to other sizes.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontKerning(font, 1);
    std::unique_ptr<FontFace> face(new FontFace());
    // From here the face owns the handle, so the early return below closes it too.
    face->font = font;
    face->faceName = std::move(name);
    face->filePath = file;
    face->index = collectionIndex;
    face->ascentValue = TTF_FontAscent(font);
    face->descentValue = TTF_FontDescent(font);
    face->lineSkipValue = TTF_FontLineSkip(font);
    face->hasKerning = TTF_GetFontKerning(font) != 0;
    // A cut file can open and lay out yet draw nothing: try one glyph before trusting it.
    if (!face->DrawsInk()) {
        Log::Error("Font file opens but draws nothing (damaged?): " + file.string() + ", left out");
        return nullptr;
    }
    return face;
}

bool FontFace::DrawsInk() const {
    // The first probe the font has decides alone; a font with none of the three is refused.
    for (char32_t probe : {U'あ', U'A', U'0'}) {
        if (!HasGlyph(probe)) continue;
        SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, probe, SDL_Color{255, 255, 255, 255});
        if (!glyph) return false;
        bool ink = false;
        if (SDL_LockSurface(glyph) == 0) {
            const auto* pixels = static_cast<const Uint8*>(glyph->pixels);
            for (int y = 0; y < glyph->h && !ink; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(pixels + y * glyph->pitch);
                for (int x = 0; x < glyph->w && !ink; ++x) {
                    Uint8 r, g, b, a;
                    SDL_GetRGBA(row[x], glyph->format, &r, &g, &b, &a);
                    ink = a > 0;
                }
            }
            SDL_UnlockSurface(glyph);
        }
        SDL_FreeSurface(glyph);
        return ink;
    }
    return false;
}

FontFace::~FontFace() {
    if (font) TTF_CloseFont(font);
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font, codepoint) != 0;
}

const GlyphMetrics& FontFace::Metrics(char32_t codepoint) const {
    auto it = metrics.find(codepoint);
    if (it != metrics.end()) return it->second;
    GlyphMetrics m;
    // A failed query leaves zeros, which are cached like any other result.
    if (TTF_GlyphMetrics32(font, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) m = {};
    return metrics.emplace(codepoint, m).first->second;
}

int FontFace::Kerning(char32_t previous, char32_t codepoint) const {
    if (!hasKerning || previous == 0) return 0;
    // The previous character fills the high 32 bits, so order matters: A then V is
    // 0x0000004100000056, V then A another key.
    const std::uint64_t key = (static_cast<std::uint64_t>(previous) << 32) | codepoint;
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    int k = TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint);
    // A value beyond REF_SIZE either way is taken as no kerning, and that zero is cached.
    if (k < -REF_SIZE || k > REF_SIZE) k = 0;
    kerning.emplace(key, k);
    return k;
}

}  // namespace engine
