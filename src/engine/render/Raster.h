#pragma once

#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Draws quads in order (later on top) with source-over blending into the rows [rowBegin,
// rowEnd) of a target. Rows of one target may be drawn on several threads at once.
class Raster {
  public:
    static void Draw(const std::vector<Quad>& quads, RenderTexture& target, int rowBegin, int rowEnd);
    static void Draw(const Quad& quad, RenderTexture& target, int rowBegin, int rowEnd);
    // The bitmap level to sample when `texelsPerPixel` texels of level 0 fall on one pixel.
    static int LevelFor(const Bitmap& bitmap, float texelsPerPixel);
};

}  // namespace engine
