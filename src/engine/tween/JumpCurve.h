#pragma once

#include "engine/core/Math.h"

namespace engine {

// A jump: the position runs straight from start to end (on the eased progress) while it hops
// `count` times (at least 1) on y, each hop a parabola that peaks `height` above the straight
// line (a negative height hops down).
class JumpCurve {
  public:
    Vector3 end;
    float height = 0;
    int count = 1;

    Vector3 At(Vector3 start, float t) const;
};

}  // namespace engine
