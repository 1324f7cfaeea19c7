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
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float fy = std::clamp((y + 0.5f) / f - 0.5f, 0.0f, sh - 1.0f);
            const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
            const unsigned ty = static_cast<unsigned>((fy - y0) * 256 + 0.5f);
            const std::uint32_t* r0 = small + static_cast<size_t>(y0) * sw;
            const std::uint32_t* r1 = small + static_cast<size_t>(y1) * sw;
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const unsigned wx = static_cast<unsigned>(tx[x]);
                const std::uint32_t a = r0[x0[x]], b = r0[x1[x]], c = r1[x0[x]], d = r1[x1[x]];
                // Two channels at a time (red and blue, then green and alpha), each in a 16-bit
                // lane that holds a channel times a weight of at most 256.
                auto mix = [&](int shift) {
                    constexpr std::uint32_t mask = 0x00FF00FFu;
                    const std::uint32_t pa = (a >> shift) & mask, pb = (b >> shift) & mask;
                    const std::uint32_t pc = (c >> shift) & mask, pd = (d >> shift) & mask;
                    const std::uint32_t top = ((pa * (256 - wx) + pb * wx) >> 8) & mask;
                    const std::uint32_t bottom = ((pc * (256 - wx) + pd * wx) >> 8) & mask;
                    return (((top * (256 - ty) + bottom * ty) >> 8) & mask) << shift;
                };
                out[x] = mix(0) | mix(8);
            }
        }
    });
}

}  // namespace engine
