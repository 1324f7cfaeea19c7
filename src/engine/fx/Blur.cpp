#include "engine/fx/Blur.h"

#include <vector>

#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"
#include "engine/render/RowPool.h"

namespace engine {

namespace {
// Three box passes over each row (horizontal) or column of a small RGBA float picture, in one
// pass of the row pool.
void BoxPasses(std::vector<float>& img, int w, int h, int r, bool horizontal) {
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    RowPool::Shared().Run(lines, [&](int begin, int end) {
        std::vector<float> line(static_cast<size_t>(len) * 4), blurred(line.size());
        for (int l = begin; l < end; ++l) {
            auto at = [&](int i) -> float* {
                const int x = horizontal ? i : l, y = horizontal ? l : i;
                return &img[(static_cast<size_t>(y) * w + x) * 4];
            };
            for (int i = 0; i < len; ++i)
                std::copy(at(i), at(i) + 4, &line[static_cast<size_t>(i) * 4]);
            const float k = 1.0f / (2 * r + 1);
            for (int pass = 0; pass < 3; ++pass) {
                auto px = [&](int i) { return &line[static_cast<size_t>(std::clamp(i, 0, len - 1)) * 4]; };
                float sum[4] = {0, 0, 0, 0};
                for (int i = -r; i <= r; ++i)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += px(i)[c];
                for (int i = 0; i < len; ++i) {
                    for (int c = 0; c < 4; ++c) {
                        blurred[static_cast<size_t>(i) * 4 + c] = sum[c] * k;
                        sum[c] += px(i + r + 1)[c] - px(i - r)[c];
                    }
                }
                line.swap(blurred);
            }
            for (int i = 0; i < len; ++i)
                std::copy(&line[static_cast<size_t>(i) * 4], &line[static_cast<size_t>(i) * 4] + 4, at(i));
        }
    });
}
}  // namespace

void Blur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    const int w = source.width(), h = source.height();
    const float radius = blurSpread * std::max(iterations, 1) * 8 * source.screenHeight() / 1080.0f;
    if (radius < 0.5f) return;
    // Blurred at a quarter (or half) of the size: the result is soft anyway.
    const int f = radius >= 8 ? 4 : radius >= 2 ? 2 : 1;
    const int sw = std::max(1, (w + f - 1) / f), sh = std::max(1, (h + f - 1) / f);
    std::vector<float> small(static_cast<size_t>(sw) * sh * 4);
    RowPool::Shared().Run(sh, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            for (int x = 0; x < sw; ++x) {
                Accum acc;
                for (int dy = 0; dy < f; ++dy) {
                    const std::uint32_t* row = source.Row(std::min(y * f + dy, h - 1));
                    for (int dx = 0; dx < f; ++dx)
                        acc.Add(row[std::min(x * f + dx, w - 1)]);
                }
                const std::uint32_t p = acc.Mean();
                float* o = &small[(static_cast<size_t>(y) * sw + x) * 4];
                for (int c = 0; c < 4; ++c)
                    o[c] = static_cast<float>((p >> (8 * c)) & 0xFF);
            }
    });
    const int r = std::max(1, static_cast<int>(radius / f / 1.7f));
    BoxPasses(small, sw, sh, r, true);
    BoxPasses(small, sw, sh, r, false);
    auto pack = [&](size_t i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c)
            p |= static_cast<std::uint32_t>(std::clamp(small[i * 4 + c] + 0.5f, 0.0f, 255.0f)) << (8 * c);
        return p;
    };
    if (f == 1) {
        RowPool::Shared().Run(h, [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                for (int x = 0; x < w; ++x)
                    destination.Row(y)[x] = pack(static_cast<size_t>(y) * w + x);
        });
        return;
    }
    std::vector<std::uint32_t> packed(static_cast<size_t>(sw) * sh);
    RowPool::Shared().Run(sh, [&](int begin, int end) {
        for (size_t i = static_cast<size_t>(begin) * sw; i < static_cast<size_t>(end) * sw; ++i)
            packed[i] = pack(i);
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
