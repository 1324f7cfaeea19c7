/*
 * Adds film grain and bright vertical scratches, both derived from a hash of the frame counter and
 * a position or index, so no random state is kept. The frame's scratch columns are chosen first,
 * then the rows are processed through the pool with the same columns.
 */
#include "engine/fx/NoiseAndScratches.h"

#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 374761393u + b * 668265263u + c * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
}  // namespace

void NoiseAndScratches::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    // Counted even when nothing is drawn, so the pattern depends on the number of calls, not on
    // when the effect was turned up.
    ++frame;
    const float grain = Clamp01(grainIntensity), scratch = Clamp01(scratchIntensity);
    if (grain <= 0 && scratch <= 0) return;
    const int w = source.width(), h = source.height();
    // A few scratches a frame, each a thin bright column.
    std::vector<int> columns;
    // Gives the number of candidates, of which about one in three is drawn. The default 0.3 gives
    // 2.3, cut to 2.
    const int count = static_cast<int>(scratch * 6 + 0.5f);
    for (int i = 0; i < count; ++i)
        if (Hash(frame, i, 7) % 3 == 0) columns.push_back(static_cast<int>(Hash(frame, i, 11) % w));
    const int amp = static_cast<int>(grain * 96);
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const std::uint32_t* in = source.Row(y);
            std::uint32_t* out = destination.Row(y);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = in[x];
                int ch[3] = {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                             static_cast<int>((p >> 16) & 0xFF)};
                if (amp > 0) {
                    const std::uint32_t n = Hash(x, y, frame);
                    for (int c = 0; c < 3; ++c) {
                        // Monochrome shifts the three channels by the same byte, otherwise each
                        // takes its own byte of the hash. At grain 0.3 amp is 28, so a channel
                        // moves by -28 to 27.
                        const int noise = static_cast<int>((monochrome ? n : n >> (c * 8)) & 0xFF) - 128;
                        ch[c] = std::clamp(ch[c] + noise * amp / 128, 0, 255);
                    }
                }
                // A column drawn twice is brightened twice, up to 255.
                for (int col : columns)
                    if (x == col)
                        for (int& v : ch)
                            v = std::min(255, v + static_cast<int>(scratch * 160));
                out[x] = static_cast<std::uint32_t>(ch[0]) | (static_cast<std::uint32_t>(ch[1]) << 8) |
                         (static_cast<std::uint32_t>(ch[2]) << 16) | (p & 0xFF000000u);
            }
        }
    });
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<NoiseAndScratches>("NoiseAndScratches")
        .Field("grainIntensity", &NoiseAndScratches::grainIntensity)
        .Field("scratchIntensity", &NoiseAndScratches::scratchIntensity)
        .Field("monochrome", &NoiseAndScratches::monochrome);
    return true;
}();
}  // namespace

}  // namespace engine
