#include "engine/fx/Blur.h"

#include <algorithm>
#include <vector>

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

namespace {
// Three box passes of radius r over one line of RGBA floats (len pixels), in place.
void BoxLine(std::vector<float>& line, std::vector<float>& scratch, int len, int r) {
    const float k = 1.0f / (2 * r + 1);
    for (int pass = 0; pass < 3; ++pass) {
        auto px = [&](int i) { return &line[static_cast<size_t>(std::clamp(i, 0, len - 1)) * 4]; };
        float sum[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += px(i)[c];
        for (int i = 0; i < len; ++i)
            for (int c = 0; c < 4; ++c) {
                scratch[static_cast<size_t>(i) * 4 + c] = sum[c] * k;
                sum[c] += px(i + r + 1)[c] - px(i - r)[c];
            }
        line.swap(scratch);
    }
}
}  // namespace

void Blur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    const int w = source.width(), h = source.height();
    const float radius = blurSpread * std::max(iterations, 1) * 8 * source.screenHeight() / 1080.0f;
    if (radius < 0.5f) return;
    // Blurred at a quarter (or half) of the size: the result is soft anyway.
    const int f = radius >= 8 ? 4 : 2;
    const int sw = std::max(1, (w + f - 1) / f), sh = std::max(1, (h + f - 1) / f);
    const int r = std::max(1, static_cast<int>(radius / f / 1.7f));
    std::vector<float> small(static_cast<size_t>(sw) * sh * 4);
    // Rows: reduced and blurred across in one pass of the row pool.
    RowPool::Shared().Run(sh, [&](int begin, int end) {
        std::vector<float> line(static_cast<size_t>(sw) * 4), scratch(line.size());
        for (int y = begin; y < end; ++y) {
            for (int x = 0; x < sw; ++x) {
                Accum acc;
                for (int dy = 0; dy < f; ++dy) {
                    const std::uint32_t* row = source.Row(std::min(y * f + dy, h - 1));
                    for (int dx = 0; dx < f; ++dx)
                        acc.Add(row[std::min(x * f + dx, w - 1)]);
                }
                const std::uint32_t p = acc.Mean();
                for (int c = 0; c < 4; ++c)
                    line[static_cast<size_t>(x) * 4 + c] = static_cast<float>((p >> (8 * c)) & 0xFF);
            }
            BoxLine(line, scratch, sw, r);
            std::copy(line.begin(), line.end(), small.begin() + static_cast<std::ptrdiff_t>(y) * sw * 4);
        }
    });
    // Columns: blurred down and packed in a second.
    std::vector<std::uint32_t> packed(static_cast<size_t>(sw) * sh);
    RowPool::Shared().Run(sw, [&](int begin, int end) {
        std::vector<float> line(static_cast<size_t>(sh) * 4), scratch(line.size());
        for (int x = begin; x < end; ++x) {
            for (int y = 0; y < sh; ++y)
                std::copy_n(&small[(static_cast<size_t>(y) * sw + x) * 4], 4, &line[static_cast<size_t>(y) * 4]);
            BoxLine(line, scratch, sh, r);
            for (int y = 0; y < sh; ++y) {
                std::uint32_t p = 0;
                for (int c = 0; c < 4; ++c)
                    p |= static_cast<std::uint32_t>(std::clamp(line[static_cast<size_t>(y) * 4 + c] + 0.5f, 0.0f, 255.0f))
                         << (8 * c);
                packed[static_cast<size_t>(y) * sw + x] = p;
            }
        }
    });
    UpscaleBilinear(packed.data(), sw, sh, f, destination);
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<Blur>("Blur")
        .Field("iterations", &Blur::iterations)
        .Field("blurSpread", &Blur::blurSpread);
    return true;
}();
}  // namespace

}  // namespace engine
