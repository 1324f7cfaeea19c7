#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/fx/RenderTexture.h"
#include "engine/render/SceneRenderer.h"

// Pictures for a look go to out/visual/ under the test's working folder.
inline std::filesystem::path ShotDir(const std::string& sub) {
    auto dir = std::filesystem::current_path() / "out" / "visual" / sub;
    std::filesystem::create_directories(dir);
    return dir;
}

// A box of pixels, right and bottom exclusive; empty when right <= left.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (top + bottom) * 0.5f; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline float Brightness(engine::Color c) {
    return std::max({c.r, c.g, c.b});
}

// The bounding box, within `area`, of the pixels where `a` and `b` differ by more than the
// threshold of full brightness (or, with no `b`, of the pixels brighter than that).
inline PixelBox InkBox(const engine::RenderTexture& a, const engine::RenderTexture* b, PixelBox area,
                       float threshold = 0.25f) {
    PixelBox box{area.right, area.bottom, area.left, area.top};
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, a.width());
    area.bottom = std::min(area.bottom, a.height());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const float v = b ? std::abs(Brightness(a.GetPixel(x, y)) - Brightness(b->GetPixel(x, y)))
                              : Brightness(a.GetPixel(x, y));
            if (v < threshold) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}
