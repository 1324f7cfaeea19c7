#pragma once

#include <vector>

#include "engine/fx/RenderTexture.h"
#include "engine/render/Quad.h"

namespace engine {

// Draws quads in order (later on top) with source-over blending into the rows [rowBegin,
// rowEnd) of a target (and the columns [colBegin, colEnd)). Rows of one target may be drawn
// on several threads at once; a pixel comes out the same whatever part of the target is drawn.
class Raster {
  public:
    static void Draw(const std::vector<Quad>& quads, RenderTexture& target, int rowBegin, int rowEnd);
    static void Draw(const Quad& quad, RenderTexture& target, int rowBegin, int rowEnd, int colBegin = 0,
                     int colEnd = 1 << 30);
    // The bitmap level to sample when `texelsPerPixel` texels of level 0 fall on one pixel.
    static int LevelFor(const Bitmap& bitmap, float texelsPerPixel);
};

}  // namespace engine
