/*
 * Compares Easing::Evaluate with reference values computed apart from it. A table drives one test
 * over the standard curves, while the other tests derive their expectations from closed formulas
 * or from points where the result is obvious. Evaluate takes the curve, the progress and up to two
 * shape parameters: back curves read the first as overshoot, elastic ones read the pair as
 * amplitude and period, flash ones as count and period. The tests share nothing but the constant
 * table, so their order doesn't matter.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using engine::Ease;
using engine::Easing;

namespace {

// One table row. The position in expected must match the position in the ts array of the test that
// walks the table.
struct EaseCase {
    Ease ease;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// The standard curves (Penner's equations, default overshoot 1.70158, elastic period 0.3 and
// 0.45 for InOut), evaluated independently in double precision.
const std::vector<EaseCase> STANDARD = {
    {Ease::Linear, {0.0000000f, 0.2500000f, 0.5000000f, 0.7500000f, 1.0000000f}},
    {Ease::InSine, {0.0000000f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0000000f}},
    {Ease::OutSine, {0.0000000f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0000000f}},
    {Ease::InOutSine, {-0.0000000f, 0.1464466f, 0.5000000f, 0.8535534f, 1.0000000f}},
    {Ease::InQuad, {0.0000000f, 0.0625000f, 0.2500000f, 0.5625000f, 1.0000000f}},
    {Ease::OutQuad, {0.0000000f, 0.4375000f, 0.7500000f, 0.9375000f, 1.0000000f}},
    {Ease::InOutQuad, {0.0000000f, 0.1250000f, 0.5000000f, 0.8750000f, 1.0000000f}},
    {Ease::InCubic, {0.0000000f, 0.0156250f, 0.1250000f, 0.4218750f, 1.0000000f}},
    {Ease::OutCubic, {0.0000000f, 0.5781250f, 0.8750000f, 0.9843750f, 1.0000000f}},
    {Ease::InOutCubic, {0.0000000f, 0.0625000f, 0.5000000f, 0.9375000f, 1.0000000f}},
    {Ease::InQuart, {0.0000000f, 0.0039062f, 0.0625000f, 0.3164062f, 1.0000000f}},
    {Ease::OutQuart, {0.0000000f, 0.6835938f, 0.9375000f, 0.9960938f, 1.0000000f}},
    {Ease::InOutQuart, {0.0000000f, 0.0312500f, 0.5000000f, 0.9687500f, 1.0000000f}},
    {Ease::InQuint, {0.0000000f, 0.0009766f, 0.0312500f, 0.2373047f, 1.0000000f}},
    {Ease::OutQuint, {0.0000000f, 0.7626953f, 0.9687500f, 0.9990234f, 1.0000000f}},
    {Ease::InOutQuint, {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::InExpo, {0.0000000f, 0.0055243f, 0.0312500f, 0.1767767f, 1.0000000f}},
    {Ease::OutExpo, {0.0000000f, 0.8232233f, 0.9687500f, 0.9944757f, 1.0000000f}},
    {Ease::InOutExpo, {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::InCirc, {0.0000000f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0000000f}},
    {Ease::OutCirc, {0.0000000f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0000000f}},
    {Ease::InOutCirc, {0.0000000f, 0.0669873f, 0.5000000f, 0.9330127f, 1.0000000f}},
    {Ease::InBack, {0.0000000f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0000000f}},
    {Ease::OutBack, {0.0000000f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0000000f}},
    {Ease::InOutBack, {-0.0000000f, -0.0996818f, 0.5000000f, 1.0996818f, 1.0000000f}},
    {Ease::InElastic, {0.0000000f, -0.0055243f, -0.0156250f, 0.0883883f, 1.0000000f}},
    {Ease::OutElastic, {0.0000000f, 0.9116117f, 1.0156250f, 1.0055243f, 1.0000000f}},
    {Ease::InOutElastic, {0.0000000f, 0.0119694f, 0.5000000f, 0.9880306f, 1.0000000f}},
    {Ease::InBounce, {0.0000000f, 0.0273438f, 0.2343750f, 0.5273438f, 1.0000000f}},
    {Ease::OutBounce, {0.0000000f, 0.4726562f, 0.7656250f, 0.9726562f, 1.0000000f}},
    {Ease::InOutBounce, {0.0000000f, 0.1171875f, 0.5000000f, 0.8828125f, 1.0000000f}},
};

}  // namespace

// A new row in STANDARD is covered without touching this loop. The tolerance of 2e-6 leaves room
// for the seven printed decimals and for float rounding inside the curve.
TEST(Easing, StandardCurvesAtQuarterSteps) {
    const std::array<float, 5> ts = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseCase& c : STANDARD)
        for (size_t i = 0; i < ts.size(); ++i)
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.expected[i], 2e-6f)
                << "ease " << static_cast<int>(c.ease) << " at t = " << ts[i];
}

TEST(Easing, BackOvershootParameter) {
    // InBack with overshoot s: (s + 1) t^3 - s t^2.
    for (float s : {0.0f, 3.5f, 20.0f}) {
        // With s = 3.5 this is 4.5 / 8 - 3.5 / 4 = -0.3125, a dip below the start. With s = 0 it
        // is 0.125, the plain cubic.
        EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, s), (s + 1) / 8 - s / 4, 1e-5f);
        // OutBack is InBack mirrored, 1 - InBack(1 - t). At t = 0.5 both read the same point, so s
        // = 3.5 gives 1.3125.
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, s), 1 - (s + 1) / 8 + s / 4, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 1, s), 1, 1e-6f);
    }
    // A larger overshoot overshoots further.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f, 8), Easing::Evaluate(Ease::OutBack, 0.6f));
}

TEST(Easing, ElasticAmplitudeAndPeriod) {
    // Amplitude below 1 counts as 1; the period sets where the swings fall.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.5f, 0.3f),
                    Easing::Evaluate(Ease::OutElastic, 0.3f));
    // Period 1: one slow swing, at t = 0.25 past the phase shift of 0.25 (sin = 0).
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 1, 1), 1, 1e-5f);
    // With a = 2 and p = 0.4 the shift s is 0.4 / 12 = 0.0333. At t = 0.3 the sine is then at 240
    // degrees, and the curve gives 0.25 * -0.866 + 1 = 0.7835.
    const float a = 2;
    const float p = 0.4f;
    // The shift makes the sine equal -1 / a at t = 0, so the curve starts at 0 for this amplitude
    // too. An amplitude below 1 would put 1 / a outside the domain of asin, hence the clamp to 1
    // tested above.
    const float s = p / (2 * 3.14159265f) * std::asin(1 / a);
    const float t = 0.3f;
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, t, a, p),
                a * std::exp2(-10 * t) * std::sin((t - s) * 2 * 3.14159265f / p) + 1, 1e-5f);
    for (Ease e : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        // The ends are compared exactly because the decaying formula doesn't reach them by itself:
        // for OutElastic with these parameters it would give about 1.00098 at t = 1.
        EXPECT_EQ(Easing::Evaluate(e, 0, a, p), 0);
        EXPECT_EQ(Easing::Evaluate(e, 1, a, p), 1);
    }
}

TEST(Easing, FlashCountsHalfWaves) {
    // Six flashes over the tween: up at 1/6, down at 2/6, ... back at 0 at the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6, 6), 1, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 6, 6), 0, 1e-5f);
    // Progress 1/12 times 6 is 0.5, halfway up the first half-wave.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 12, 6), 0.5f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 6), 0, 1e-6f);
    // An odd count ends at the end value; the default is one flash, a plain linear ramp.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 3), 1, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.3f), 0.3f, 1e-6f);
    // InFlash and OutFlash shape each half-wave like InQuad and OutQuad.
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 0.25f, 2), 0.25f, 1e-5f);
    // Progress 0.25 with two half-waves is the middle of the rising one, where OutQuad gives 0.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 0.25f, 2), 0.75f, 1e-5f);
    // Progress 0.75 is the middle of the falling half-wave, and the in-out shape passes through
    // 0.5 there.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutFlash, 0.75f, 2), 0.5f, 1e-5f);
}

TEST(Easing, FlashPeriodDampsOrGrowsPeaks) {
    // Period 1: the peaks fall from full to nothing; -1: they grow from nothing to full.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6, 6, 1), 1, 1e-5f);
    // Six half-waves have three peaks, at 1/6, 3/6 and 5/6. Their heights fall evenly: 1, 0.5, 0.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 3.0f / 6, 6, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 5.0f / 6, 6, 1), 0, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6, 6, -1), 0, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 5.0f / 6, 6, -1), 1, 1e-5f);
}

TEST(Easing, ProgressOutsideRangeIsClamped) {
    // Without the clamp, OutQuad's 1 - (1 - t)^2 would give -3 at t = -1 and fall back to 0 at t =
    // 2.
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, -1), 0);
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, 2), 1);
}
