/*
 * Euler angles in degrees survive the trip through a quaternion and back, and a quarter turn about
 * z carries the x axis onto the y axis.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Quaternion, EulerRoundTripAndRotation) {
    // The last case must come back as 270, not as the equal angle -90.
    const struct {
        Vector3 euler;
    } cases[] = {{{0, 0, 90}}, {{30, 0, 0}}, {{0, 45, 0}}, {{10, 20, 30}}, {{0, 0, 270}}};
    for (const auto& c : cases) {
        const Vector3 back = Quaternion::Euler(c.euler).EulerAngles();
        EXPECT_NEAR(back.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(back.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(back.z, c.euler.z, 1e-3f);
    }
    const Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
}
