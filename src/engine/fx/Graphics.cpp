#include "engine/fx/Graphics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowPool.h"
#include "engine/text/Material.h"

namespace engine {

namespace {

std::map<std::string, Graphics::Program, std::less<>>& Programs();

// A fixed grain in [0, 1) per pixel.
float Grain(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

void Mosaic(const RenderTexture& src, RenderTexture& dst, const Material& m, const EffectMaterial*) {
    const int cell = static_cast<int>(std::floor(m.GetFloat("_Size")));
    if (cell <= 1) return;
    const int w = src.width(), h = src.height();
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const int cy = std::min(h - 1, (y / cell) * cell + cell / 2);
            const std::uint32_t* in = src.Row(cy);
            std::uint32_t* out = dst.Row(y);
            for (int x = 0; x < w; ++x)
                out[x] = in[std::min(w - 1, (x / cell) * cell + cell / 2)];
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
                out[x] = lum * 0.5f + Grain(x, y) * 0.5f < threshold ? sand : p;
            }
        }
    });
}

void SearchLight(const RenderTexture& src, RenderTexture& dst, const Material&, const EffectMaterial* em) {
    const std::vector<float> none;
    const std::vector<Vector4> noCentres;
    const std::vector<float>& radius = em ? em->GetFloatArray("_Radius") : none;
    const std::vector<Vector4>& centre = em ? em->GetVectorArray("_Center") : noCentres;
    const int w = src.width(), h = src.height();
    const float unit = 1.0f / h, edge = 0.006f;
    RowPool::Shared().Run(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float py = (h - 1 - y + 0.5f) * unit;
            const std::uint32_t* in = src.Row(y);
            std::uint32_t* out = dst.Row(y);
            for (int x = 0; x < w; ++x) {
                const float px = (x + 0.5f) * unit;
                float light = 0;
                for (size_t i = 0; i < radius.size(); ++i) {
                    const float r = radius[i];
                    if (r <= 0) continue;
                    const Vector4 c = i < centre.size() ? centre[i] : Vector4();
                    const float d = std::sqrt((px - c.x) * (px - c.x) + (py - c.y) * (py - c.y));
                    light = std::max(light, Clamp01((r - d) / edge + 0.5f));
                    if (light >= 1) break;
                }
                const std::uint32_t p = in[x];
                if (light >= 1) {
                    out[x] = p;
                } else {
                    const unsigned k = static_cast<unsigned>(light * 256);
                    out[x] = (((p & 0xFF) * k) >> 8) | (((((p >> 8) & 0xFF) * k) >> 8) << 8) |
                             (((((p >> 16) & 0xFF) * k) >> 8) << 16) | 0xFF000000u;
                }
            }
        }
    });
}

std::map<std::string, Graphics::Program, std::less<>>& Programs() {
    static std::map<std::string, Graphics::Program, std::less<>> programs = {
        {"Mosaic", Mosaic}, {"Sand", Sand}, {"SearchLight", SearchLight}};
    return programs;
}

void Run(const RenderTexture& source, RenderTexture& destination, const Material* material,
         const EffectMaterial* arrays) {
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

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const EffectMaterial* material) {
    Run(source, destination, material, material);
}

void Graphics::RegisterProgram(std::string name, Program program) {
    Programs()[std::move(name)] = std::move(program);
}

bool Graphics::HasProgram(std::string_view name) {
    return Programs().count(name) > 0;
}

}  // namespace engine
