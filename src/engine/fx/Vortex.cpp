#include "engine/fx/Vortex.h"

#include <vector>

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

void Vortex::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return;
    const int w = source.width(), h = source.height();
    float cx, cy;
    ScreenFractionToPixel(source, center.x, center.y, cx, cy);
    const float rx = radius.x * source.screenWidth(), ry = radius.y * source.screenHeight();
    const float theta = angle * DEG2RAD;
    // Only the rows and columns of the ellipse change.
    const int y0 = std::clamp(static_cast<int>(cy - ry), 0, h), y1 = std::clamp(static_cast<int>(cy + ry) + 1, 0, h);
    const int x0 = std::clamp(static_cast<int>(cx - rx), 0, w), x1 = std::clamp(static_cast<int>(cx + rx) + 1, 0, w);
    if (y0 >= y1 || x0 >= x1) return;
    // The turn depends on the distance alone: cosine and sine by the squared distance.
    constexpr int STEPS = 4096;
    std::vector<float> cs(STEPS + 1), sn(STEPS + 1);
    for (int i = 0; i <= STEPS; ++i) {
        const float d = std::sqrt(static_cast<float>(i) / STEPS), k = (1 - d) * (1 - d) * theta;
        cs[i] = std::cos(k);
        sn[i] = std::sin(k);
    }
    const float irx2 = 1 / (rx * rx), iry2 = 1 / (ry * ry);
    RowPool::Shared().Run(y1 - y0, [&](int begin, int end) {
        for (int y = y0 + begin; y < y0 + end; ++y) {
            std::uint32_t* out = destination.Row(y);
            const float dy = y + 0.5f - cy, dy2 = dy * dy * iry2;
            for (int x = x0; x < x1; ++x) {
                const float dx = x + 0.5f - cx;
                const float d2 = dx * dx * irx2 + dy2;
                if (d2 >= 1) continue;
                const int i = static_cast<int>(d2 * STEPS);
                const float c = cs[i], s = sn[i];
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
