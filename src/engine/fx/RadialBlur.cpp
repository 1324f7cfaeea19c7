#include "engine/fx/RadialBlur.h"

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

void RadialBlur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (strength <= 0 || samples < 2) return;
    const int w = source.width(), h = source.height();
    const float cx = center.x * w, cy = (1 - center.y) * h;
    const int n = std::min(samples, 32);
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                Accum acc;
                for (int i = 0; i < n; ++i) {
                    const float k = 1 - strength * 0.15f * i / (n - 1);
                    acc.Add(SampleNearest(source, cx + dx * k, cy + dy * k));
                }
                out[x] = acc.Mean();
            }
        }
    });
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
