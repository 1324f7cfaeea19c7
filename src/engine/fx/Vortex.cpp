#include "engine/fx/Vortex.h"

#include <cmath>
#include <vector>

#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {

constexpr int STEPS = 4096;

// Rows [y0, y1) of the ellipse (rx, ry around cx, cy): each pixel inside takes the source
// pixel it turns from. All by value, so that the loops' stores alias nothing they read.
void TwistRows(int y0, int y1, const std::uint32_t* src, std::uint32_t* dst, int w, int h, float cx, float cy,
               float rx, float ry, const float* cs, const float* sn) {
    const float irx2 = 1 / (rx * rx), iry2 = 1 / (ry * ry), maxX = w - 1.0f, maxY = h - 1.0f;
    std::vector<int> steps(w);
    int* step = steps.data();
    for (int y = y0; y < y1; ++y) {
        const float dy = y + 0.5f - cy, dy2 = dy * dy * iry2;
        if (dy2 >= 1) continue;
        // The row's pixels inside the ellipse, one more either side for rounding; the test
        // below decides.
        const float half = rx * std::sqrt(1 - dy2);
        const int x0 = std::max(0, static_cast<int>(cx - half) - 1), x1 = std::min(w, static_cast<int>(cx + half) + 2);
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - cx, d2 = dx * dx * irx2 + dy2;
            step[x] = static_cast<int>(std::min(d2, 2.0f) * STEPS);  // STEPS and more: outside
        }
        std::uint32_t* out = dst + static_cast<size_t>(y) * w;
        for (int x = x0; x < x1; ++x) {
            const int i = step[x];
            if (i >= STEPS) continue;
            const float dx = x + 0.5f - cx, c = cs[i], s = sn[i];
            const float sx = std::clamp(cx + dx * c - dy * s, 0.0f, maxX);
            const float sy = std::clamp(cy + dx * s + dy * c, 0.0f, maxY);
            out[x] = src[static_cast<size_t>(sy) * w + static_cast<size_t>(sx)];
        }
    }
}

}  // namespace

void Vortex::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return;
    const int w = source.width(), h = source.height();
    float cx, cy;
    ScreenFractionToPixel(source, center.x, center.y, cx, cy);
    const float rx = radius.x * source.screenWidth(), ry = radius.y * source.screenHeight();
    const float theta = angle * DEG2RAD;
    // Only the rows of the ellipse change.
    const int y0 = std::clamp(static_cast<int>(cy - ry), 0, h), y1 = std::clamp(static_cast<int>(cy + ry) + 1, 0, h);
    if (y0 >= y1 || cx + rx < 0 || cx - rx > w) return;
    // The turn depends on the distance alone: cosine and sine by the squared distance.
    std::vector<float> cs(STEPS + 1), sn(STEPS + 1);
    for (int i = 0; i <= STEPS; ++i) {
        const float d = std::sqrt(static_cast<float>(i) / STEPS), k = (1 - d) * (1 - d) * theta;
        cs[i] = std::cos(k);
        sn[i] = std::sin(k);
    }
    const std::uint32_t* src = source.Pixels();
    std::uint32_t* dst = destination.Pixels();
    RowPool::Shared().Run(y1 - y0, [&](int begin, int end) {
        TwistRows(y0 + begin, y0 + end, src, dst, w, h, cx, cy, rx, ry, cs.data(), sn.data());
    });
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<Vortex>("Vortex")
        .Field("radius", &Vortex::radius)
        .Field("angle", &Vortex::angle)
        .Field("center", &Vortex::center);
    return true;
}();
}  // namespace

}  // namespace engine
