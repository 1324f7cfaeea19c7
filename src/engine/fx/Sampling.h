#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/fx/RenderTexture.h"

namespace engine {

// The pixel nearest to (x, y) in pixels of the picture (top-left origin), clamped to its edges.
inline std::uint32_t SampleNearest(const RenderTexture& t, float x, float y) {
    const int ix = std::clamp(static_cast<int>(x), 0, t.width() - 1);
    const int iy = std::clamp(static_cast<int>(y), 0, t.height() - 1);
    return t.Row(iy)[ix];
}

// A point in fractions of the screen (0..1, y up) in pixels of the picture (top-left origin),
// by the picture's placement on the screen.
inline void ScreenFractionToPixel(const RenderTexture& t, float fx, float fy, float& px, float& py) {
    px = fx * t.screenWidth() - t.placeX();
    py = (1 - fy) * t.screenHeight() - t.placeY();
}

// Fills `destination` (its whole size) from a picture `f` times smaller (sw x sh packed pixels,
// rows one after another), mixing the four nearest small pixels.
void UpscaleBilinear(const std::uint32_t* small, int sw, int sh, int f, RenderTexture& destination);

// Sums of pixel channels, for averaging samples.
struct Accum {
    unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
    void Add(std::uint32_t p) {
        r += p & 0xFF;
        g += (p >> 8) & 0xFF;
        b += (p >> 16) & 0xFF;
        a += p >> 24;
        ++n;
    }
    std::uint32_t Mean() const {
        if (n == 0) return 0;
        return (r / n) | ((g / n) << 8) | ((b / n) << 16) | ((a / n) << 24);
    }
};

}  // namespace engine
