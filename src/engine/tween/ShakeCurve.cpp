#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Keeps only the axes that may move.
Vector3 Masked(Vector3 v, Vector3 mask) {
    return {mask.x != 0 ? v.x : 0, mask.y != 0 ? v.y : 0, mask.z != 0 ? v.z : 0};
}

Vector3 Normalized(Vector3 v) {
    const float m = v.Magnitude();
    return m > 1e-6f ? v / m : Vector3{};
}

// A random direction among the axes that may move.
Vector3 RandomDirection(Vector3 mask) {
    for (int tries = 0; tries < 8; ++tries) {
        const Vector3 v = Masked(
            {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}, mask);
        const Vector3 n = Normalized(v);
        if (n.Magnitude() > 0) return n;
    }
    return Normalized(Masked({1, 1, 1}, mask));
}

}  // namespace

void ShakeCurve::Begin(float duration) {
    // Bounded, so that a wild vibrato cannot eat the memory.
    const float wanted = vibrato * duration;
    const int runs = std::isfinite(wanted) ? static_cast<int>(std::lround(Clamp(wanted, 2, 100000))) : 2;
    const float maxTurn = Clamp(randomness, 0, 180) * DEG2RAD;
    points_.assign(static_cast<size_t>(runs) + 1, Vector3{});
    Vector3 dir = RandomDirection(strength);
    Vector3 offset = dir;
    for (int i = 1; i < runs; ++i) {
        if (i > 1) {
            // The opposite of the last direction, turned towards a random perpendicular.
            const float turn = Random::Range(-maxTurn, maxTurn);
            const Vector3 back = -dir;
            // Gram-Schmidt keeps the perpendicular among the axes that move; on one axis
            // there is none, and the offset only shrinks or flips.
            const Vector3 r = RandomDirection(strength);
            const Vector3 side = Normalized(r - back * Dot(r, back));
            offset = back * std::cos(turn) + side * std::sin(turn);
            dir = offset.Magnitude() > 1e-6f ? Normalized(offset) : back;
        }
        const float size = fadeOut ? static_cast<float>(runs - i) / static_cast<float>(runs) : 1.0f;
        points_[static_cast<size_t>(i)] = Vector3::Scale(offset, strength) * size;
    }
}

Vector3 ShakeCurve::Offset(float t) const {
    if (points_.size() < 2) return {};
    const float x = Clamp01(t) * static_cast<float>(points_.size() - 1);
    const size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
    return Vector3::LerpUnclamped(points_[i], points_[i + 1], x - static_cast<float>(i));
}

}  // namespace engine
