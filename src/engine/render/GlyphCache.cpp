#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/text/FontFace.h"

namespace engine {

std::vector<std::uint8_t> GlyphCache::GrowOutline(const std::vector<std::uint8_t>& mask, int w, int h,
                                                  float radius, int& ow, int& oh) {
    radius = std::max(radius, 0.0f);
    const int r = static_cast<int>(std::ceil(radius));
    ow = w + 2 * r;
    oh = h + 2 * r;
    const size_t n = static_cast<size_t>(ow) * oh;
    std::vector<std::uint8_t> out(n, 0);
    if (w <= 0 || h <= 0) return out;
    auto coverage = [&](int x, int y) -> std::uint8_t {  // in grown coordinates
        x -= r;
        y -= r;
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : mask[static_cast<size_t>(y) * w + x];
    };
    // Exact Euclidean distance to the nearest inked pixel, in two separable passes (columns,
    // then the lower envelope of parabolas along each row), keeping which pixel is nearest.
    constexpr int FAR = 1 << 28;
    std::vector<int> rowOf(n, -1);  // per pixel, the row of the nearest ink in its column
    for (int x = 0; x < ow; ++x) {
        int last = -1;
        for (int y = 0; y < oh; ++y) {
            if (coverage(x, y)) last = y;
            rowOf[static_cast<size_t>(y) * ow + x] = last;
        }
        last = -1;
        for (int y = oh - 1; y >= 0; --y) {
            if (coverage(x, y)) last = y;
            int& best = rowOf[static_cast<size_t>(y) * ow + x];
            if (last >= 0 && (best < 0 || last - y < y - best)) best = last;
        }
    }
    std::vector<int> f(ow), v(ow);
    std::vector<double> z(ow + 1);
    for (int y = 0; y < oh; ++y) {
        const int* rows = &rowOf[static_cast<size_t>(y) * ow];
        for (int x = 0; x < ow; ++x)
            f[x] = rows[x] < 0 ? FAR : (rows[x] - y) * (rows[x] - y);
        int k = -1;
        for (int q = 0; q < ow; ++q) {
            if (f[q] == FAR) continue;
            double s = 0;
            while (k >= 0) {
                const int p = v[k];
                s = (double(f[q]) + double(q) * q - (double(f[p]) + double(p) * p)) / (2.0 * (q - p));
                if (s > z[k]) break;
                --k;
            }
            ++k;
            v[k] = q;
            z[k] = k == 0 ? -1e30 : s;
            z[k + 1] = 1e30;
        }
        if (k < 0) continue;
        int j = 0;
        for (int x = 0; x < ow; ++x) {
            while (z[j + 1] < x)
                ++j;
            const int sx = v[j], sy = rows[sx];
            const float dist = std::sqrt(float((x - sx) * (x - sx) + (y - sy) * (y - sy)));
            // A fully covered pixel reaches r + 1 pixels out with a one-pixel soft edge, a
            // partly covered one proportionally less: the grown edge stays as smooth as the ink.
            const float a = Clamp01(radius + coverage(sx, sy) / 255.0f - dist);
            out[static_cast<size_t>(y) * ow + x] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
    }
    return out;
}

float GlyphCache::OutlineFor(int pixelSize, float outlineWidth) {
    if (outlineWidth <= 0) return 0;
    return std::max(1.0f, std::round(outlineWidth * 0.25f * Bucket(pixelSize) * 4) / 4);
}

const std::vector<int>& GlyphCache::Buckets() {
    static const std::vector<int> all = [] {
        std::vector<int> v;
        for (int px = MIN_SIZE; px <= MAX_SIZE; ++px)
            if (v.empty() || Bucket(px) != v.back()) v.push_back(Bucket(px));
        return v;
    }();
    return all;
}

int GlyphCache::Bucket(int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    if (pixelSize <= 24) return pixelSize;
    // Steps of about 4% above: a label that grows in a tween reuses a few sizes, and a glyph
    // stretched by 2% looks the same. Past COARSE_FROM pixels, steps of 12%: such text passes
    // by in a zoom, and each of its pictures costs a megabyte with its outline.
    static const int fine = static_cast<int>(std::floor(std::log(COARSE_FROM / 24.0) / std::log(1.04)));
    static const double coarseBase = 24.0 * std::pow(1.04, fine);
    const double steps = std::round(std::log(pixelSize / 24.0) / std::log(1.04));
    double size = 24.0 * std::pow(1.04, steps);
    if (size > COARSE_FROM)
        size = coarseBase * std::pow(1.12, std::round(std::log(pixelSize / coarseBase) / std::log(1.12)));
    return std::clamp(static_cast<int>(std::lround(size)), MIN_SIZE, MAX_SIZE);
}

GlyphCache::~GlyphCache() {
    Clear();
}

void GlyphCache::Trim() {
    // A picture's smaller levels come when it is first drawn small: they count from then on.
    heldBytes = 0;
    for (auto& [key, g] : glyphs)
        heldBytes += g->bytes = g->bitmap.bytes();
    if (heldBytes > maxBytes || glyphs.size() > MAX_GLYPHS) {
        std::vector<decltype(glyphs)::iterator> idle;
        for (auto it = glyphs.begin(); it != glyphs.end(); ++it)
            if (it->second->lastUsed < frame) idle.push_back(it);
        // Ties go by what the glyph is, not by where it sits in memory: every run lets go of
        // the same glyphs, so that runs at a fixed step draw the same frames.
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            const Key &ka = a->first, &kb = b->first;
            if (a->second->lastUsed != b->second->lastUsed) return a->second->lastUsed < b->second->lastUsed;
            if (ka.face != kb.face)
                return ka.face->path() < kb.face->path() ||
                       (ka.face->path() == kb.face->path() &&
                        ka.face->collectionIndex() < kb.face->collectionIndex());
            return std::tie(ka.codepoint, ka.bucket, ka.outlineQuarters) <
                   std::tie(kb.codepoint, kb.bucket, kb.outlineQuarters);
        });
        for (const auto& it : idle) {
            if (heldBytes <= maxBytes / 4 * 3 && glyphs.size() <= MAX_GLYPHS / 4 * 3) break;
            heldBytes -= it->second->bytes;
            glyphs.erase(it);
            ++freed;
        }
    }
    std::erase_if(standIns, [this](const auto& s) { return s.second.lastFrame < frame; });
    ++frame;
    spent = 0;
}

