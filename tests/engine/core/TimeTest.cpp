/*
 * Scene frames with a fixed step drive the static clock, and its scaled, unscaled and real times
 * are compared with sums worked out by hand. The clock is reset around each test because it
 * outlives the scenes.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using engine::Scene;
using engine::Time;

class Clock : public testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(Clock, FixedStepWithTimeScale) {
    Scene scene;
    Time::SetFrameStep(0.1f);
    scene.RunFrame();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        scene.RunFrame();
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // One frame at full speed and four at half: 0.1 + 4 * 0.05 = 0.3, against 5 * 0.1 = 0.5
    // unscaled.
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-6f);
    Time::SetTimeScale(0);
    scene.RunFrame();
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    Time::SetTimeScale(-2);
    // A negative scale is held at 0, so time cannot run backwards.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(Clock, DeltaIsCappedButRealTimeIsNot) {
    Scene scene;
    Time::SetFrameStep(2.0f);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::MAX_DELTA);
    EXPECT_FLOAT_EQ(Time::time(), Time::MAX_DELTA);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
}

TEST_F(Clock, FixedUpdateRunsPerFixedStepOfScaledTime) {
    struct Counter : engine::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    Scene scene;
    auto* c = scene.CreateObject("c")->AddComponent<Counter>();
    Time::SetFrameStep(0.05f);
    for (int i = 0; i < 10; ++i)
        scene.RunFrame();  // 0.5 s
    // 25 calls in 0.5 s make a fixed step of 0.02 s. A frame of 0.05 s holds two and a half steps,
    // so the rest has to carry over to the next frame.
    EXPECT_EQ(c->fixed, 25);
    Time::SetTimeScale(0);
    scene.RunFrame();
    EXPECT_EQ(c->fixed, 25);
}
