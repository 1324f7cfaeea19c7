#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontFace;

// Glyph pictures for labels: each glyph of a face rendered once per pixel size (and outline
// width), cut to its ink. The text layer places glyphs by the ink boxes of its fixed-size
// metrics; the renderer stretches these pictures over those boxes, so drawn and laid-out text
// agree at every size. White with coverage in alpha, premultiplied; an outline glyph is the
// glyph grown by `outline` pixels on every side.
class GlyphCache {
  public:
    struct Glyph {
        Bitmap bitmap;  // empty for a glyph without ink
        // The ink box inside the picture, in its pixels, before any outline growth.
        int inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;
    };

    GlyphCache() = default;
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Pixel sizes are kept to [MIN_SIZE, MAX_SIZE] (larger glyphs are scaled up) and, above 24,
    // to steps of about 4%; the picture is stretched over the laid-out box anyway.
    static constexpr int MIN_SIZE = 4, MAX_SIZE = 320;
    static int Bucket(int pixelSize);
    // Past this many glyphs Trim empties the cache (a bound on memory; what is in use comes back).
    static constexpr size_t MAX_GLYPHS = 20000;
    // Between frames only: glyphs handed out before are gone afterwards.
    void Trim();

    const Glyph& Get(const FontFace& face, char32_t codepoint, int pixelSize, int outline);
    size_t size() const { return glyphs.size(); }
    void Clear();

  private:
    TTF_Font* FontAt(const FontFace& face, int pixelSize);

    std::unordered_map<std::string, TTF_Font*> fonts;
    std::unordered_map<std::string, std::unique_ptr<Glyph>> glyphs;
};

}  // namespace engine
