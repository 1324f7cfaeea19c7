#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Math.h"
#include "engine/render/GlyphCache.h"
#include "engine/text/FontAsset.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// The outline by its definition: each pixel takes the highest coverage within a disc of radius
// r, faded over the next pixel.
std::vector<std::uint8_t> DiscGrow(const std::vector<std::uint8_t>& src, int w, int h, int r) {
    const int ow = w + 2 * r, oh = h + 2 * r;
    std::vector<std::uint8_t> out(static_cast<size_t>(ow) * oh, 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            float best = 0;
            for (int sy = 0; sy < h; ++sy)
                for (int sx = 0; sx < w; ++sx) {
                    const float d = std::hypot(float(x - r - sx), float(y - r - sy));
                    best = std::max(best, src[static_cast<size_t>(sy) * w + sx] * Clamp01(r + 1 - d));
                }
            out[static_cast<size_t>(y) * ow + x] = static_cast<std::uint8_t>(std::min(255.0f, best + 0.5f));
        }
    return out;
}

struct Shape {
    const char* name;
    int w, h;
    std::vector<std::uint8_t> mask;
};

std::vector<Shape> BinaryShapes() {
    std::vector<Shape> shapes;
    shapes.push_back({"dot", 1, 1, {255}});
    Shape ell{"ell", 9, 7, std::vector<std::uint8_t>(63, 0)};
    for (int y = 0; y < 7; ++y) ell.mask[y * 9] = 255;
    for (int x = 0; x < 9; ++x) ell.mask[6 * 9 + x] = 255;
    shapes.push_back(ell);
    Shape noise{"noise", 13, 11, std::vector<std::uint8_t>(143, 0)};
    std::mt19937 rng(7);
    for (auto& c : noise.mask) c = rng() % 5 == 0 ? 255 : 0;
    shapes.push_back(noise);
    return shapes;
}

TEST(GlyphOutline, GrowsInkedPixelsByADiscAtEveryRadius) {
    for (const Shape& s : BinaryShapes())
        for (const int r : {1, 2, 5, 17}) {
            int ow = 0, oh = 0;
            const auto got = GlyphCache::GrowOutline(s.mask, s.w, s.h, r, ow, oh);
            ASSERT_EQ(ow, s.w + 2 * r);
            ASSERT_EQ(oh, s.h + 2 * r);
            const auto want = DiscGrow(s.mask, s.w, s.h, r);
            int worst = 0;
            for (size_t i = 0; i < want.size(); ++i) worst = std::max(worst, std::abs(got[i] - want[i]));
            EXPECT_LE(worst, 1) << s.name << " r=" << r;
        }
}

TEST(GlyphOutline, SoftInkGrowsFullWithinTheRadiusAndStopsBeyondIt) {
    // An anti-aliased disc: the grown picture is full wherever fully inked ink is within r and
    // empty farther than r + 1 from any ink, and never darker than the ink itself.
    const int w = 21, h = 21, r = 6;
    std::vector<std::uint8_t> mask(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[y * w + x] = static_cast<std::uint8_t>(255 * Clamp01(7.5f - std::hypot(x - 10.0f, y - 10.0f)));
    int ow = 0, oh = 0;
    const auto got = GlyphCache::GrowOutline(mask, w, h, r, ow, oh);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const float d = std::hypot(x - r - 10.0f, y - r - 10.0f);
            const int a = got[y * ow + x];
            if (d <= 7 + r - 1) {
                EXPECT_EQ(a, 255) << x << "," << y;
            }
            if (d >= 7.5f + r + 1.5f) {
                EXPECT_EQ(a, 0) << x << "," << y;
            }
            const int sx = x - r, sy = y - r;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                EXPECT_GE(a, mask[sy * w + sx]);
            }
        }
    int ow0 = 0, oh0 = 0;
    EXPECT_EQ(GlyphCache::GrowOutline({}, 0, 0, 3, ow0, oh0), std::vector<std::uint8_t>(36, 0));
}

// A label that grows in a tween keeps an outline of the same share of its size at every
// scale, and the sizes of a bucket share their pictures.
TEST_F(RenderTest, OutlinesScaleWithTheirLabel) {
    Colored("Back", 0, 0, W, H, Color(0.2f, 0.2f, 0.2f));
    GameObject* holder = Box("Holder", 0, 0, 400, 200);
    auto* label = Box("Block", 0, 0, 400, 200, holder)->AddComponent<Label>();
    label->SetFontSize(40);
    label->SetAlignment(TextAlignment::Center);
    label->SetText("■");
    label->SetOutlineWidth(0.4f);
    label->SetOutlineColor(Color::Black());
    const TextCharacter& bar = label->textInfo().characters.at(0);
    std::set<int> buckets;
    for (float scale = 1.0f; scale <= 3.0f; scale += 0.02f) {
        holder->transform()->SetLocalScale({scale, scale, 1});
        Draw();
        buckets.insert(GlyphCache::Bucket(static_cast<int>(std::lround(40 * scale))));
        // 0.4 x 0.25 of the size, in screen pixels.
        const float outline = 0.1f * 40 * scale;
        const float midX = (bar.bottomLeft.x + bar.topRight.x) / 2 * scale, top = bar.topRight.y * scale;
        SCOPED_TRACE(scale);
        ExpectColor(At(midX, (bar.bottomLeft.y + bar.topRight.y) / 2 * scale), Color::White());
        ExpectColor(At(midX, top + outline * 0.6f), Color::Black(), 0.05f);
        ExpectColor(At(midX, top + outline + 2.5f), Color(0.2f, 0.2f, 0.2f), 0.05f);
    }
    // One face and one outline picture per bucket.
    EXPECT_LE(renderer.glyphs().size(), 2 * buckets.size());
}

}  // namespace

