#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/text/FontFace.h"

namespace engine {

namespace {
std::string FaceKey(const FontFace& face, int pixelSize) {
    return face.path().string() + "#" + std::to_string(face.collectionIndex()) + "@" +
           std::to_string(pixelSize);
}

// Grows a coverage mask by `r` pixels: each pixel takes the highest coverage within a disc,
// faded over the last pixel so that the grown edge stays smooth.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& src, int w, int h, int r, int& ow,
                                 int& oh) {
    ow = w + 2 * r;
    oh = h + 2 * r;
    std::vector<std::uint8_t> out(static_cast<size_t>(ow) * oh, 0);
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weights;
    for (int dy = -r - 1; dy <= r + 1; ++dy) {
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
            const float dist = std::sqrt(float(dx * dx + dy * dy));
            const float wgt = Clamp01(r + 1 - dist);
            if (wgt <= 0) continue;
            offsets.emplace_back(dx, dy);
            weights.push_back(wgt);
        }
    }
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            float best = 0;
            for (size_t i = 0; i < offsets.size(); ++i) {
                const int sx = x - r + offsets[i].first, sy = y - r + offsets[i].second;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                best = std::max(best, src[static_cast<size_t>(sy) * w + sx] * weights[i]);
            }
            out[static_cast<size_t>(y) * ow + x] = static_cast<std::uint8_t>(std::min(255.0f, best + 0.5f));
        }
    }
    return out;
}
}  // namespace

int GlyphCache::Bucket(int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    if (pixelSize <= 24) return pixelSize;
    // Steps of about 4% above: a label that grows in a tween reuses a few sizes, and a glyph
    // stretched by 2% looks the same.
    const double steps = std::round(std::log(pixelSize / 24.0) / std::log(1.04));
    return std::clamp(static_cast<int>(std::lround(24.0 * std::pow(1.04, steps))), MIN_SIZE, MAX_SIZE);
}

GlyphCache::~GlyphCache() {
    Clear();
}

void GlyphCache::Trim() {
    if (glyphs.size() > MAX_GLYPHS) glyphs.clear();
}

void GlyphCache::Clear() {
    glyphs.clear();
    for (auto& [key, font] : fonts)
        if (font && TTF_WasInit()) TTF_CloseFont(font);
    fonts.clear();
}

TTF_Font* GlyphCache::FontAt(const FontFace& face, int pixelSize) {
    const std::string key = FaceKey(face, pixelSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.path().c_str(), pixelSize, face.collectionIndex());
    if (!font)
        Log::Error("Font cannot be opened for drawing: " + face.path().string() + " (" + TTF_GetError() +
                   ")");
    else
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts.emplace(key, font);
    return font;
}

const GlyphCache::Glyph& GlyphCache::Get(const FontFace& face, char32_t codepoint, int pixelSize,
                                         int outline) {
    pixelSize = Bucket(pixelSize);
    outline = std::clamp(outline, 0, pixelSize);
    const std::string key = FaceKey(face, pixelSize) + "/" +
                            std::to_string(static_cast<std::uint32_t>(codepoint)) + "/" +
                            std::to_string(outline);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return *it->second;
    auto glyph = std::make_unique<Glyph>();
    TTF_Font* font = FontAt(face, pixelSize);
    SDL_Surface* rendered =
        font ? TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (s) {
        // The ink is where the coverage is: cut the picture to it.
        SDL_LockSurface(s);
        auto alphaAt = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + x * 4 + 3];
        };
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            std::vector<std::uint8_t> mask(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    mask[static_cast<size_t>(y) * w + x] = alphaAt(x0 + x, y0 + y);
            int ow = w, oh = h;
            if (outline > 0) mask = Dilate(mask, w, h, outline, ow, oh);
            std::vector<std::uint32_t> pixels(mask.size());
            for (size_t i = 0; i < mask.size(); ++i) {
                const std::uint32_t a = mask[i];
                pixels[i] = a | (a << 8) | (a << 16) | (a << 24);
            }
            glyph->bitmap = Bitmap(ow, oh, std::move(pixels));
            glyph->inkLeft = outline;
            glyph->inkTop = outline;
            glyph->inkWidth = w;
            glyph->inkHeight = h;
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return *glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine
