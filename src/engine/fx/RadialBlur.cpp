#include "engine/fx/RadialBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

namespace {

// out(x, y) = mean of src at c + (p - c) * k[i], p the centre of the output pixel (x, y) in
// source pixels (each output pixel covers `f` x `f` source pixels).
void Streak(const RenderTexture& src, std::uint32_t* out, int outStride, int ow, int oh, int f, float cx,
            float cy, const float* k, int n) {
    const int w = src.width(), h = src.height();
    RowPool::Shared().Run(oh, [&](int begin, int end) {
        for (int oy = begin; oy < end; ++oy) {
            std::uint32_t* row = out + static_cast<size_t>(oy) * outStride;
            const float dy = (oy + 0.5f) * f - cy;
            for (int ox = 0; ox < ow; ++ox) {
                const float dx = (ox + 0.5f) * f - cx;
                unsigned r = 0, g = 0, b = 0, a = 0;
                for (int i = 0; i < n; ++i) {
                    const int sx = std::clamp(static_cast<int>(cx + dx * k[i]), 0, w - 1);
                    const int sy = std::clamp(static_cast<int>(cy + dy * k[i]), 0, h - 1);
                    const std::uint32_t p = src.Row(sy)[sx];
                    r += p & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += (p >> 16) & 0xFF;
                    a += p >> 24;
                }
                row[ox] = (r / n) | ((g / n) << 8) | ((b / n) << 16) | ((a / n) << 24);
            }
        }
    });
}

}  // namespace

void RadialBlur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (strength <= 0 || samples < 2) return;
    const int w = source.width(), h = source.height();
    float cx, cy;
    ScreenFractionToPixel(source, center.x, center.y, cx, cy);
    // The longest streak, at the corner farthest from the centre.
    const float far = std::sqrt(std::max(cx * cx, (w - cx) * (w - cx)) + std::max(cy * cy, (h - cy) * (h - cy)));
    const float reach = far * strength * 0.15f;
    if (reach < 1) return;  // no streak as long as a pixel
    // Once the samples lie more than a pixel apart the picture is soft anyway, and a half-size
    // copy serves; a short streak needs no more samples than it has pixels.
    const int all = std::min(samples, 32);
    const bool reduced = reach / (all - 1) > 1 && w >= 4 && h >= 4;
    const int n = std::clamp(static_cast<int>(std::ceil(reach / (reduced ? 2 : 1))) + 1, 2, all);
    float k[32];
    for (int i = 0; i < n; ++i)
        k[i] = 1 - strength * 0.15f * i / (n - 1);
    if (!reduced) {
        Streak(source, destination.Pixels(), w, w, h, 1, cx, cy, k, n);
        return;
    }
    const int sw = (w + 1) / 2, sh = (h + 1) / 2;
    std::vector<std::uint32_t> small(static_cast<size_t>(sw) * sh);
    Streak(source, small.data(), sw, sw, sh, 2, cx, cy, k, n);
    UpscaleBilinear(small.data(), sw, sh, 2, destination);
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<RadialBlur>("RadialBlur")
        .Field("strength", &RadialBlur::strength)
        .Field("center", &RadialBlur::center)
        .Field("samples", &RadialBlur::samples);
    return true;
}();
}  // namespace

}  // namespace engine
