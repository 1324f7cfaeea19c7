#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Clips what is drawn and what is hit to its object's box: every graphic and particle system
// at and below the object shows only inside the box, and a touch outside it passes through to
// what lies below. The clip is axis-aligned in screen pixels: a turned or bent box clips to the
// screen rectangle around it. Nested masks clip to the overlap of their boxes. A disabled mask,
// or one on an object without a box, clips nothing. Only content under a canvas is clipped;
// world content seen through a camera is not.
class RectMask : public Component {
  public:
    // The box as a screen rectangle (pixels, lower-left origin, y up).
    Rect ScreenRect() const;

    // The clip that the masks at and above `object` give, intersected; false when none clips.
    // A clip that the masks leave empty has a width or height of 0.
    static bool ClipOf(const GameObject* object, Rect& clip);
    // Overlap of two rectangles; width and height 0 when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
