#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture the renderer draws into: RGBA, 8 bits a channel, colour premultiplied by alpha
// (the same as straight alpha for the opaque frames the renderer draws), the top row first
// (as PNG files and windows store it). Pixel (0, 0) is the top-left corner; screen
// coordinates of the engine (origin lower-left, y up) map to row height - 1 - y.
class RenderTexture {
  public:
    RenderTexture() = default;
    RenderTexture(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    // Resizes (contents undefined afterwards); sizes below 1 are taken as 1.
    void Resize(int width, int height);

    std::uint32_t* Row(int y) { return data.data() + static_cast<size_t>(y) * w; }
    const std::uint32_t* Row(int y) const { return data.data() + static_cast<size_t>(y) * w; }
    std::uint32_t* Pixels() { return data.data(); }
    const std::uint32_t* Pixels() const { return data.data(); }

    void Clear(Color c);
    // The pixel at (x, y), top-left origin, as stored; transparent black outside.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void CopyFrom(const RenderTexture& other);

    // Writes a PNG file (the folder must exist). "" when it worked, else the reason.
    std::string SavePng(const std::filesystem::path& file) const;

    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t p);

  private:
    int w = 0, h = 0;
    std::vector<std::uint32_t> data;
};

}  // namespace engine
