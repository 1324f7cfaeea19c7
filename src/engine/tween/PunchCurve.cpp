/*
 * Computes a decaying, side-switching sine swing as an offset from rest, directly from the
 * progress.
 */
#include "engine/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 PunchCurve::Offset(float t) const {
    t = Clamp01(t);
    if (t >= 1) return {};
    const int n = std::max(vibrato, 1);
    const float x = t * static_cast<float>(n);
    const int k = std::min(static_cast<int>(x), n - 1);
    // Shrinks linearly: with vibrato 4 the swings measure 1, 0.75, 0.5 and 0.25.
    const float size = static_cast<float>(n - k) / static_cast<float>(n);
    const float side = k % 2 == 0 ? 1 : -Clamp01(elasticity);
    return amount * (side * size * std::sin(PI * (x - static_cast<float>(k))));
}

}  // namespace engine
