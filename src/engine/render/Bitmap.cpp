#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

namespace {
// Halves a level with a box filter (premultiplied, so transparent pixels do not darken edges).
Bitmap::Level Halve(const Bitmap::Level& src) {
    Bitmap::Level dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.pixels.resize(static_cast<size_t>(dst.width) * dst.height);
    for (int y = 0; y < dst.height; ++y) {
        for (int x = 0; x < dst.width; ++x) {
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy) {
                const int sy = std::min(y * 2 + dy, src.height - 1);
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(x * 2 + dx, src.width - 1);
                    const std::uint32_t p = src.pixels[static_cast<size_t>(sy) * src.width + sx];
                    r += p & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += (p >> 16) & 0xFF;
                    a += p >> 24;
                }
            }
            dst.pixels[static_cast<size_t>(y) * dst.width + x] =
                ((r + 2) / 4) | (((g + 2) / 4) << 8) | (((b + 2) / 4) << 16) | (((a + 2) / 4) << 24);
        }
    }
    return dst;
}
}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return;
    levels.push_back({width, height, std::move(pixels)});
    while (levels.back().width > 1 || levels.back().height > 1)
        levels.push_back(Halve(levels.back()));
}

Bitmap Bitmap::FromStraight(int width, int height, std::vector<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
        const unsigned a = p >> 24;
        if (a == 255) continue;
        auto m = [a](unsigned c) { return (c * a + 127) / 255; };
        p = m(p & 0xFF) | (m((p >> 8) & 0xFF) << 8) | (m((p >> 16) & 0xFF) << 16) | (a << 24);
    }
    return Bitmap(width, height, std::move(pixels));
}

const Bitmap& Bitmap::White() {
    static const Bitmap white(1, 1, {0xFFFFFFFFu});
    return white;
}

}  // namespace engine
