#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A shake: straight runs between random offsets, starting and ending at rest. There are
// vibrato x duration runs (at least 2), so vibrato counts jolts per second. Each offset
// points the opposite way of the one before, turned by a random angle of up to `randomness`
// degrees (0: back and forth along one line, 180: anywhere), and has the size of `strength`
// on each axis (an axis of strength 0 never moves); with fadeOut the offsets shrink linearly
// to nothing by the end. The offsets are drawn from the engine's generator when the shake
// starts (see Random), so a seeded run repeats.
class ShakeCurve {
  public:
    Vector3 strength{1, 1, 0};
    float vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

    // Draws the offsets for a shake of the given length.
    void Begin(float duration);
    // The offset from rest at progress t in [0, 1].
    Vector3 Offset(float t) const;
    const std::vector<Vector3>& points() const { return points_; }

  private:
    std::vector<Vector3> points_;
};

}  // namespace engine
