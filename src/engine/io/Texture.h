#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture for the renderer: either a resource path that the renderer loads, or pixels made
// at run time (RGBA, row 0 at the bottom). `version` grows with every change of the pixels, so
// a renderer knows when to upload them again.
class Texture {
  public:
    enum class Wrap { Clamp, Repeat };

    Texture() = default;
    Texture(int width, int height);  // transparent black pixels
    explicit Texture(std::string resourcePath, int width = 0, int height = 0);

    const std::string& path() const { return resourcePath; }
    int width() const { return w; }
    int height() const { return h; }
    Wrap wrapMode = Wrap::Clamp;

    // Out-of-range coordinates are ignored (set) or give transparent black (get).
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    const std::vector<std::uint8_t>& pixels() const { return rgba; }  // empty for a path texture
    std::uint64_t version() const { return changes; }

  private:
    std::string resourcePath;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t changes = 0;
};

}  // namespace engine
