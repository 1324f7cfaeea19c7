/*
 * Bends the picture by fetching, for each destination pixel, a source point pulled towards the
 * middle of the screen; with both strengths 0 it returns early and the copy already in the
 * destination stands.
 */
#include "engine/fx/Fisheye.h"

#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

void Fisheye::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (strengthX == 0 && strengthY == 0) return;
    const int w = source.width(), h = source.height();
    const float sw = static_cast<float>(source.screenWidth()), sh = static_cast<float>(source.screenHeight());
    const float aspect = sw / sh, ox = static_cast<float>(source.placeX()), oy = static_cast<float>(source.placeY());
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                // From the middle, in screen heights; points move towards it, more so far out.
                const float u = ((x + ox + 0.5f) / sw - 0.5f) * aspect, v = (y + oy + 0.5f) / sh - 0.5f;
                const float d2 = u * u + v * v;
                // Pulling the read point inwards is what magnifies the middle. With strengthX 1, u
                // 0.5 and v 0, d2 is 0.25 and su 0.375.
                const float su = u * (1 - strengthX * d2), sv = v * (1 - strengthY * d2);
                out[x] = SampleNearest(source, (su / aspect + 0.5f) * sw - ox, (sv + 0.5f) * sh - oy);
            }
        }
    });
}

namespace {
// The flag exists only for its initialiser, which registers the type during static initialisation.
const bool registered = [] {
    TypeRegistry::Register<Fisheye>("Fisheye")
        .Field("strengthX", &Fisheye::strengthX)
        .Field("strengthY", &Fisheye::strengthY);
    return true;
}();
}  // namespace

}  // namespace engine
