#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// The arithmetic a value tween needs of its value type: Lerp (not clamped, so that Back and
// Elastic eases overshoot), Add and Diff (relative ends and changes), Times (the change of k
// loops, for incremental loops). Defined for float, Vector2, Vector3, Color and Quaternion.
template <class T>
struct TweenValue;

template <class T>
struct LinearTweenValue {
    static T Lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T Add(T a, T d) { return a + d; }
    static T Diff(T b, T a) { return b - a; }
    static T Times(T d, int k) { return d * static_cast<float>(k); }
};

template <>
struct TweenValue<float> : LinearTweenValue<float> {};
template <>
struct TweenValue<Vector2> : LinearTweenValue<Vector2> {};
template <>
struct TweenValue<Vector3> : LinearTweenValue<Vector3> {};
template <>
struct TweenValue<Color> : LinearTweenValue<Color> {};

// Rotations: Lerp is the spherical interpolation along the shorter arc; a relative end and a
// change are rotations applied after the start.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (dot < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            dot = -dot;
        }
        if (dot > 0.9995f)
            return Normalized(
                {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
        const float theta = std::acos(std::fmin(dot, 1.0f));
        const float s = std::sin(theta);
        const float wa = std::sin((1 - t) * theta) / s;
        const float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Add(Quaternion a, Quaternion d) { return d * a; }
    static Quaternion Diff(Quaternion b, Quaternion a) { return b * a.Inverse(); }
    static Quaternion Times(Quaternion d, int k) {
        // The same axis, k times the angle.
        if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
        const float half = std::acos(std::fmin(d.w, 1.0f));
        const float s = std::sin(half);
        if (s < 1e-6f) return Quaternion::Identity();
        const Vector3 axis{d.x / s, d.y / s, d.z / s};
        return Quaternion::AngleAxis(2 * half * RAD2DEG * static_cast<float>(k), axis);
    }
    static Quaternion Normalized(Quaternion q) {
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
    }
};

}  // namespace engine
