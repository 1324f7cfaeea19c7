#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
        long lastUsed = 0;  // the cache's frame count when it was last handed out
        size_t bytes = 0;   // of the picture and the smaller levels made of it (as of the last Trim)
    };

    // `maxBytes`: the pictures kept between frames (see Trim).
    explicit GlyphCache(size_t maxBytes = MAX_BYTES) : maxBytes(maxBytes) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Pixel sizes are kept to [MIN_SIZE, MAX_SIZE] (larger glyphs are scaled up) and, above 24,
    // to steps of about 4%, above COARSE_FROM of about 12%; the picture is stretched over the
    // laid-out box anyway.
    static constexpr int MIN_SIZE = 4, MAX_SIZE = 320, COARSE_FROM = 160;
    static int Bucket(int pixelSize);
    static const std::vector<int>& Buckets();  // every bucket, smallest first
    // Bounds on what is kept: past either, Trim lets go of the glyphs that the last frame did not
    // use, least recently used first, down to three quarters of the bound. Text that grows in
    // a tween leaves many sizes behind; the sizes on screen stay.
    static constexpr size_t MAX_GLYPHS = 20000;
    static constexpr size_t MAX_BYTES = size_t{40} << 20;
    // Between frames only: glyphs handed out before may be gone afterwards. Starts the next
    // frame's budget of new pictures.
    void Trim();
    // New picture pixels one frame may make while another size of the same glyph is there to
    // stand in (about 3 ms of work): past it, text that grows or shrinks in a tween is drawn
    // from the nearest size made before, stretched, and its own size comes on a later frame.
    // Text seen for the first time is always made at once.
    static constexpr long FRAME_BUDGET = 250000;
    // A glyph stood in on this many frames in a row is made on the next, budget or not: an
    // animation that spends every frame's budget would otherwise leave still text beside it
    // drawn from a far size for good.
    static constexpr int STAND_IN_FRAMES = 2;
    // A picture drawn on its own (a screenshot without a live frame) has no later frames to
    // spread its glyphs over: it takes none of the budget.
    void SetFrameBudget(long pixels) { budget = pixels; }

    // The outline in the picture's pixels for a label's outline width (a share of the size,
    // as the text layer gives it) at a drawn pixel size: taken from the size's bucket, so every
    // size of a bucket shares one picture and the outline scales with the text.
    static float OutlineFor(int pixelSize, float outlineWidth);
    // A coverage mask (w x h, one byte a pixel) grown by `r` pixels (padded to whole pixels)
    // on every side into ow x oh:
    // full within r of the ink, fading to none over the next pixel (less for ink partly
    // covering its pixel). Linear in the picture's size, whatever r.
    static std::vector<std::uint8_t> GrowOutline(const std::vector<std::uint8_t>& mask, int w, int h, float r,
                                                 int& ow, int& oh);

    // The picture of a glyph at a pixel size with an outline of `outline` pixels (OutlineFor).
    const Glyph& Get(const FontFace& face, char32_t codepoint, int pixelSize, float outline);
    // The same for a label's outline width (0: none), which may stand in another size's picture
    // once the frame's budget is spent.
    const Glyph& GetScaled(const FontFace& face, char32_t codepoint, int pixelSize, float outlineWidth);
    size_t size() const { return glyphs.size(); }
    long pixelsMadeThisFrame() const { return spent; }  // of new pictures, since the last Trim
    size_t bytes() const { return heldBytes; }
    // Counts the times pictures were let go: a new picture may then take an old one's address.
    long freedCount() const { return freed; }
    void Clear();

  private:
    // Faces are known by address: the game's faces live as long as the program. Every label's
    // every character looks its picture up each frame, so the key is made of numbers only.
    struct Key {
        const FontFace* face = nullptr;
        char32_t codepoint = 0;
        int bucket = 0;
        long outlineQuarters = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<const void*>()(k.face);
            for (const size_t v : {size_t(k.codepoint), size_t(k.bucket), size_t(k.outlineQuarters)})
                h = (h ^ v) * 0x100000001b3ull + (h >> 29);
            return h;
        }
    };
    TTF_Font* FontAt(const FontFace& face, int pixelSize);
    static Key KeyOf(const FontFace& face, char32_t codepoint, int bucket, float outline);
    // Whether the key may be drawn from another size this frame; counts the frames it was.
    bool StandIn(const Key& key);
    const Glyph& Make(const FontFace& face, char32_t codepoint, int bucket, float outline, const Key& key);

    const Glyph& Use(Glyph& g) {
        g.lastUsed = frame;
        return g;
    }

    size_t maxBytes;
    size_t heldBytes = 0;
    long frame = 0;
    long spent = 0;  // picture pixels made this frame
    long budget = FRAME_BUDGET;
    long freed = 0;

    // One open font a face, resized for each picture: a font opened per size holds a megabyte
    // or more of the face's tables (the CJK faces' most), and text that zooms passes many sizes.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::unordered_map<std::string, OpenFont> fonts;
    std::unordered_map<Key, std::unique_ptr<Glyph>, KeyHash> glyphs;
    // Glyphs stood in this frame (or the last): the frame they were last and on how many in a row.
    struct StoodIn {
        long lastFrame = 0;
        int frames = 0;
    };
    std::unordered_map<Key, StoodIn, KeyHash> standIns;
};

}  // namespace engine
