#include "engine/fx/CircularBlur.h"

#include <cmath>

#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {

// Rows [begin, end) of out (w pixels a row): the mean of the source at each pixel's centre
// turned by the n angles (cosines cs, sines sn) around (cx, cy). A sample's position is linear
// along a row, so the loop that finds it has no branch; the rows go in short pieces, so that
// the turned pieces they read stay in the cache from one row to the next. All by value, so
// that the loops' stores alias nothing they read.
void TurnRows(int begin, int end, const std::uint32_t* src, int w, int h, std::uint32_t* out, float cx, float cy,
              const float* cs, const float* sn, int n) {
    constexpr std::uint32_t mask = 0x00FF00FFu;
    constexpr int PIECE = 64;
    const float maxX = w - 1.0f, maxY = h - 1.0f;
    const std::uint32_t inv = (65536 + n / 2) / n;
    std::uint32_t rb[PIECE], ga[PIECE];
    int at[PIECE];
    for (int x0 = 0; x0 < w; x0 += PIECE) {
        const int len = std::min(PIECE, w - x0);
        for (int y = begin; y < end; ++y) {
            std::fill_n(rb, PIECE, 0);
            std::fill_n(ga, PIECE, 0);
            const float dy = y + 0.5f - cy, dx0 = x0 + 0.5f - cx;
            for (int i = 0; i < n; ++i) {
                const float c = cs[i], s = sn[i];
                for (int x = 0; x < len; ++x) {
                    const float dx = dx0 + static_cast<float>(x);
                    float sx = cx + dx * c - dy * s, sy = cy + dx * s + dy * c;
                    sx = sx < 0.0f ? 0.0f : sx > maxX ? maxX : sx;
                    sy = sy < 0.0f ? 0.0f : sy > maxY ? maxY : sy;
                    at[x] = static_cast<int>(sy) * w + static_cast<int>(sx);
                }
                for (int x = 0; x < len; ++x) {
                    const std::uint32_t p = src[at[x]];
                    rb[x] += p & mask;
                    ga[x] += (p >> 8) & mask;
                }
            }
            std::uint32_t* o = out + static_cast<size_t>(y) * w + x0;
            for (int x = 0; x < len; ++x) {
                const std::uint32_t s = rb[x], t = ga[x];
                o[x] = (((s & 0xFFFF) * inv + 32768) >> 16) | ((((s >> 16) * inv + 32768) >> 16) << 16) |
                       ((((t & 0xFFFF) * inv + 32768) >> 16) << 8) | ((((t >> 16) * inv + 32768) >> 16) << 24);
            }
        }
    }
}

}  // namespace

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
    // At full size: on a reduced copy the turned copies of sharp edges would go soft.
    const std::uint32_t* src = source.Pixels();
    std::uint32_t* out = destination.Pixels();
    RowPool::Shared().Run(h, [&](int begin, int end) { TurnRows(begin, end, src, w, h, out, cx, cy, cs, sn, n); });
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
