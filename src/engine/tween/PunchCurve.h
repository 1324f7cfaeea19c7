#pragma once

#include "engine/core/Math.h"

namespace engine {

// A punch: a swing by `amount` that settles back to the rest value. The swings are `vibrato`
// half-waves of a sine (at least 1), each smaller than the one before, the last 1/vibrato of
// the first; every other swing passes the rest value to the other side, by `elasticity`
// (0..1) of its size. Ends exactly at rest.
class PunchCurve {
  public:
    Vector3 amount;
    int vibrato = 10;
    float elasticity = 1;

    // The offset from rest at progress t in [0, 1].
    Vector3 Offset(float t) const;
};

}  // namespace engine
