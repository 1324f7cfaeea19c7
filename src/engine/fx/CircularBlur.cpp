#include "engine/fx/CircularBlur.h"

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

void CircularBlur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (angle == 0 || samples < 2) return;
    const int w = source.width(), h = source.height();
    float cx, cy;
    ScreenFractionToPixel(source, center.x, center.y, cx, cy);
    const int n = std::min(samples, 32);
    float cs[32], sn[32];
    for (int i = 0; i < n; ++i) {
        const float a = (-1 + 2.0f * i / (n - 1)) * angle * DEG2RAD;
        cs[i] = std::cos(a);
        sn[i] = std::sin(a);
    }
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                Accum acc;
                for (int i = 0; i < n; ++i)
                    acc.Add(
                        SampleNearest(source, cx + dx * cs[i] - dy * sn[i], cy + dx * sn[i] + dy * cs[i]));
                out[x] = acc.Mean();
            }
        }
    });
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<CircularBlur>("CircularBlur")
        .Field("angle", &CircularBlur::angle)
        .Field("center", &CircularBlur::center)
        .Field("samples", &CircularBlur::samples);
    return true;
}();
}  // namespace

}  // namespace engine
