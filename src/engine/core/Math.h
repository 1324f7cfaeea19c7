/*
 * Supplies the scalar helpers, vectors, colour, rotation and rectangle the engine computes with,
 * as plain float values without shared state. Interpolation clamps t through Clamp01 unless the
 * name says Unclamped. The == operators compare components exactly; Approximately is the tolerant
 * test, for single floats. Quaternion builds on Vector3: Euler composes AngleAxis turns, and
 * EulerAngles takes a rotation apart into degrees again.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Small value types shared by the whole engine. Units: positions in canvas pixels (y up),
// angles in degrees, colours as floats 0..1.
namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

// Expects lo <= hi. With the bounds swapped hi wins: Clamp(5, 10, 0) is 0.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// t outside 0..1 stops at an end: Lerp(10, 20, 1.5) is 20.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Goes past the ends for overshoot: LerpUnclamped(10, 20, 1.5) is 25.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The inverse of Lerp, also for a falling range: InverseLerp(20, 10, 12) is -8 / -10 = 0.8. An
// empty range gives 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but never drops below 1e-6: around 1000 it is
    // 0.001, while near 0 the floor lets tiny values equal 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Clamp01(t);
        return a + (b - a) * t;
    }
    // Multiplies component by component and gives a vector, not a dot product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like a widening
    // Explicit because it drops z, while the widening above loses nothing.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Defaults to opaque black. The arithmetic covers alpha as well and does not clamp, so sums can
// leave 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints: White leaves the other colour as it is, and Clear gives all zeros.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        t = Clamp01(t);
        // Alpha is blended like the rest, so halfway from White to Clear is (0.5, 0.5, 0.5, 0.5),
        // darker as well as more transparent.
        return x + (y - x) * t;
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisors avoid integer division: 51 gives 0.2, not 0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// Rotation as a unit quaternion. Euler angles in degrees, applied Z, then X, then Y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // In a * b the right factor turns first, so the order matters; a child's world rotation is
    // parent * local.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix: t is twice the cross product u x v, and the result is v
    // + w * t + u x t. It holds for unit length only. A quarter turn about z on (1, 0, 0) has t =
    // (0, 1.414, 0), then adds (0, 1, 0) and (-1, 0, 0) to reach (0, 1, 0).
    Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z),
                        2 * (u.x * v.y - u.y * v.x)};
        return v + t * w + Vector3{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
    }
    // Negating the vector part inverts a unit quaternion only; another length would need a
    // division by its square.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Compares components, not rotations: q and -q turn alike but are unequal.
    constexpr bool operator==(const Quaternion&) const = default;

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float len = axis.Magnitude();
        // A zero axis has no direction, so it means no turn; this also keeps the division below
        // from failing.
        if (len == 0) return Identity();
        const float h = degrees * DEG2RAD * 0.5f;
        // Dividing by the length lets callers pass an axis of any length: 90 degrees about (0, 0,
        // 2) gives s = 0.3536 and z = 0.7071.
        const float s = std::sin(h) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }
    static Quaternion Euler(Vector3 e) {
        // The rightmost factor acts first, which gives the order Z, X, Y. EulerAngles relies on
        // this order, so the two must change together.
        return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
    }
    static Quaternion Euler(float ex, float ey, float ez) { return Euler(Vector3{ex, ey, ez}); }
    // Angles in [0, 360).
    Vector3 EulerAngles() const {
        auto wrap = [](float a) {
            // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
            a = std::fmod(a, 360.0f);
            if (a < 0) a += 360.0f;
            // A tiny negative angle plus 360 can round to 360 itself; snapping it to 0 keeps the
            // range half-open and avoids showing 359.9999 for no turn.
            return a >= 359.9999f ? 0.0f : a;
        };
        // Rounding can push the sine slightly past 1, where asin returns NaN.
        const float sinX = Clamp(2 * (w * x - y * z), -1, 1);
        const float ex = std::asin(sinX);
        float ey, ez;
        // With x near +90 or -90 degrees, Y and Z turn about the same line and only their
        // combination is defined. All of it goes to Y and Z is set to 0, so the angles may differ
        // from those given to Euler while the rotation is practically the same.
        if (std::fabs(sinX) > 0.9999f) {
            ey = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
            ez = 0;
        } else {
            ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
            ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
        }
        return {wrap(ex * RAD2DEG), wrap(ey * RAD2DEG), wrap(ez * RAD2DEG)};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const {
        // All four edges count as inside, so two rects that touch both contain a point on the
        // shared edge. A negative width or height contains nothing.
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
