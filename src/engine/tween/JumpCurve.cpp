/*
 * Adds a parabolic hop on y to a straight, unclamped interpolation between two points.
 */
#include "engine/tween/JumpCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 JumpCurve::At(Vector3 start, float t) const {
    const Vector3 line = Vector3::LerpUnclamped(start, end, t);
    const float hops = Clamp01(t) * static_cast<float>(std::max(count, 1));
    // Whole hop counts give u = 0, so each landing, t = 1 included, lies on the line.
    const float u = hops - std::floor(hops);
    return line + Vector3{0, height * 4 * u * (1 - u), 0};
}

}  // namespace engine
