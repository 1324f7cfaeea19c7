#include "engine/fx/Sampling.h"

#include <vector>

#include "engine/render/RowPool.h"

namespace engine {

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
    // Each band widens the small rows it needs (two 16-bit lanes per channel pair, red and
    // blue, green and alpha, each a channel times 256), then mixes them down its rows: one pass
    // of the row pool.
    RowPool::Shared().Run(h, [&](int begin, int end) {
        constexpr std::uint32_t mask = 0x00FF00FFu;
        auto rowOf = [&](int y) { return static_cast<int>(std::clamp((y + 0.5f) / f - 0.5f, 0.0f, sh - 1.0f)); };
        const int first = rowOf(begin), last = std::min(rowOf(end - 1) + 1, sh - 1);
        std::vector<std::uint32_t> wide(static_cast<size_t>(last - first + 1) * w * 2);
        for (int sy = first; sy <= last; ++sy) {
            const std::uint32_t* row = small + static_cast<size_t>(sy) * sw;
            std::uint32_t* out = wide.data() + static_cast<size_t>(sy - first) * w * 2;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = row[x0[x]], b = row[x1[x]], wx = static_cast<std::uint32_t>(tx[x]);
                out[2 * x] = ((a & mask) * (256 - wx) + (b & mask) * wx) >> 8 & mask;
                out[2 * x + 1] = (((a >> 8) & mask) * (256 - wx) + ((b >> 8) & mask) * wx) >> 8 & mask;
            }
        }
        for (int y = begin; y < end; ++y) {
            const float fy = std::clamp((y + 0.5f) / f - 0.5f, 0.0f, sh - 1.0f);
            const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
            const std::uint32_t ty = static_cast<std::uint32_t>((fy - y0) * 256 + 0.5f);
            const std::uint32_t* r0 = wide.data() + static_cast<size_t>(y0 - first) * w * 2;
            const std::uint32_t* r1 = wide.data() + static_cast<size_t>(y1 - first) * w * 2;
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t rb = ((r0[2 * x] * (256 - ty) + r1[2 * x] * ty) >> 8) & mask;
                const std::uint32_t ga = ((r0[2 * x + 1] * (256 - ty) + r1[2 * x + 1] * ty) >> 8) & mask;
                out[x] = rb | (ga << 8);
            }
        }
    });
}

}  // namespace engine