void GlyphCache::Clear() {
    glyphs.clear();
    ++freed;
    standIns.clear();
    heldBytes = 0;
    for (auto& [key, open] : fonts)
        if (open.font && TTF_WasInit()) TTF_CloseFont(open.font);
    fonts.clear();
}

TTF_Font* GlyphCache::FontAt(const FontFace& face, int pixelSize) {
    const std::string key = face.path().string() + "#" + std::to_string(face.collectionIndex());
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        TTF_Font* font = TTF_OpenFontIndex(face.path().c_str(), pixelSize, face.collectionIndex());
        if (!font)
            Log::Error("Font cannot be opened for drawing: " + face.path().string() + " (" + TTF_GetError() +
                       ")");
        else
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
        it = fonts.emplace(key, OpenFont{font, pixelSize}).first;
    }
    OpenFont& open = it->second;
    if (open.font && open.size != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            Log::Error("Font cannot be sized for drawing: " + face.path().string() + " (" + TTF_GetError() +
                       ")");
            return nullptr;
        }
        open.size = pixelSize;
    }
    return open.font;
}

GlyphCache::Key GlyphCache::KeyOf(const FontFace& face, char32_t codepoint, int bucket, float outline) {
    return Key{&face, codepoint, bucket, std::lround(outline * 4)};
}

const GlyphCache::Glyph& GlyphCache::Get(const FontFace& face, char32_t codepoint, int pixelSize,
                                         float outline) {
    pixelSize = Bucket(pixelSize);
    // Quarter pixels: finer steps would not show, and each step is a picture of its own.
    outline = std::clamp(std::round(outline * 4) / 4, 0.0f, static_cast<float>(pixelSize));
    const Key key = KeyOf(face, codepoint, pixelSize, outline);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return Use(*it->second);
    return Make(face, codepoint, pixelSize, outline, key);
}

const GlyphCache::Glyph& GlyphCache::GetScaled(const FontFace& face, char32_t codepoint, int pixelSize,
                                               float outlineWidth) {
    const int bucket = Bucket(pixelSize);
    const float outline = OutlineFor(bucket, outlineWidth);
    const Key key = KeyOf(face, codepoint, bucket, outline);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return Use(*it->second);
    if (spent >= budget && StandIn(key)) {
        // The nearest bucket made before, smaller or larger, with the outline of its own size.
        const std::vector<int>& all = Buckets();
        const auto at = std::lower_bound(all.begin(), all.end(), bucket) - all.begin();
        for (std::ptrdiff_t step = 1; step < static_cast<std::ptrdiff_t>(all.size()); ++step)
            for (const std::ptrdiff_t i : {at - step, at + step}) {
                if (i < 0 || i >= static_cast<std::ptrdiff_t>(all.size())) continue;
                const int b = all[static_cast<size_t>(i)];
                auto near = glyphs.find(KeyOf(face, codepoint, b, OutlineFor(b, outlineWidth)));
                if (near != glyphs.end()) return Use(*near->second);
            }
    }
    if (!standIns.empty()) standIns.erase(key);
    return Make(face, codepoint, bucket, outline, key);
}

bool GlyphCache::StandIn(const Key& key) {
    StoodIn& s = standIns[key];
    if (s.lastFrame != frame || s.frames == 0) {
        s.frames = s.lastFrame == frame - 1 ? s.frames + 1 : 1;
        s.lastFrame = frame;
    }
    return s.frames <= STAND_IN_FRAMES;
}

const GlyphCache::Glyph& GlyphCache::Make(const FontFace& face, char32_t codepoint, int pixelSize,
                                          float outline, const Key& key) {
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
            if (outline > 0) mask = GrowOutline(mask, w, h, outline, ow, oh);
            std::vector<std::uint32_t> pixels(mask.size());
            for (size_t i = 0; i < mask.size(); ++i) {
                const std::uint32_t a = mask[i];
                pixels[i] = a | (a << 8) | (a << 16) | (a << 24);
            }
            glyph->bitmap = Bitmap(ow, oh, std::move(pixels));
            spent += static_cast<long>(ow) * oh + static_cast<long>(s->w) * s->h;
            glyph->inkLeft = (ow - w) / 2;
            glyph->inkTop = (oh - h) / 2;
            glyph->inkWidth = w;
            glyph->inkHeight = h;
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    glyph->bytes = glyph->bitmap.bytes();
    heldBytes += glyph->bytes;
    return Use(*glyphs.emplace(key, std::move(glyph)).first->second);
}

}  // namespace engine
