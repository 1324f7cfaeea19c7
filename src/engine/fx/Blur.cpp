#include "engine/fx/Blur.h"

#include <algorithm>
#include <vector>

#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {

// One pixel's four channels: one vector operation where the machine has them.
using Px = float __attribute__((vector_size(16)));

// Three box passes of radius r over one line of len pixels, in place. `pad` holds the line
// with r + 1 copies of its end pixels on either side, so the sliding sum needs no clamping.
void BoxLine(Px* line, std::vector<Px>& pad, int len, int r) {
    const float k = 1.0f / (2 * r + 1);
    for (int pass = 0; pass < 3; ++pass) {
        Px* p = pad.data() + r + 1;
        std::fill(pad.begin(), pad.begin() + r + 1, line[0]);
        std::copy(line, line + len, p);
        std::fill(p + len, p + len + r + 1, line[len - 1]);
        Px sum = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i)
            sum += p[i];
        for (int i = 0; i < len; ++i) {
            line[i] = sum * k;
            sum += p[i + r + 1] - p[i - r];
        }
    }
}

// Three box passes of radius r down the columns [x0, x1) of a picture (w x h pixels), each
// pass a sliding sum over whole rows; the last one writes packed pixels to `packed`.
void BoxColumns(Px* image, std::uint32_t* packed, int w, int h, int x0, int x1, int r) {
    const float k = 1.0f / (2 * r + 1);
    const int n = x1 - x0;
    std::vector<Px> sum(n), copy(static_cast<size_t>(n) * h);
    auto in = [&](int y) { return copy.data() + static_cast<size_t>(std::clamp(y, 0, h - 1)) * n; };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            std::copy_n(image + static_cast<size_t>(y) * w + x0, n, copy.data() + static_cast<size_t>(y) * n);
        std::fill(sum.begin(), sum.end(), Px{0, 0, 0, 0});
        for (int y = -r; y <= r; ++y) {
            const Px* row = in(y);
            for (int x = 0; x < n; ++x)
                sum[x] += row[x];
        }
        for (int y = 0; y < h; ++y) {
            Px* out = image + static_cast<size_t>(y) * w + x0;
            const Px *add = in(y + r + 1), *sub = in(y - r);
            if (pass < 2) {
                for (int x = 0; x < n; ++x) {
                    out[x] = sum[x] * k;
                    sum[x] += add[x] - sub[x];
                }
                continue;
            }
            std::uint32_t* o = packed + static_cast<size_t>(y) * w + x0;
            for (int x = 0; x < n; ++x) {
                const Px v = sum[x] * k;
                std::uint32_t p = 0;
                for (int c = 0; c < 4; ++c)
                    p |= static_cast<std::uint32_t>(std::clamp(v[c] + 0.5f, 0.0f, 255.0f)) << (8 * c);
                o[x] = p;
                sum[x] += add[x] - sub[x];
            }
        }
    }
}

// Rows [begin, end) of the f-times-smaller picture (sw pixels a row): each pixel the mean of
// its f x f source pixels (clamped at the edges), then blurred across. The f source rows are
// summed first, two channels to a word (16 bits each), so the inner loops run straight.
void ReduceRows(int begin, int end, const std::uint32_t* src, int w, int h, int f, Px* small, int sw, int r) {
    constexpr std::uint32_t mask = 0x00FF00FFu;
    const int cols = sw * f;  // whole cells, the last ones padded with the edge column
    std::vector<std::uint32_t> sums(static_cast<size_t>(cols) * 2);
    std::vector<Px> pad(static_cast<size_t>(sw) + 2 * r + 2);
    std::uint32_t *rb = sums.data(), *ga = rb + cols;
    const float k = 1.0f / (f * f);
    for (int y = begin; y < end; ++y) {
        std::fill_n(rb, 2 * cols, 0);
        for (int dy = 0; dy < f; ++dy) {
            const std::uint32_t* row = src + static_cast<size_t>(std::min(y * f + dy, h - 1)) * w;
            for (int x = 0; x < w; ++x) {
                rb[x] += row[x] & mask;
                ga[x] += (row[x] >> 8) & mask;
            }
        }
        for (int x = w; x < cols; ++x) {
            rb[x] = rb[w - 1];
            ga[x] = ga[w - 1];
        }
        Px* line = small + static_cast<size_t>(y) * sw;
        for (int x = 0; x < sw; ++x) {
            std::uint32_t s = 0, t = 0;
            for (int dx = 0; dx < f; ++dx) {
                s += rb[x * f + dx];
                t += ga[x * f + dx];
            }
            line[x] = Px{static_cast<float>(s & 0xFFFF), static_cast<float>(t & 0xFFFF), static_cast<float>(s >> 16),
                         static_cast<float>(t >> 16)} *
                      k;
        }
        BoxLine(line, pad, sw, r);
    }
}

}  // namespace

void Blur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    const int w = source.width(), h = source.height();
    const float radius = blurSpread * std::max(iterations, 1) * 8;
    if (radius < 0.5f) return;
    // Blurred at a quarter (or half) of the size: the result is soft anyway.
    const int f = radius >= 8 ? 4 : 2;
    const int sw = std::max(1, (w + f - 1) / f), sh = std::max(1, (h + f - 1) / f);
    const int r = std::max(1, static_cast<int>(radius / f / 1.7f));
    std::vector<Px> small(static_cast<size_t>(sw) * sh);
    // Rows: reduced (f x f means) and blurred across in one pass of the row pool.
    const std::uint32_t* pixels = source.Pixels();
    RowPool::Shared().Run(sh, [&, pixels](int begin, int end) {
        ReduceRows(begin, end, pixels, w, h, f, small.data(), sw, r);
    });
    // Columns: blurred down and packed, each call of the row pool over its whole band.
    constexpr int BAND = 4;
    std::vector<std::uint32_t> packed(small.size());
    RowPool::Shared().Run((sw + BAND - 1) / BAND, [&](int begin, int end) {
        BoxColumns(small.data(), packed.data(), sw, sh, begin * BAND, std::min(sw, end * BAND), r);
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
