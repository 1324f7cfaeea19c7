#include "engine/fx/RadialBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/RowPool.h"
#include "engine/fx/Sampling.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {

// One blur's samples: the centre in picture pixels, and the scale k[i] of each sample's
// distance to it.
struct Plan {
    float cx = 0, cy = 0;
    float k[32];
    int n = 0;
    int f = 1;  // picture pixels across each pixel of the copy blurred
};

bool MakePlan(const RadialBlur& b, const RenderTexture& source, Plan& plan) {
    if (b.strength <= 0 || b.samples < 2) return false;
    const int w = source.width(), h = source.height();
    ScreenFractionToPixel(source, b.center.x, b.center.y, plan.cx, plan.cy);
    const float cx = plan.cx, cy = plan.cy;
    // The longest streak, at the corner farthest from the centre.
    const float far = std::sqrt(std::max(cx * cx, (w - cx) * (w - cx)) + std::max(cy * cy, (h - cy) * (h - cy)));
    const float reach = far * b.strength * 0.15f;
    if (reach < 1) return false;  // no streak as long as a pixel
    // Once the samples lie more than a pixel apart the picture is soft anyway, and a half-size
    // copy serves, a quarter-size one from four pixels apart; a short streak needs no more
    // samples than it has pixels.
    const int all = std::min(b.samples, 32);
    const float apart = reach / (all - 1);
    plan.f = apart > 4 && w >= 8 && h >= 8 ? 4 : apart > 1 && w >= 4 && h >= 4 ? 2 : 1;
    plan.n = std::clamp(static_cast<int>(std::ceil(reach / plan.f)) + 1, 2, all);
    for (int i = 0; i < plan.n; ++i)
        plan.k[i] = 1 - b.strength * 0.15f * i / (plan.n - 1);
    return true;
}

// Rows [begin, end) of out (ow pixels a row, each f x f picture pixels) = the mean of src at
// c + (p - c) * k[i], p the output pixel's centre in picture pixels; src holds one pixel per
// g x g picture pixels. A sample's y depends on the output row alone, so each sample reads
// one source row, in order; sums go two channels to a word (red and blue, green and alpha),
// 16 bits each. All by value: the loops' stores could otherwise alias what they read.
void StreakRows(int begin, int end, const std::uint32_t* src, int srcW, int srcH, int g, std::uint32_t* out,
                int ow, int f, Plan plan) {
    constexpr std::uint32_t mask = 0x00FF00FFu;
    const float cx = plan.cx, cy = plan.cy, toSrc = 1.0f / g, ff = static_cast<float>(f);
    const float maxX = static_cast<float>(srcW - 1), maxY = static_cast<float>(srcH - 1);
    const int n = plan.n;
    const std::uint32_t inv = (65536 + n / 2) / n;
    std::vector<std::uint32_t> sums(static_cast<size_t>(ow) * 2);
    std::vector<int> ats(ow);
    std::uint32_t *rb = sums.data(), *ga = rb + ow;
    int* at = ats.data();
    for (int oy = begin; oy < end; ++oy) {
        std::fill_n(rb, 2 * ow, 0);
        const float dy = (oy + 0.5f) * ff - cy;
        for (int i = 0; i < n; ++i) {
            const float k = plan.k[i], a = (cx + (0.5f * ff - cx) * k) * toSrc, step = ff * k * toSrc;
            const int sy = static_cast<int>(std::clamp((cy + dy * k) * toSrc, 0.0f, maxY));
            const std::uint32_t* row = src + static_cast<size_t>(sy) * srcW;
            for (int ox = 0; ox < ow; ++ox) {
                float v = a + static_cast<float>(ox) * step;
                v = v < 0.0f ? 0.0f : v;
                v = v > maxX ? maxX : v;
                at[ox] = static_cast<int>(v);
            }
            for (int ox = 0; ox < ow; ++ox) {
                const std::uint32_t p = row[at[ox]];
                rb[ox] += p & mask;
                ga[ox] += (p >> 8) & mask;
            }
        }
        std::uint32_t* o = out + static_cast<size_t>(oy) * ow;
        for (int ox = 0; ox < ow; ++ox) {
            const std::uint32_t s = rb[ox], t = ga[ox];
            o[ox] = (((s & 0xFFFF) * inv + 32768) >> 16) | ((((s >> 16) * inv + 32768) >> 16) << 16) |
                    ((((t & 0xFFFF) * inv + 32768) >> 16) << 8) | ((((t >> 16) * inv + 32768) >> 16) << 24);
        }
    }
}

void Streak(const std::uint32_t* src, int srcW, int srcH, int g, std::uint32_t* out, int ow, int oh, int f,
            const Plan& plan) {
    RowPool::Shared().Run(oh, [&](int begin, int end) { StreakRows(begin, end, src, srcW, srcH, g, out, ow, f, plan); });
}

}  // namespace

RadialBlur* RadialBlur::NextRadialBlur() const {
    if (!gameObject()) return nullptr;
    const std::vector<ImageEffect*> effects = gameObject()->GetComponents<ImageEffect>();
    auto it = std::find(effects.begin(), effects.end(), this);
    if (it == effects.end()) return nullptr;
    for (++it; it != effects.end(); ++it)
        if ((*it)->enabled()) return dynamic_cast<RadialBlur*>(*it);
    return nullptr;
}

void RadialBlur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (doneFor && doneFor == source.Pixels()) {
        doneFor = nullptr;  // the blur before this one has done its work too
        return;
    }
    doneFor = nullptr;
    Plan plan;
    if (!MakePlan(*this, source, plan)) return;
    const int w = source.width(), h = source.height();
    RadialBlur* next = NextRadialBlur();
    Plan second;
    const bool fuse = next && MakePlan(*next, source, second) && second.f == plan.f;
    if (plan.f == 1) {
        if (!fuse) {
            Streak(source.Pixels(), w, h, 1, destination.Pixels(), w, h, 1, plan);
            return;
        }
        std::vector<std::uint32_t> mid(static_cast<size_t>(w) * h);
        Streak(source.Pixels(), w, h, 1, mid.data(), w, h, 1, plan);
        Streak(mid.data(), w, h, 1, destination.Pixels(), w, h, 1, second);
    } else {
        // Both blurs on one reduced copy, widened once.
        const int f = plan.f, sw = (w + f - 1) / f, sh = (h + f - 1) / f;
        std::vector<std::uint32_t> small(static_cast<size_t>(sw) * sh);
        Streak(source.Pixels(), w, h, 1, small.data(), sw, sh, f, plan);
        if (fuse) {
            std::vector<std::uint32_t> twice(small.size());
            Streak(small.data(), sw, sh, f, twice.data(), sw, sh, f, second);
            small.swap(twice);
        }
        UpscaleBilinear(small.data(), sw, sh, f, destination);
    }
    if (fuse) next->doneFor = destination.Pixels();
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
