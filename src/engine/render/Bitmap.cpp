#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

namespace {
// Halves a level with a box filter (premultiplied, so transparent pixels do not darken edges).
// A side of one pixel stays one and takes that pixel twice.
Bitmap::Level Halve(const Bitmap::Level& src) {
    Bitmap::Level dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.pixels.resize(static_cast<size_t>(dst.width) * dst.height);
    const size_t right = src.width > 1 ? 1 : 0;  // to the second pixel of a pair
    // Two channels at a time in 16-bit lanes: four bytes and the rounding fit in one lane.
    constexpr std::uint32_t LANES = 0x00FF00FF, HALF = 0x00020002;
    for (int y = 0; y < dst.height; ++y) {
        const std::uint32_t* top = &src.pixels[static_cast<size_t>(y) * 2 * src.width];
        const std::uint32_t* bottom = src.height > 1 ? top + src.width : top;
        std::uint32_t* out = &dst.pixels[static_cast<size_t>(y) * dst.width];
        for (int x = 0; x < dst.width; ++x) {
            const size_t at = static_cast<size_t>(x) * 2;
            const std::uint32_t p0 = top[at], p1 = top[at + right], p2 = bottom[at], p3 = bottom[at + right];
            const std::uint32_t even = (p0 & LANES) + (p1 & LANES) + (p2 & LANES) + (p3 & LANES);
            const std::uint32_t odd =
                ((p0 >> 8) & LANES) + ((p1 >> 8) & LANES) + ((p2 >> 8) & LANES) + ((p3 >> 8) & LANES);
            out[x] = (((even + HALF) >> 2) & LANES) | ((((odd + HALF) >> 2) & LANES) << 8);
        }
    }
    return dst;
}
}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return;
    levels.push_back({width, height, std::move(pixels)});
    count = 1;
    for (int w = width, h = height; w > 1 || h > 1; ++count)
        w = std::max(1, w / 2), h = std::max(1, h / 2);
    levels.reserve(static_cast<size_t>(count));  // a level once handed out stays where it is
}

const Bitmap::Level& Bitmap::level(int i) const {
    while (static_cast<int>(levels.size()) <= i && static_cast<int>(levels.size()) < count)
        levels.push_back(Halve(levels.back()));
    return levels[static_cast<size_t>(i)];
}

size_t Bitmap::bytes() const {
    size_t n = 0;
    for (const Level& l : levels)
        n += l.pixels.size() * sizeof(std::uint32_t);
    return n;
}

Bitmap Bitmap::FromStraight(int width, int height, std::vector<std::uint32_t> pixels) {
    // Each colour byte c becomes round(c * a / 255), two at a time in 16-bit lanes, with
    // x + (x >> 8) >> 8 for the division (exact over all bytes). Opaque pixels come out
    // unchanged; no branch for them keeps the loop vectorisable.
    constexpr std::uint32_t LANES = 0x00FF00FF, HALF = 0x00800080;
    auto times = [](std::uint32_t twoBytes, std::uint32_t a) {
        const std::uint32_t x = twoBytes * a + HALF;
        return ((x + ((x >> 8) & LANES)) >> 8) & LANES;
    };
    for (std::uint32_t& p : pixels) {
        const std::uint32_t a = p >> 24;
        p = times(p & LANES, a) | ((times((p >> 8) & LANES, a) << 8) & 0x0000FF00u) | (p & 0xFF000000u);
    }
    return Bitmap(width, height, std::move(pixels));
}

const Bitmap& Bitmap::White() {
    static const Bitmap white(1, 1, {0xFFFFFFFFu});
    return white;
}

}  // namespace engine
