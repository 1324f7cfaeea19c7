/*
 * Stores run-time pixels as four bytes each, row by row, converting colours on the way in and out.
 */
#include "engine/io/Texture.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height)
    : w(std::max(0, width)), h(std::max(0, height)), rgba(static_cast<size_t>(w) * h * 4, 0) {}

// Allocates no pixels, so SetPixel and GetPixel stop at their empty test.
Texture::Texture(std::string path, int width, int height)
    : resourcePath(std::move(path)), w(std::max(0, width)), h(std::max(0, height)) {}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h || rgba.empty()) return;
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++changes;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h || rgba.empty()) return Color::Clear();
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