namespace {

// Past its byte bound the cache lets go of what the last frame did not use, and keeps what it
// did (the same pictures, not made again).
TEST(GlyphCacheBound, TrimKeepsTheLastFramesGlyphsAndDropsIdleOnes) {
    const FontFace* face = Fonts::Default()->faces().at(0);
    GlyphCache cache(300 << 10);
    const std::u32string text = U"漢字山川田森林石花草木水火土金空雨雪風竹";
    std::vector<const GlyphCache::Glyph*> first;
    for (const char32_t c : text)
        first.push_back(&cache.Get(*face, c, 100, 0));
    ASSERT_GT(cache.bytes(), size_t{300} << 10);
    cache.Trim();  // everything was in use: all stays
    EXPECT_EQ(cache.size(), text.size());
    EXPECT_EQ(&cache.Get(*face, text[0], 100, 0), first[0]);
    EXPECT_EQ(&cache.Get(*face, text[1], 100, 0), first[1]);
    cache.Trim();
    EXPECT_LE(cache.bytes(), size_t{300} << 10);
    EXPECT_LT(cache.size(), text.size());
    EXPECT_EQ(&cache.Get(*face, text[0], 100, 0), first[0]);
    EXPECT_EQ(&cache.Get(*face, text[1], 100, 0), first[1]);
}

// Once a frame's budget is spent, a glyph is drawn from another size it has; still text beside
// an animation that spends every frame's budget still gets its own size after a few frames.
TEST(GlyphCacheBudget, StandInsGiveWayToTheirOwnSize) {
    const FontFace* face = Fonts::Default()->faces().at(0);
    GlyphCache cache;
    const int small = cache.Get(*face, U'か', 12, 0).bitmap.height();
    const int own = GlyphCache().Get(*face, U'か', 100, 0).bitmap.height();
    ASSERT_LT(small * 3, own);
    const std::u32string busy = U"漢字山川田森林石花草木水火土金空雨雪風竹米糸貝虫犬";
    size_t next = 0;
    std::vector<int> heights;
    for (int f = 0; f <= GlyphCache::STAND_IN_FRAMES; ++f) {
        // The animation's new pictures come first and spend the budget.
        for (int i = 0; i < 5; ++i) cache.Get(*face, busy.at(next++), 300, 0);
        heights.push_back(cache.GetScaled(*face, U'か', 100, 0).bitmap.height());
        EXPECT_EQ(cache.GetScaled(*face, U'か', 100, 0).bitmap.height(), heights.back()) << "frame " << f;
        cache.Trim();
    }
    for (int f = 0; f < GlyphCache::STAND_IN_FRAMES; ++f) EXPECT_EQ(heights[f], small) << "frame " << f;
    EXPECT_EQ(heights.back(), own);
}

// The cache draws every size from one open font a face: a picture made after other sizes (and
// other faces) came between is the one a fresh cache makes.
TEST(GlyphCacheFonts, EachSizeDrawsTheSameWhateverCameBefore) {
    const FontFace* face = Fonts::Default()->faces().at(0);
    const FontFace* other = Fonts::Get(Fonts::KANJI_FONT)->faces().at(0);
    GlyphCache mixed;
    for (const int px : {40, 160, 12, 300})
        for (const FontFace* f : {face, other})
            mixed.Get(*f, U'森', px, px > 100 ? 3 : 0);
    for (const int px : {12, 40, 300}) {
        GlyphCache fresh;
        const GlyphCache::Glyph& a = mixed.Get(*face, U'森', px, 0);
        const GlyphCache::Glyph& b = fresh.Get(*face, U'森', px, 0);
        ASSERT_FALSE(a.bitmap.empty()) << px;
        EXPECT_EQ(a.bitmap.width(), b.bitmap.width()) << px;
        EXPECT_EQ(a.bitmap.height(), b.bitmap.height()) << px;
        EXPECT_TRUE(a.bitmap.level(0).pixels == b.bitmap.level(0).pixels) << px;
    }
}

}  // namespace
