/*
 * Maps linear progress to eased progress. Evaluate clamps t, then picks a closed formula by curve;
 * the power, bounce, elastic and flash families share the helpers above it. The overshoot
 * parameter means something different to each family, and NaN in it selects the default, so every
 * family that reads it tests for NaN before calculating. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI_F = 3.14159265358979323846f;
constexpr float BACK_OVERSHOOT = 1.70158f;

float Pow(float b, int e) {
    float r = 1;
    for (int i = 0; i < e; ++i)
        r *= b;
    return r;
}

// The In, Out and InOut forms of t^e.
float PowIn(float t, int e) {
    return Pow(t, e);
}
// The In curve turned half a circle: 1 - PowIn(1 - t).
float PowOut(float t, int e) {
    return 1 - Pow(1 - t, e);
}
// The factor 2^(e-1) makes the halves meet at 0.5: for e = 3, 4 * 0.5^3 = 0.5, and the second half
// starts at 1 - 1/2.
float PowInOut(float t, int e) {
    return t < 0.5f ? Pow(2, e - 1) * Pow(t, e) : 1 - Pow(-2 * t + 2, e) / 2;
}

// Four parabolas that touch 1 where they join. The first reaches 1 at t = 1/2.75, since 7.5625 =
// 2.75^2; the later ones are centred on 1.5/d, 2.25/d and 2.625/d and dip less each time, to 0.75,
// 0.9375 and 0.984375.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic curves as a damped sine: amplitude a (>= 1) and period p.
struct ElasticShape {
    float a, p, s;
    ElasticShape(float amplitude, float period, float defaultPeriod) {
        p = period > 0 ? period : defaultPeriod;
        // An amplitude below 1 would push 1 / a beyond the domain of asin and make the whole curve
        // NaN.
        a = std::isnan(amplitude) || amplitude < 1 ? 1.0f : amplitude;
        // The phase shift at which the sine equals 1/a, so that a * sin cancels to exactly the end
        // value: In(1) = 1 and Out(0) = 0, whatever the amplitude.
        s = p / (2 * PI_F) * std::asin(1 / a);
    }
    // The rising half: -a 2^(10 (t-1)) sin(((t-1) - s) 2pi / p).
    float In(float t) const {
        const float u = t - 1;
        return -(a * std::exp2(10 * u) * std::sin((u - s) * 2 * PI_F / p));
    }
    float Out(float t) const { return a * std::exp2(-10 * t) * std::sin((t - s) * 2 * PI_F / p) + 1; }
};

// Splits t into n half-waves, even ones rising and odd ones falling, and scales each by the height
// of its peak. With count 6 and period 0.5 there are three peaks, of heights 1, 0.75 and 0.5; with
// period -0.5 they run 0.5, 0.75, 1.
float FlashCurve(Ease ease, float t, float count, float period) {
    // NaN has to be caught before the clamp, which would let it through to lround; the upper bound
    // keeps the result within int.
    const int n = std::isnan(count) ? 1 : static_cast<int>(std::lround(std::clamp(count, 1.0f, 1e6f)));
    const float p = std::clamp(period, -1.0f, 1.0f);
    const float x = t * static_cast<float>(n);
    // At t = 1, x equals n; the cap keeps the last half-wave, with u = 1, instead of starting
    // another.
    const int k = std::min(static_cast<int>(x), n - 1);  // half-wave index
    const float u = x - static_cast<float>(k);
    float shaped = u;
    if (ease == Ease::InFlash) shaped = PowIn(u, 2);
    if (ease == Ease::OutFlash) shaped = PowOut(u, 2);
    if (ease == Ease::InOutFlash) shaped = PowInOut(u, 2);
    const int peaks = (n + 1) / 2;
    const int j = k / 2;  // rising half-wave k and falling k + 1 share a peak
    // One peak (n of 1 or 2) would otherwise divide by zero; its height stays 1.
    const float spread = static_cast<float>(std::max(peaks - 1, 1));
    const float height =
        p >= 0 ? 1 - p * static_cast<float>(j) / spread : 1 + p * static_cast<float>(peaks - 1 - j) / spread;
    return height * (k % 2 == 0 ? shaped : 1 - shaped);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Only the Back curves use this value; Elastic and Flash get the raw overshoot because their
    // defaults differ.
    const float back = std::isnan(overshoot) ? BACK_OVERSHOOT : overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI_F / 2);
        case Ease::OutSine:
            return std::sin(t * PI_F / 2);
        case Ease::InOutSine:
            return -(std::cos(PI_F * t) - 1) / 2;
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            // The formula gives 2^-10 at 0, not 0, so the end point is returned exactly; the other
            // Expo curves do the same.
            return t == 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return ElasticShape(overshoot, period, 0.3f).In(t);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return ElasticShape(overshoot, period, 0.3f).Out(t);
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const ElasticShape e(overshoot, period, 0.45f);
            // Each half is the In or Out curve on doubled time, halved.
            return t < 0.5f ? e.In(2 * t) / 2 : (e.Out(2 * t - 1) - 1) / 2 + 1;
        }
        case Ease::InBack:
            // The weights back + 1 and -back sum to 1, so the curve ends at 1 for any overshoot,
            // while the negative square term pulls it below 0 early on.
            return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            const float s = back * 1.525f;
            // Both halves give 0.5 at t = 0.5 for any s, so changing the overshoot doesn't open a
            // jump in the middle.
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashCurve(ease, t, overshoot, period);
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
