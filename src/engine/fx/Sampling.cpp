#include "engine/fx/Sampling.h"

#include <vector>

#include "engine/fx/RowPool.h"

namespace engine {

namespace {

// Rows [begin, end) of the w-pixel-wide `out`; all by value, so that the loops' stores alias
// nothing they read.
void UpscaleRows(int begin, int end, const std::uint32_t* small, int sw, int sh, int f, const int* x0,
                 const int* x1, const int* tx, std::uint32_t* out, int w) {
    constexpr std::uint32_t mask = 0x00FF00FFu;
    auto rowOf = [&](int y) { return static_cast<int>(std::clamp((y + 0.5f) / f - 0.5f, 0.0f, sh - 1.0f)); };
    // The small rows this band needs, widened (two 16-bit lanes per channel pair, red and
    // blue, green and alpha, each a channel times 256), then mixed down its rows.
    const int first = rowOf(begin), last = std::min(rowOf(end - 1) + 1, sh - 1);
    std::vector<std::uint32_t> wide(static_cast<size_t>(last - first + 1) * w * 2);
    for (int sy = first; sy <= last; ++sy) {
        const std::uint32_t* row = small + static_cast<size_t>(sy) * sw;
        std::uint32_t* rb = wide.data() + static_cast<size_t>(sy - first) * w * 2;
        std::uint32_t* ga = rb + w;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = row[x0[x]], b = row[x1[x]], wx = static_cast<std::uint32_t>(tx[x]);
            rb[x] = ((a & mask) * (256 - wx) + (b & mask) * wx) >> 8 & mask;
            ga[x] = (((a >> 8) & mask) * (256 - wx) + ((b >> 8) & mask) * wx) >> 8 & mask;
        }
    }
    for (int y = begin; y < end; ++y) {
        const float fy = std::clamp((y + 0.5f) / f - 0.5f, 0.0f, sh - 1.0f);
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
        const std::uint32_t ty = static_cast<std::uint32_t>((fy - y0) * 256 + 0.5f), uy = 256 - ty;
        const std::uint32_t* rb0 = wide.data() + static_cast<size_t>(y0 - first) * w * 2;
        const std::uint32_t* rb1 = wide.data() + static_cast<size_t>(y1 - first) * w * 2;
        const std::uint32_t *ga0 = rb0 + w, *ga1 = rb1 + w;
        std::uint32_t* o = out + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rb = ((rb0[x] * uy + rb1[x] * ty) >> 8) & mask;
            const std::uint32_t ga = ((ga0[x] * uy + ga1[x] * ty) >> 8) & mask;
            o[x] = rb | (ga << 8);
        }
    }
}

}  // namespace

void UpscaleBilinear(const std::uint32_t* small, int sw, int sh, int f, RenderTexture& destination) {
    const int w = destination.width(), h = destination.height();
    // Per column: the two small columns and the weight of the second (0..256).
    std::vector<int> x0(w), x1(w), tx(w);
    for (int x = 0; x < w; ++x) {
        const float fx = std::clamp((x + 0.5f) / f - 0.5f, 0.0f, sw - 1.0f);
        x0[x] = static_cast<int>(fx);
        x1[x] = std::min(x0[x] + 1, sw - 1);
        tx[x] = static_cast<int>((fx - x0[x]) * 256 + 0.5f);
    }
    std::uint32_t* out = destination.Pixels();
    RowPool::Shared().Run(h, [&](int begin, int end) {
        UpscaleRows(begin, end, small, sw, sh, f, x0.data(), x1.data(), tx.data(), out, w);
    });
}

}  // namespace engine
