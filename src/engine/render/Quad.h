#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// One parallelogram to draw, in pixels of the target (top-left origin, y down). A point of the
// quad is origin + s * edgeS + t * edgeT with s and t in [0, 1); the picture is sampled at
// u = u0 + s * (u1 - u0), v = v0 + t * (v1 - v0) (0..1 of the bitmap, v = 0 its top row) and
// multiplied by the colour, which is the same everywhere or, with `gradient`, the bilinear mix
// of the corner colours c00 (s 0, t 0), c10, c01 and c11.
struct Quad {
    Vector2 origin, edgeS, edgeT;
    const Bitmap* bitmap = nullptr;  // none: plain colour
    int level = 0;                   // which level of the bitmap is sampled
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color c00 = Color::White(), c10 = Color::White(), c01 = Color::White(), c11 = Color::White();
    bool gradient = false;
    // A radial fill: only the points whose angle around the quad's centre (in s, t) lies
    // within `radialAmount` of a turn from `radialStart` (radians; 0 = towards t = 0,
    // growing towards s = 0 when clockwise) are drawn.
    bool radial = false;
    float radialStart = 0, radialAmount = 1;
    bool radialClockwise = true;
    // A second picture that multiplies the first (a label material's face or outline texture),
    // sampled at mu0 + s * mdu, mv0 + t * mdv, repeating.
    const Bitmap* mask = nullptr;
    float mu0 = 0, mv0 = 0, mdu = 1, mdv = 1;
    // Only the half with s + t < 1 (a picture seen in perspective is drawn as two such halves).
    bool triangle = false;
    // Only the pixels whose centres lie in [clipX0, clipX1) x [clipY0, clipY1) (target pixels,
    // y down) are drawn: a RectMask above the graphic.
    bool clip = false;
    float clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

}  // namespace engine
