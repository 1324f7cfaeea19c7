/*
 * Copies a picture and then lets a named pixel program rewrite the copy. Both Blit overloads end
 * in Run, which looks the material's shader up in the table kept by Programs and calls what it
 * finds. Because the destination already holds the source, a program may return early or skip
 * pixels and leave them unchanged. The built-in programs split their work by rows or bands through
 * the row pool, and add the picture's placement to pixel positions so that patterns stay fixed to
 * the screen.
 */
#include "engine/fx/Graphics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/fx/RenderTexture.h"
#include "engine/fx/RowPool.h"
#include "engine/text/Material.h"

namespace engine {

namespace {

std::map<std::string, Graphics::Program, std::less<>>& Programs();

// A fixed grain in [0, 1) per pixel.
float Grain(int x, int y) {
    // Depends on the position alone, so a pixel gets the same grain each frame. Unsigned
    // arithmetic makes the wrap-around well defined, also for negative coordinates, and 16 bits
    // over 65536 stay below 1.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

void Mosaic(const RenderTexture& src, RenderTexture& dst, const Material& m, const EffectMaterial*) {
    const int cell = static_cast<int>(std::floor(m.GetFloat("_Size")));
    if (cell <= 1) return;
    const int w = src.width(), h = src.height();
    // Cells lie on the screen's grid, so they stay put on a picture of part of the screen.
    const int ox = src.placeX(), oy = src.placeY();
    // The first cell starts at or before the picture's edge. With ox 10 and cell 8 firstX is -2,
    // so that cell shows columns 0 to 5 only. The second modulo keeps the result in range for a
    // negative placement: ox -3 gives -5.
    const int firstX = -(((ox % cell) + cell) % cell), firstY = -(((oy % cell) + cell) % cell);
    const int rows = (h - firstY + cell - 1) / cell;
    // The pool shares out whole bands of cells, not pixel rows, so a cell is summed and filled by
    // one call.
    RowPool::Shared().Run(rows, [&](int begin, int end) {
        std::vector<unsigned> sums;
        for (int band = begin; band < end; ++band) {
            const int y0 = std::max(0, firstY + band * cell), y1 = std::min(h, firstY + (band + 1) * cell);
            for (int cx0 = firstX; cx0 < w; cx0 += cell) {
                const int x0 = std::max(0, cx0), x1 = std::min(w, cx0 + cell);
                unsigned r = 0, g = 0, b = 0, a = 0;
                for (int y = y0; y < y1; ++y) {
                    const std::uint32_t* in = src.Row(y);
                    for (int x = x0; x < x1; ++x) {
                        const std::uint32_t p = in[x];
                        r += p & 0xFF;
                        g += (p >> 8) & 0xFF;
                        b += (p >> 16) & 0xFF;
                        a += p >> 24;
                    }
                }
                // Not zero: firstX and firstY lie less than a cell before the edge, and the last
                // band and column start inside the picture, so a clipped cell keeps at least one
                // pixel.
                const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
                const std::uint32_t mean = (r / n) | ((g / n) << 8) | ((b / n) << 16) | ((a / n) << 24);
                for (int y = y0; y < y1; ++y)
                    std::fill(dst.Row(y) + x0, dst.Row(y) + x1, mean);
            }
        }
    });
}

void Sand(const RenderTexture& src, RenderTexture& dst, const Material& m, const EffectMaterial*) {
    const float threshold = m.GetFloat("_Threshold");
    if (threshold <= 0) return;
    const std::uint32_t sand = RenderTexture::Pack(Color(0.86f, 0.76f, 0.56f));
    RowPool::Shared().Run(src.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const std::uint32_t* in = src.Row(y);
            std::uint32_t* out = dst.Row(y);
            for (int x = 0; x < src.width(); ++x) {
                const std::uint32_t p = in[x];
                const float lum =
                    (0.299f * (p & 0xFF) + 0.587f * ((p >> 8) & 0xFF) + 0.114f * ((p >> 16) & 0xFF)) / 255;
                // Brightness and grain count half each. At threshold 0.5 a black pixel turns to
                // sand whatever its grain, and one of brightness 0.5 turns when its grain is below
                // 0.5.
                out[x] = lum * 0.5f + Grain(x + src.placeX(), y + src.placeY()) * 0.5f < threshold ? sand : p;
            }
        }
    });
}

void SearchLight(const RenderTexture& src, RenderTexture& dst, const Material&, const EffectMaterial* em) {
    const std::vector<float> none;
    const std::vector<Vector4> noCentres;
    // Without an EffectMaterial there are no radii, hence no lights, and the whole picture goes
    // black.
    const std::vector<float>& radius = em ? em->GetFloatArray("_Radius") : none;
    const std::vector<Vector4>& centre = em ? em->GetVectorArray("_Center") : noCentres;
    const int w = src.width(), h = src.height();
    const int sh = src.screenHeight(), ox = src.placeX(), oy = src.placeY();
    const float unit = 1.0f / sh, edge = 0.006f;
    struct Light {
        float x, y, r;
    };
    std::vector<Light> lights;
    for (size_t i = 0; i < radius.size(); ++i)
        if (radius[i] > 0) {
            const Vector4 c = i < centre.size() ? centre[i] : Vector4();
            lights.push_back({c.x, c.y, radius[i]});
        }
    // Scales the colour channels by k/256 and forces full alpha: a channel of 200 with k 128
    // becomes 100.
    auto dark = [](std::uint32_t p, unsigned k) {
        return (((p & 0xFF) * k) >> 8) | (((((p >> 8) & 0xFF) * k) >> 8) << 8) |
               (((((p >> 16) & 0xFF) * k) >> 8) << 16) | 0xFF000000u;
    };
    RowPool::Shared().Run(h, [&](int begin, int end) {
        // Per row: each column's light, 0 (dark) to 1. Inside a circle's inner span a pixel is
        // lit without a test; only the soft edges are worked out pixel by pixel.
        std::vector<float> lit(w);
        for (int y = begin; y < end; ++y) {
            // Rows count from the top but circle centres from the bottom, hence the flip. With sh
            // 100 and no offset, row 0 lies at 0.995.
            const float py = (sh - 1 - (y + oy) + 0.5f) * unit;
            // The columns any circle reaches; the rest is dark.
            int first = w, last = 0;
            for (const Light& l : lights) {
                const float reach = l.r + edge, dy = py - l.y;
                if (dy * dy >= reach * reach) continue;
                const float half = std::sqrt(reach * reach - dy * dy);
                // One column more on the left and two on the right make up for the truncating
                // casts.
                const int from = std::max(0, static_cast<int>((l.x - half) * sh) - ox - 1);
                const int to = std::min(w, static_cast<int>((l.x + half) * sh) - ox + 2);
                if (from >= to) continue;
                // Only columns from first up to last in lit hold values for this row; the others
                // are left over from earlier rows. Each widening therefore zeroes the new columns,
                // including a gap between two separate circles, before soft compares with them.
                if (first >= last) {
                    std::fill(lit.begin() + from, lit.begin() + to, 0.0f);
                    first = from, last = to;
                } else {
                    if (from < first) std::fill(lit.begin() + from, lit.begin() + first, 0.0f);
                    if (to > last) std::fill(lit.begin() + last, lit.begin() + to, 0.0f);
                    first = std::min(first, from), last = std::max(last, to);
                }
                // Columns whose whole pixel lies within the inner circle (a pixel to spare).
                const float inner = l.r - edge * 0.5f;
                // Both bounds at `to` mean no fully lit span; the first soft call then covers the
                // whole reach and the other two steps do nothing.
                int in0 = to, in1 = to;
                if (inner > 0 && dy * dy < inner * inner) {
                    const float hi = std::sqrt(inner * inner - dy * dy);
                    in0 = std::clamp(static_cast<int>(std::ceil((l.x - hi) * sh)) - ox + 1, from, to);
                    in1 = std::clamp(static_cast<int>(std::floor((l.x + hi) * sh)) - ox - 2, in0, to);
                }
                auto soft = [&](int x0, int x1) {
                    const float outer = l.r + edge * 0.5f;
                    for (int x = x0; x < x1; ++x) {
                        const float px = (x + ox + 0.5f) * unit;
                        const float d2 = (px - l.x) * (px - l.x) + dy * dy;
                        if (d2 >= outer * outer) continue;
                        // The edge fades over 0.006 centred on the radius: for radius 0.3,
                        // distance 0.297 gives 1, 0.3 gives 0.5 and 0.303 gives 0. Taking the
                        // maximum keeps overlapping circles from dimming or adding to each other.
                        lit[x] = std::max(lit[x], Clamp01((l.r - std::sqrt(d2)) / edge + 0.5f));
                    }
                };
                soft(from, in0);
                std::fill(lit.begin() + in0, lit.begin() + in1, 1.0f);
                soft(in1, to);
            }
            const std::uint32_t* in = src.Row(y);
            std::uint32_t* out = dst.Row(y);
            // No circle reached this row; with both at 0 the last fill alone blackens it.
            if (first >= last) first = last = 0;
            std::fill(out, out + first, 0xFF000000u);
            for (int x = first; x < last; ++x)
                out[x] = lit[x] >= 1 ? in[x] : dark(in[x], static_cast<unsigned>(lit[x] * 256));
            std::fill(out + last, out + w, 0xFF000000u);
        }
    });
}

// A function-local static is built on first use, so RegisterProgram also works from static
// initialisers in other source files.
std::map<std::string, Graphics::Program, std::less<>>& Programs() {
    static std::map<std::string, Graphics::Program, std::less<>> programs = {
        {"Mosaic", Mosaic}, {"Sand", Sand}, {"SearchLight", SearchLight}};
    return programs;
}

void Run(const RenderTexture& source, RenderTexture& destination, const Material* material,
         const EffectMaterial* arrays) {
    // Done before the lookup, so a null material, an empty shader name and an unknown one all
    // still give a plain copy.
    if (&source != &destination) destination.CopyFrom(source);
    if (!material || material->shader.empty()) return;
    auto& programs = Programs();
    auto it = programs.find(material->shader);
    if (it == programs.end()) {
        static std::set<std::string, std::less<>> warned;
        if (warned.insert(material->shader).second)
            Log::Warning("No effect program \"" + material->shader + "\": the picture is copied unchanged");
        return;
    }
    // In place, the program gets a separate copy to read, as its writes would otherwise change
    // pixels it has yet to read.
    if (&source == &destination) {
        const RenderTexture copy = source;
        it->second(copy, destination, *material, arrays);
    } else {
        it->second(source, destination, *material, arrays);
    }
}

}  // namespace

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    Run(source, destination, material, nullptr);
}

// The pointer's declared type picks the overload: an EffectMaterial passed as a Material pointer
// takes the other one and its arrays don't reach the program.
void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const EffectMaterial* material) {
    Run(source, destination, material, material);
}

// Registering a name again replaces its program, built-in ones included.
void Graphics::RegisterProgram(std::string name, Program program) {
    Programs()[std::move(name)] = std::move(program);
}

bool Graphics::HasProgram(std::string_view name) {
    return Programs().count(name) > 0;
}

}  // namespace engine
