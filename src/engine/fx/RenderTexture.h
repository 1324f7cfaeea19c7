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
    void CopyFrom(const RenderTexture& other);  // the placement too

    // Where the picture lies on the screen: its top-left pixel's place in screen pixels
    // (top-left origin) and the screen's size. By default the picture is the whole screen;
    // effects that work in fractions of the screen read the placement, so that they look the
    // same on a picture of part of it.
    struct Placement {
        int x = 0, y = 0;
        int screenWidth = 0, screenHeight = 0;  // 0: the picture's own size
    };
    void SetPlacement(Placement p) { place = p; }
    int placeX() const { return place.x; }
    int placeY() const { return place.y; }
    int screenWidth() const { return place.screenWidth > 0 ? place.screenWidth : w; }
    int screenHeight() const { return place.screenHeight > 0 ? place.screenHeight : h; }

    // Writes a PNG file (the folder must exist). "" when it worked, else the reason.
    std::string SavePng(const std::filesystem::path& file) const;

    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t p);

  private:
    int w = 0, h = 0;
    std::vector<std::uint32_t> data;
    Placement place;
};

}  // namespace engine
