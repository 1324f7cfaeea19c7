/*
 * Fills parallelograms of solid colour or picture into a band of a target's rows and columns,
 * blending premultiplied colour over what is there. For a quad it inverts the edge vectors, so
 * that s and t run linearly along a row, cuts the row to the pixels where both are in range, and
 * then takes one of three paths: solid colour, picture under one colour, or the general per-pixel
 * path for gradients, radial fills and masks. Callers may split a target into bands or tiles, so a
 * pixel's value must not depend on where the drawn part begins. It works on integers scaled to
 * 256, with an SSE2 and a plain version of the picture path. The smaller levels of a bitmap have
 * to be prepared before threads draw from it.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The part of one row that a quad covers. Draw starts it at practically the whole line and narrows
// it by one condition after another; lo >= hi means nothing is left.
struct Span {
    float lo, hi;  // continuous x, half-open
};

// Narrows `span` to the x where p = base + slope * x lies in [0, 1).
void Narrow(Span& span, float base, float slope) {
    // With no slope p is the same along the whole row, so the row is kept whole or emptied.
    if (slope == 0) {
        if (!(base >= 0 && base < 1)) span.hi = span.lo;
        return;
    }
    // The x where p crosses 0 and 1, swapped when p falls with x. With base -0.5 and slope 0.25
    // the crossings are 2 and 6.
    float a = (0 - base) / slope, b = (1 - base) / slope;
    if (a > b) std::swap(a, b);
    span.lo = std::max(span.lo, a);
    span.hi = std::min(span.hi, b);
}

// A pixel's four bytes in 16-bit lanes, for arithmetic on all channels at once.
constexpr std::uint64_t LANES = 0x00FF00FF00FF00FFull;
// Byte i moves to bits 16 * i, which leaves eight free bits above it: a channel times a weight up
// to 256 is at most 65280 and does not carry into its neighbour.
inline std::uint64_t Expand(std::uint32_t p) {
    const std::uint64_t v = p;
    return (v & 0xFF) | ((v & 0xFF00) << 8) | ((v & 0xFF0000) << 16) | ((v & 0xFF000000) << 24);
}
// The way back from Expand. Lanes above 255 saturate, so a blend that comes out slightly too large
// does not spill into the next channel.
inline std::uint32_t Pack(std::uint64_t v) {
    auto lane = [&](int i) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>((v >> (16 * i)) & 0xFFFF, 255));
    };
    return lane(0) | (lane(1) << 8) | (lane(2) << 16) | (lane(3) << 24);
}

// Source-over with r, g and b already multiplied by a. The division by 255 is rounded, so an
// opaque pixel stays opaque: 255 under a = 128 gives 128 + (255 * 127 + 127) / 255 = 255.
inline std::uint32_t Blend(std::uint32_t dst, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a >= 255) return r | (g << 8) | (b << 16) | 0xFF000000u;
    const unsigned k = 255 - a;
    auto ch = [k](unsigned d, unsigned s) { return std::min(255u, s + (d * k + 127) / 255); };
    return ch(dst & 0xFF, r) | (ch((dst >> 8) & 0xFF, g) << 8) | (ch((dst >> 16) & 0xFF, b) << 16) |
           (ch(dst >> 24, a) << 24);
}

// Bilinear sample of a premultiplied level at texel coordinates (pixel centres at +0.5).
inline void Sample(const Bitmap::Level& l, float tx, float ty, unsigned out[4]) {
    // Texel centres lie at half coordinates, so position 2.0 becomes 1.5: half of texel 1 and half
    // of texel 2.
    tx -= 0.5f;
    ty -= 0.5f;
    const float fx0 = std::floor(tx), fy0 = std::floor(ty);
    const unsigned fx = static_cast<unsigned>((tx - fx0) * 256.0f),
                   fy = static_cast<unsigned>((ty - fy0) * 256.0f);
    int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    int x1 = x0 + 1, y1 = y0 + 1;
    // Both neighbours are clamped after x1 is taken from the unclamped x0. At tx = 0.25, x0 is -1
    // and x1 is 0; both become 0, so the edge texel is held instead of being mixed with texel 1.
    x0 = std::clamp(x0, 0, l.width - 1);
    x1 = std::clamp(x1, 0, l.width - 1);
    y0 = std::clamp(y0, 0, l.height - 1);
    y1 = std::clamp(y1, 0, l.height - 1);
    const std::uint32_t* r0 = l.pixels.data() + static_cast<size_t>(y0) * l.width;
    const std::uint32_t* r1 = l.pixels.data() + static_cast<size_t>(y1) * l.width;
    const std::uint32_t p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
    // The four weights sum to 65536, so the shift by 16 below brings the sum back to a byte, and
    // the added 32768 rounds it.
    const unsigned w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    for (int c = 0; c < 4; ++c) {
        const int sh = c * 8;
        out[c] = (((p00 >> sh) & 0xFF) * w00 + ((p10 >> sh) & 0xFF) * w10 + ((p01 >> sh) & 0xFF) * w01 +
                  ((p11 >> sh) & 0xFF) * w11 + 32768) >>
                 16;
    }
}

// Mixes along s on both t edges first, then along t between the two results. The colours are still
// straight here; Factors premultiplies afterwards.
inline Color Mix(const Quad& q, float s, float t) {
    const Color bottom = q.c00 + (q.c10 - q.c00) * s;
    const Color top = q.c01 + (q.c11 - q.c01) * s;
    return bottom + (top - bottom) * t;
}

// Colour as premultiplied factors of 256.
inline void Factors(Color c, unsigned f[4]) {
    // One is 256 rather than 255, so that applying a factor is a multiply and a shift by 8. Colour
    // (1, 0.5, 0, 0.5) gives 128, 64, 0, 128.
    const float a = Clamp01(c.a);
    f[0] = static_cast<unsigned>(Clamp01(c.r) * a * 256.0f + 0.5f);
    f[1] = static_cast<unsigned>(Clamp01(c.g) * a * 256.0f + 0.5f);
    f[2] = static_cast<unsigned>(Clamp01(c.b) * a * 256.0f + 0.5f);
    f[3] = static_cast<unsigned>(a * 256.0f + 0.5f);
}

#ifdef __SSE2__
// `n` pixels under one premultiplied texel times the colour factors (none: white), blended
// as the per-pixel path blends each.
void FillRun(std::uint32_t* out, int n, std::uint32_t texel, const unsigned* colour) {
    const __m128i zero = _mm_setzero_si128();
    // The texel's channels sit in the low four 16-bit lanes, alpha in lane 3. A channel times a
    // factor is at most 255 * 256, which still fits a lane as an unsigned number.
    __m128i px = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel)), zero);
    if (colour)
        px = _mm_srli_epi16(
            _mm_mullo_epi16(px, _mm_setr_epi16(static_cast<short>(colour[0]), static_cast<short>(colour[1]),
                                               static_cast<short>(colour[2]), static_cast<short>(colour[3]), 0,
                                               0, 0, 0)),
            8);
    const unsigned al = static_cast<unsigned>(_mm_extract_epi16(px, 3));
    if (al == 0) return;
    // An opaque result needs nothing of the old pixels, so the run is filled without reading them.
    if (al >= 255) {
        std::fill(out, out + n, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(px, zero))));
        return;
    }
    // The weight of the old pixel out of 256; the last term takes one off from alpha 128 up, so
    // that 255 would give 0. Alpha 100 keeps 156, alpha 200 keeps 55.
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - al - (al >> 7)));
    const __m128i src = _mm_unpacklo_epi64(px, px);
    int i = 0;
    // Four pixels a turn, two in each half-register. The loop after it finishes the last zero to
    // three with the same arithmetic, so a pixel does not depend on its place in the run.
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = _mm_add_epi16(src, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8));
        const __m128i hi = _mm_add_epi16(src, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out[i])), zero);
        out[i] = static_cast<std::uint32_t>(
            _mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(px, _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8)), zero)));
    }
}
#endif

// Turns the point's place around the centre into an angle from radialStart and keeps it when it
// lies within the filled share of a turn. With start 0, amount 0.25 and clockwise, the kept
// quarter runs from the middle of the t = 0 edge to the middle of the s = 0 edge.
bool InRadial(const Quad& q, float s, float t) {
    if (q.radialAmount >= 1) return true;
    if (q.radialAmount <= 0) return false;
    // Angle from the start direction, growing in the fill's direction.
    const float x = s - 0.5f, y = t - 0.5f;
    float angle = std::atan2(q.radialClockwise ? -x : x, -y) - q.radialStart;
    const float turn = 2 * PI;
    // fmod keeps the sign of its input, so negative angles are brought up into [0, turn) before
    // the comparison.
    angle = std::fmod(angle, turn);
    if (angle < 0) angle += turn;
    return angle < q.radialAmount * turn;
}

}  // namespace

// Level 0 serves up to 1.5 texels a pixel, and every doubling beyond that goes one level further:
// 2 gives level 1, 3 gives level 2, 6 gives level 3, held to the last level there is.
int Raster::LevelFor(const Bitmap& bitmap, float texelsPerPixel) {
    if (texelsPerPixel <= 1.5f || bitmap.levelCount() <= 1) return 0;
    const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel / 1.5f))) + 1;
    return std::clamp(level, 0, bitmap.levelCount() - 1);
}

void Raster::Draw(const std::vector<Quad>& quads, RenderTexture& target, int rowBegin, int rowEnd) {
    for (const Quad& q : quads)
        Draw(q, target, rowBegin, rowEnd);
}

// Draws the part of one quad inside the given rows and columns. The limits are held to the target,
// so callers may pass more than it has.
void Raster::Draw(const Quad& q, RenderTexture& target, int rowBegin, int rowEnd, int colBegin, int colEnd) {
    // Twice the area of the triangle between the edges, signed. A quad squashed to a line has no
    // inverse and no pixels.
    const float det = q.edgeS.x * q.edgeT.y - q.edgeS.y * q.edgeT.x;
    if (std::fabs(det) < 1e-6f) return;
    // The inverse of the edge matrix: for an offset (dx, dy) from the origin, s = a * dx + b * dy
    // and t = c * dx + d * dy.
    const float a = q.edgeT.y / det, b = -q.edgeT.x / det;
    const float c = -q.edgeS.y / det, d = q.edgeS.x / det;

    const Vector2 p[4] = {q.origin, q.origin + q.edgeS, q.origin + q.edgeT, q.origin + q.edgeS + q.edgeT};
    float minY = p[0].y, maxY = p[0].y, minX = p[0].x, maxX = p[0].x;
    for (const Vector2& v : p) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    const int width = target.width();
    int y0 = std::max({rowBegin, 0, static_cast<int>(std::floor(minY))});
    // The row bounds are loose by up to a row or two; the exact test is the span worked out for
    // each row.
    int y1 = std::min({rowEnd, target.height(), static_cast<int>(std::ceil(maxY)) + 1});
    if (q.clip) {
        // Rows and columns whose pixel centres lie inside the clip.
        y0 = std::max(y0, static_cast<int>(std::ceil(q.clipY0 - 0.5f)));
        // The same rounding at both ends makes the clip half-open: an edge at 10.5 lets row 10 in
        // as the first row and keeps it out as the last, so two clips that meet there do not both
        // draw it.
        y1 = std::min(y1, static_cast<int>(std::ceil(q.clipY1 - 0.5f)));
    }
    if (y0 >= y1 || maxX < 0 || minX > width) return;

    // A missing or empty bitmap is replaced by the white one, and `plain` recognises it by address
    // to skip sampling.
    const Bitmap& bitmap = q.bitmap && !q.bitmap->empty() ? *q.bitmap : Bitmap::White();
    const Bitmap::Level& level = bitmap.level(std::clamp(q.level, 0, bitmap.levelCount() - 1));
    const bool plain = &bitmap == &Bitmap::White();
    // Texture coordinates in texels of the chosen level. du or dv is negative when a quad shows
    // its picture mirrored or flipped.
    const float du = (q.u1 - q.u0) * level.width, dv = (q.v1 - q.v0) * level.height;
    const float bu = q.u0 * level.width, bv = q.v0 * level.height;

    unsigned flat[4];
    Factors(q.c00, flat);
    if (flat[3] == 0) {
        // Nothing of a quad without opacity shows (a gradient's mix of such corners neither).
        if (!q.gradient) return;
        // The first corner alone does not decide for a gradient: the quad is dropped only when the
        // other three round to no opacity as well.
        unsigned f[4];
        bool none = true;
        for (const Color& c : {q.c10, q.c01, q.c11}) {
            Factors(c, f);
            none = none && f[3] == 0;
        }
        if (none) return;
    }

    for (int y = y0; y < y1; ++y) {
        const float dy = y + 0.5f - q.origin.y;
        // s and t along the row: s = sRow + a * px, with px the pixel centre's x - origin.x.
        const float sRow = b * dy, tRow = d * dy;
        // s, t and, for a triangle, s + t are linear in x, so each condition cuts the row to one
        // interval. The bases passed are the values at x = 0 of the target.
        Span span{-1e30f, 1e30f};
        Narrow(span, sRow + a * (-q.origin.x), a);
        Narrow(span, tRow + c * (-q.origin.x), c);
        if (q.triangle) Narrow(span, sRow + tRow + (a + c) * (-q.origin.x), a + c);
        if (q.clip) {
            span.lo = std::max(span.lo, q.clipX0);
            span.hi = std::min(span.hi, q.clipX1);
        }
        if (!(span.hi > span.lo)) continue;
        // Pixels whose centres lie in the half-open span. A span of 2.3 to 5.5 gives xs = 2 and xe
        // = 5: centre 2.5 is inside, centre 5.5 is not.
        const int xs = std::max(0, static_cast<int>(std::ceil(span.lo - 0.5f)));
        const int xe = std::min(width, static_cast<int>(std::ceil(span.hi - 0.5f)));
        // The columns written; every pixel is worked out from the span's start as a whole
        // row would be, so a part of a row comes out as in the whole.
        const int xw0 = std::max(xs, colBegin), xw1 = std::min(xe, colEnd);
        if (xw0 >= xw1) continue;
        std::uint32_t* row = target.Row(y);
        // Taken at the whole row's first pixel xs, not at the first written one, so that a tile
        // starts from the same numbers as its neighbours.
        float s = sRow + a * (xs + 0.5f - q.origin.x);
        float t = tRow + c * (xs + 0.5f - q.origin.x);

        if (plain && !q.gradient && !q.radial && !q.mask) {
            // White's 255 times the factors. The result is 255 only for a full factor of 256; a
            // factor of 255 already gives 254 and goes through the blend.
            const unsigned r = std::min(255u, (255 * flat[0]) >> 8), g = std::min(255u, (255 * flat[1]) >> 8);
            const unsigned bl = std::min(255u, (255 * flat[2]) >> 8),
                           al = std::min(255u, (255 * flat[3]) >> 8);
            if (al == 0) continue;
            if (al == 255) {
                std::fill(row + xw0, row + xw1, r | (g << 8) | (bl << 16) | 0xFF000000u);
                continue;
            }
            // All four channels are blended in one 64-bit multiply. The mask then drops the low
            // bits that the shift brought down from the lane above.
            const std::uint64_t src = Expand(r | (g << 8) | (bl << 16) | (al << 24));
            const std::uint64_t keep = 256 - al - (al >> 7);
            for (int x = xw0; x < xw1; ++x)
                row[x] = Pack(src + (((Expand(row[x]) * keep) >> 8) & LANES));
            continue;
        }
        if (!plain && !q.gradient && !q.radial && !q.mask) {
            // Texels in 16.16 fixed point, pixel centres at +0.5.
            const float fx0 = bu + du * s - 0.5f, fy0 = bv + dv * t - 0.5f;
            // Rounds down also below zero, so a place left of the first texel gets cell -1 with a
            // positive fraction, which the clamping below needs.
            const auto fix = [](float v) { return static_cast<std::int64_t>(std::floor(v * 65536.0f)); };
            std::int64_t tx = fix(fx0), ty = fix(fy0);
            const std::int64_t dtx = fix(du * a), dty = fix(dv * c);
            tx += dtx * (xw0 - xs);  // exact: fixed point steps
            ty += dty * (xw0 - xs);
            // From here maxX and maxY are the last column and row of the level; they hide the
            // target bounds of the same names above.
            const int maxX = level.width - 1, maxY = level.height - 1;
            const std::uint32_t* texels = level.pixels.data();
            // Full factors would leave the texels as they are, so the colour step can be left out.
            const bool white = flat[0] >= 256 && flat[1] >= 256 && flat[2] >= 256 && flat[3] >= 256;
#ifdef __SSE2__
            const __m128i zero = _mm_setzero_si128();
            const __m128i colour =
                _mm_setr_epi16(static_cast<short>(flat[0]), static_cast<short>(flat[1]),
                               static_cast<short>(flat[2]), static_cast<short>(flat[3]), 0, 0, 0, 0);
            // A picture drawn larger than its size along the row: pixels come in runs under
            // one cell of four texels; a cell of one texel value gives one colour for its run.
            const bool cells = dty == 0 && dtx > 0 && dtx <= 3 * 65536 / 4;
            // Runs need a step of zero down the picture, so that the same two texel rows serve the
            // whole run, and a positive one of at most 0.75 texel across. Mirrored, turned or
            // shrunk pictures go pixel by pixel.
            for (int x = xw0; x < xw1; ++x, tx += dtx, ty += dty) {
                const int ix = static_cast<int>(tx >> 16), iy = static_cast<int>(ty >> 16);
                const short fx = static_cast<short>((tx >> 8) & 0xFF),
                            fy = static_cast<short>((ty >> 8) & 0xFF);
                const int x0 = std::clamp(ix, 0, maxX), x1 = std::clamp(ix + 1, 0, maxX);
                const std::uint32_t* r0 = texels + static_cast<size_t>(std::clamp(iy, 0, maxY)) * level.width;
                const std::uint32_t* r1 =
                    texels + static_cast<size_t>(std::clamp(iy + 1, 0, maxY)) * level.width;
                const std::uint32_t p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
                if (cells && p00 == p10 && p00 == p01 && p00 == p11) {
                    const std::int64_t next = (static_cast<std::int64_t>(ix) + 1) << 16;
                    // The pixels left before the next cell, rounded up and cut to the columns
                    // drawn. With a step of 16384 and tx at 73728, 57344 remain to 131072, which
                    // makes 4 pixels.
                    const int run = static_cast<int>(std::min<std::int64_t>((next - tx + dtx - 1) / dtx, xw1 - x));
                    // Equal texels blend to themselves exactly, as the per-pixel path gives.
                    if ((p00 >> 24) != 0) FillRun(row + x, run, p00, white ? nullptr : flat);
                    // The loop header makes the last step of the run, hence run - 1 here.
                    // Transparent runs are jumped over in the same way.
                    x += run - 1;
                    tx += dtx * (run - 1);
                    continue;
                }
                if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // nothing there to draw
                // Across: each row's two texels weighted and summed, then the two rows.
                const __m128i wx = _mm_setr_epi16(256 - fx, 256 - fx, 256 - fx, 256 - fx, fx, fx, fx, fx);
                // The left texel fills the low four lanes and the right one the high four. As
                // their weights sum to 256, adding the halves stays within 16 bits.
                const __m128i a0 = _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p00)),
                                                         _mm_cvtsi32_si128(static_cast<int>(p10))),
                                      zero),
                    wx);
                const __m128i a1 = _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p01)),
                                                         _mm_cvtsi32_si128(static_cast<int>(p11))),
                                      zero),
                    wx);
                const __m128i top = _mm_srli_epi16(_mm_add_epi16(a0, _mm_srli_si128(a0, 8)), 8);
                const __m128i bottom = _mm_srli_epi16(_mm_add_epi16(a1, _mm_srli_si128(a1, 8)), 8);
                const __m128i wy = _mm_setr_epi16(256 - fy, 256 - fy, 256 - fy, 256 - fy, fy, fy, fy, fy);
                const __m128i m = _mm_mullo_epi16(_mm_unpacklo_epi64(top, bottom), wy);
                __m128i px = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
                if (!white) px = _mm_srli_epi16(_mm_mullo_epi16(px, colour), 8);
                const unsigned al = static_cast<unsigned>(_mm_extract_epi16(px, 3));
                if (al == 0) continue;
                // An opaque pixel is stored as it is; otherwise the old pixel's share is added,
                // with the same weight as in FillRun.
                if (al < 255) {
                    const short keep = static_cast<short>(256 - al - (al >> 7));
                    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero);
                    px = _mm_add_epi16(px, _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_set1_epi16(keep)), 8));
                }
                row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(px, zero)));
            }
#else
            // Equal factors, as a white tint with some transparency has, allow one multiply for
            // all four lanes instead of one for each channel.
            const bool grey = flat[0] == flat[3] && flat[1] == flat[3] && flat[2] == flat[3];
            for (int x = xw0; x < xw1; ++x, tx += dtx, ty += dty) {
                const int ix = static_cast<int>(tx >> 16), iy = static_cast<int>(ty >> 16);
                const unsigned fx = static_cast<unsigned>(tx >> 8) & 0xFF,
                               fy = static_cast<unsigned>(ty >> 8) & 0xFF;
                const int x0 = std::clamp(ix, 0, maxX), x1 = std::clamp(ix + 1, 0, maxX);
                const std::uint32_t* r0 = texels + static_cast<size_t>(std::clamp(iy, 0, maxY)) * level.width;
                const std::uint32_t* r1 =
                    texels + static_cast<size_t>(std::clamp(iy + 1, 0, maxY)) * level.width;
                const std::uint64_t top = ((Expand(r0[x0]) * (256 - fx) + Expand(r0[x1]) * fx) >> 8) & LANES;
                const std::uint64_t bottom =
                    ((Expand(r1[x0]) * (256 - fx) + Expand(r1[x1]) * fx) >> 8) & LANES;
                std::uint64_t px = ((top * (256 - fy) + bottom * fy) >> 8) & LANES;
                if (!white) {
                    if (grey) {
                        px = ((px * flat[3]) >> 8) & LANES;
                    } else {
                        px = ((px & 0xFFFF) * flat[0] >> 8) | ((((px >> 16) & 0xFFFF) * flat[1] >> 8) << 16) |
                             ((((px >> 32) & 0xFFFF) * flat[2] >> 8) << 32) |
                             ((((px >> 48) & 0xFFFF) * flat[3] >> 8) << 48);
                    }
                }
                const unsigned al = static_cast<unsigned>(px >> 48);
                if (al == 0) continue;
                if (al >= 255) {
                    row[x] = Pack(px);
                    continue;
                }
                const std::uint64_t keep = 256 - al - (al >> 7);
                row[x] = Pack(px + (((Expand(row[x]) * keep) >> 8) & LANES));
            }
#endif
            continue;
        }
        // Starts at xs and steps without drawing up to xw0: s and t are sums of floats, and
        // starting further along could round differently from one tile to the next.
        for (int x = xs; x < xw1; ++x, s += a, t += c) {
            if (x < xw0) continue;
            // The running sums may drift a little past the quad's ends.
            const float cs = Clamp01(s), ct = Clamp01(t);
            if (q.radial && !InRadial(q, cs, ct)) continue;
            unsigned tex[4] = {255, 255, 255, 255};
            if (!plain) Sample(level, bu + du * cs, bv + dv * ct, tex);
            unsigned f[4];
            if (q.gradient)
                Factors(Mix(q, cs, ct), f);
            else
                f[0] = flat[0], f[1] = flat[1], f[2] = flat[2], f[3] = flat[3];
            if (q.mask) {
                // The mask's nearest texel of level 0 is taken, and only its alpha counts. The
                // level must not be empty; AddLabel drops empty textures before they get here.
                const Bitmap::Level& ml = q.mask->level(0);
                // Repeats the mask: 1.25 becomes 0.25 and -0.25 becomes 0.75. A tiny negative
                // value can round to exactly 1, which the min below holds to the last texel.
                auto wrap = [](float v) { return v - std::floor(v); };
                const int mx = std::min(ml.width - 1, static_cast<int>(wrap(q.mu0 + q.mdu * cs) * ml.width));
                const int my =
                    std::min(ml.height - 1, static_cast<int>(wrap(q.mv0 + q.mdv * ct) * ml.height));
                const unsigned m = ml.pixels[static_cast<size_t>(my) * ml.width + mx] >> 24;
                // The texel is premultiplied, so colour and alpha are scaled together.
                for (unsigned& v : tex)
                    v = (v * m + 127) / 255;
            }
            const unsigned al = (tex[3] * f[3]) >> 8;
            if (al == 0) continue;
            row[x] = Blend(row[x], std::min(255u, (tex[0] * f[0]) >> 8), std::min(255u, (tex[1] * f[1]) >> 8),
                           std::min(255u, (tex[2] * f[2]) >> 8), al);
        }
    }
}

}  // namespace engine
