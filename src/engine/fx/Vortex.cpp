#include "engine/fx/Vortex.h"

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

void Vortex::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return;
    const int w = source.width(), h = source.height();
    const float cx = center.x * w, cy = (1 - center.y) * h;
    const float rx = radius.x * w, ry = radius.y * h;
    const float theta = angle * DEG2RAD;
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                const float d = std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
                if (d >= 1) continue;
                const float k = (1 - d) * (1 - d) * theta, c = std::cos(k), s = std::sin(k);
                out[x] = SampleNearest(source, cx + dx * c - dy * s, cy + dx * s + dy * c);
            }
        }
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
