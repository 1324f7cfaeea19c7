/*
 * Steps a particle system by hand and checks how many particles live, where they are and which
 * state the system is in, then checks the colour conversions between RGB and HSV. The fixture
 * gives each test its own scene with one stopped system at a rate of 10 per second and a lifetime
 * of 1 second, so expected counts follow from rate, time and lifetime. Tests change the settings
 * before Play or Simulate, because emission starts from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        scene.MakeCurrent();
        ps = scene.CreateObject("ps")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->seed = 3;
        ps->rateOverTime = 10;
        ps->startLifetime = 1;
        ps->Stop(true);  // it played on awake, with the defaults
    }
    Scene scene;
    // Borrowed: the component belongs to an object created in the scene above, so it must not be
    // deleted here.
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Step(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Step(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Step(0.5f);  // the first five are over a second old and die: rate x lifetime stay
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 10);  // stopping ends emission; the live ones die out
    ps->Step(1);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateAheadRestartsAndLeavesItPausedUntilPlay) {
    ps->Play();
    ps->Step(0.3f);
    ps->startLifetime = 100;
    ps->Simulate(15);
    // The lifetime of 100 outlasts the 15 seconds, so nothing has died: 10 per second x 15 = 150.
    EXPECT_NEAR(ps->particleCount(), 150, 1);
    // Spread over the 15 seconds, not born together.
    float oldest = 0;
    for (const auto& p : ps->particles())
        oldest = std::max(oldest, p.age);
    EXPECT_GT(oldest, 14.5f);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Step(0.1f);
    EXPECT_NEAR(ps->particleCount(), 151, 1);
}

TEST_F(ParticleSystemTest, NonLoopingStopsAfterItsDurationAndBurstsAtEachCycle) {
    ps->looping = false;
    ps->duration = 1;
    ps->burstCount = 4;
    ps->startLifetime = 10;
    ps->Play();
    // The burst comes with Play itself, before any step.
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Step(1.5f);
    EXPECT_TRUE(ps->isStopped());
    // 4 from the burst and 10 from the one second of duration; the other half second of the step
    // emits nothing, and a lifetime of 10 keeps them all alive.
    EXPECT_EQ(ps->particleCount(), 14);
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticlesInLocalSpace) {
    ps->shape = ParticleSystem::Shape::Cone;
    ps->coneAngle = 0;
    ps->startSpeed = 100;
    ps->gravity = {0, -100, 0};
    ps->burstCount = 1;
    ps->rateOverTime = 0;
    ps->Play();
    ps->Step(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    // Velocity changes before position: 100 - 100 x 0.5 = 50, then 50 x 0.5 = 25. Moving first
    // would give 50.
    EXPECT_NEAR(ps->particles()[0].position.y, 25, 1e-3);  // velocity 50 after the step
    EXPECT_NEAR(ps->particles()[0].velocity.y, 50, 1e-3);
}

TEST_F(ParticleSystemTest, OwnRandomnessLeavesTheEngineGeneratorAlone) {
    Random::InitState(42);
    const float expected = Random::Value();
    Random::InitState(42);
    ps->startColor.mode = ParticleSystem::ColorMode::RandomColor;
    ps->startSizeMax = 40;
    ps->Play();
    ps->Step(2);
    // Still the first value after seeding with 42; one draw by the particles from the shared
    // generator would have moved it on.
    EXPECT_EQ(Random::Value(), expected);
}

TEST(ColorHSVTest, RoundTripsAndKnownHues) {
    struct Case {
        Color c;
        float h, s, v;
    };
    // Hue runs from 0 to 1, so orange at 30 of 360 degrees is 1/12. Grey has no hue, and 0 stands
    // for it.
    const Case cases[] = {{{1, 0, 0}, 0, 1, 1},
                          {{0, 1, 0}, 1.0f / 3, 1, 1},
                          {{0, 0, 1}, 2.0f / 3, 1, 1},
                          {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
                          {{1, 0.5f, 0}, 1.0f / 12, 1, 1}};
    for (const Case& k : cases) {
        float h, s, v;
        RGBToHSV(k.c, h, s, v);
        EXPECT_NEAR(h, k.h, 1e-5);
        EXPECT_NEAR(s, k.s, 1e-5);
        EXPECT_NEAR(v, k.v, 1e-5);
        const Color back = HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, k.c.r, 1e-5);
        EXPECT_NEAR(back.g, k.c.g, 1e-5);
        EXPECT_NEAR(back.b, k.c.b, 1e-5);
    }
}

}  // namespace
