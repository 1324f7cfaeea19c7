/*
 * Tests the tweens that move, rotate, scale, jump, punch and shake a Transform, and how they
 * follow the life of their object. The fixture puts an object under a shifted parent, so world and
 * local coordinates differ and a mix-up shows. Most tests advance time directly with Step, while
 * those about destruction and time scale go through Scene::RunFrame with a fixed frame step.
 * Angles are compared modulo 360 degrees, since one rotation can be read back as different
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// Checks each axis separately, so a failure names the axis. The reported line is the one in this
// helper, not the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTween : public TweenTest {
  protected:
    // The fixed step makes each RunFrame worth 0.25 s at time scale 1, whatever the machine's
    // speed. Tests that use Step pass their own times.
    void SetUp() override {
        TweenTest::SetUp();
        Time::Reset();
        Time::SetFrameStep(0.25f);
        parent = scene.CreateObject("parent");
        parent->transform()->SetLocalPosition({100, 0, 0});
        object = scene.CreateObject("object", parent);
        t = object->transform();
    }
    // Runs while scene is still alive, since members are destroyed after TearDown. Resetting Time
    // keeps the fixed frame step and any changed time scale from leaking into the next test.
    void TearDown() override {
        TweenTest::TearDown();
        Time::Reset();
    }

    Scene scene;
    // Plain pointers to what the scene created. Nothing in the fixture deletes them, and object
    // and t must not be followed once a test has destroyed the object.
    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    Transform* t = nullptr;
};

}  // namespace

TEST_F(TransformTween, MovesInWorldAndLocalSpace) {
    // The world position goes from (100, 0, 0) to (150, 20, 0). Halfway it is (125, 10, 0), which
    // is (25, 10, 0) relative to the parent.
    Tweens::Move(t, {150, 20, 0}, 1).SetEase(Ease::Linear);
    Step(1, 0.5f);
    ExpectNear(t->localPosition(), {25, 10, 0});
    Step(1, 0.5f);
    ExpectNear(t->position(), {150, 20, 0});

    Tweens::LocalMove(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Step(1, 1);
    ExpectNear(t->position(), {100, 0, 0});
}

TEST_F(TransformTween, PerAxisTweensWriteOnlyTheirAxis) {
    Tweens::LocalMoveX(t, 40, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveY(t, -20, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveZ(t, 5, 1).SetEase(Ease::Linear);
    Step(1, 0.5f);
    // Three tweens write the same vector in one update. If one wrote back a whole position it had
    // read earlier, it would undo the others' axes.
    ExpectNear(t->localPosition(), {20, -20, 2.5f});
    Step(1, 0.5f);
    ExpectNear(t->localPosition(), {40, -20, 5});
    Tweens::MoveX(t, 0, 1).SetRelative().From(30);  // world x from 170 back to 140
    // No Step comes before this check: From writes the start value at once.
    EXPECT_NEAR(t->position().x, 170, 1e-3f);
}

TEST_F(TransformTween, Scales) {
    Tweens::Scale(t, 3, 1).SetEase(Ease::Linear);
    Step(1, 0.5f);
    ExpectNear(t->localScale(), {2, 2, 2});
    Step(1, 0.5f);
    // From makes the given value the start and the current one the end, so this runs from 0 to the
    // present 3 and {1, 2, 3} is not reached.
    Tweens::Scale(t, Vector3{1, 2, 3}, 1).From(Vector3{0, 0, 0});
    ExpectNear(t->localScale(), {0, 0, 0});
    Step(1, 1);
    ExpectNear(t->localScale(), {3, 3, 3});
    Tweens::ScaleX(t, 0.5f, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(1, 1);
    ExpectNear(t->localScale(), {0.5f, 3, 3});
    Step(1, 1);
    ExpectNear(t->localScale(), {3, 3, 3});
}

TEST_F(TransformTween, RotationModes) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        RotateMode mode;
        bool relative;
        float halfwayZ;  // local z angle halfway, in [0, 360)
    };
    // Halfway values worked out: 350 to 10 is +20 the short way, so 360, that is 0. From 10 to 300
    // is -70, so -25, that is 335. The full 540 gives 270, and 90 - 180 = -90 is 270 again.
    const std::vector<Case> cases = {
        {"fast takes the short way", {0, 0, 350}, {0, 0, 10}, RotateMode::Fast, false, 0},
        {"fast across zero the other way", {0, 0, 10}, {0, 0, 300}, RotateMode::Fast, false, 335},
        {"beyond 360 turns every turn", {0, 0, 0}, {0, 0, 540}, RotateMode::Beyond360, false, 270},
        {"relative turns by the amount", {0, 0, 90}, {0, 0, -360}, RotateMode::Fast, true, 270},
    };
    for (const Case& c : cases) {
        // The previous case was left at half its time, and its tween would go on writing the same
        // rotation.
        Tweens::Clear();
        t->SetLocalEulerAngles(c.start);
        Tweens::LocalRotate(t, c.end, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Step(1, 0.5f);
        const float z = t->localEulerAngles().z;
        // The remainder brings the difference into -180 to 180, so 359.995 and 0 count as 0.005
        // apart rather than almost a full turn.
        const float diff = std::fabs(std::remainder(z - c.halfwayZ, 360.0f));
        EXPECT_LT(diff, 0.01f) << c.name << ": z = " << z;
    }

    // From beyond full turns: the closing spin of a quiz, 12.5 turns back to rest.
    Tweens::Clear();
    t->SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(t, {0, 0, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear).From({0, 0, 4500});
    Step(1, 0.1f);
    // After a tenth of the time 4050 degrees are left, 11.25 turns, which reads as 90. Taking the
    // short way would show no turning at all, as 4500 would be reduced first.
    EXPECT_NEAR(std::remainder(t->localEulerAngles().z - 4500 * 0.9f, 360.0f), 0, 0.05f);
    Step(1, 0.9f);
    EXPECT_NEAR(std::remainder(t->localEulerAngles().z, 360.0f), 0, 1e-3f);

    // World rotation adds to the parent's.
    Tweens::Clear();
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    Tweens::Rotate(t, {0, 0, 90}, 1);
    Step(1, 1);
    // Parent and child turn about the same axis, so the local angle is simply 90 - 30.
    EXPECT_NEAR(t->localEulerAngles().z, 60, 1e-2f);
}

TEST_F(TransformTween, JumpHopsAndLands) {
    t->SetLocalPosition({0, 0, 0});
    // Height 40 and two hops in 1 s: each hop takes 0.5 s and covers half the way, with its top at
    // 0.25 s and 0.75 s.
    Tweens::LocalJump(t, {100, 0, 0}, 40, 2, 1).SetEase(Ease::Linear);
    Step(1, 0.25f);  // the top of the first hop
    ExpectNear(t->localPosition(), {25, 40, 0});
    Step(1, 0.25f);  // between the hops, on the ground
    ExpectNear(t->localPosition(), {50, 0, 0});
    Step(1, 0.5f);
    ExpectNear(t->localPosition(), {100, 0, 0});

    // In place and endless: the interval-jump trick.
    Tween hop = Tweens::LocalJump(t, {0, -10, 0}, 60, 1, 0.5f).SetRelative().SetLoops(-1);
    Step(1, 0.75f);
    // 0.75 s is the middle of the second 0.5 s loop.
    EXPECT_GT(t->localPosition().y, 30);  // in the air
    // An endless loop has no last round, so Complete takes the end of a single one: 10 below the
    // start, however many loops have run.
    hop.Complete();
    ExpectNear(t->localPosition(), {100, -10, 0});
}

TEST_F(TransformTween, PunchSwingsAndSettles) {
    t->SetLocalScale({1, 1, 1});
    std::vector<float> seen;
    // Four swings in 1 s last 0.25 s each and peak at 0.125, 0.375, 0.625 and 0.875 s. With
    // samples every 0.125 s those peaks are the even entries of seen. The swings weaken in steps
    // of a quarter, and the backward ones are also multiplied by the elasticity of 0.5.
    Tweens::PunchScale(t, {1, 1, 1}, 1, 4, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.125f);
        seen.push_back(t->localScale().x);
    }
    // Swings of 1, -0.75 x 0.5, 0.5, -0.25 x 0.5, peaking mid-swing.
    EXPECT_NEAR(seen[0], 2, 1e-4f);
    EXPECT_NEAR(seen[2], 1 - 0.375f, 1e-4f);
    EXPECT_NEAR(seen[4], 1.5f, 1e-4f);
    EXPECT_NEAR(seen[6], 1 - 0.125f, 1e-4f);
    EXPECT_EQ(seen[7], 1);
    EXPECT_FALSE(Tweens::IsTweening(t));

    // Elasticity 0 never passes the rest value.
    Tweens::PunchPosition(t, {0, 10, 0}, 1, 9, 0).SetEase(Ease::Linear);
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.025f);
        // The small negative margin allows for float rounding around the rest value.
        EXPECT_GE(t->localPosition().y, -1e-4f);
    }
    ExpectNear(t->localPosition(), {0, 0, 0});
}

TEST_F(TransformTween, ShakeStaysWithinStrengthAndEndsAtRest) {
    struct Case {
        const char* name;
        Vector3 strength;
        float randomness;
        bool fadeOut;
    };
    const std::vector<Case> cases = {
        {"in the plane", {30, 30, 0}, 90, true},
        {"along a vector, no fade", {0, 200, 0}, 0, false},
        {"anywhere", {5, 10, 20}, 180, true},
    };
    for (const Case& c : cases) {
        Tweens::Clear();
        t->SetLocalPosition({1, 2, 3});
        // The shake takes its directions from the shared random generator, so the seed has to be
        // set before the tween is made, here and in the repeat below.
        Random::InitState(7);
        Tweens::ShakePosition(t, 1, c.strength, 20, c.randomness, c.fadeOut).SetEase(Ease::Linear);
        std::vector<Vector3> seen;
        for (int i = 0; i < 40; ++i) {
            Step(1, 0.025f);
            seen.push_back(t->localPosition() - Vector3{1, 2, 3});
        }
        bool moved = false;
        for (const Vector3& o : seen) {
            // The limit holds per axis, so an axis with strength 0 must stay still: z in the first
            // case, x and z in the second.
            EXPECT_LE(std::fabs(o.x), c.strength.x + 1e-3f) << c.name;
            EXPECT_LE(std::fabs(o.y), c.strength.y + 1e-3f) << c.name;
            EXPECT_LE(std::fabs(o.z), c.strength.z + 1e-3f) << c.name;
            // Without this a shake that did nothing would pass the limit checks.
            moved = moved || o.Magnitude() > 1;
        }
        EXPECT_TRUE(moved) << c.name;
        ExpectNear(seen.back(), {0, 0, 0});

        // The same seed shakes the same way.
        Random::InitState(7);
        t->SetLocalPosition({1, 2, 3});
        Tweens::ShakePosition(t, 1, c.strength, 20, c.randomness, c.fadeOut).SetEase(Ease::Linear);
        Step(1, 0.3f);
        // Sample 11 was taken after 12 updates of 0.025 s, that is at 0.3 s. Reaching it in one
        // update must give the same offset, so the shake depends on elapsed time and not on the
        // number of updates.
        ExpectNear(t->localPosition() - Vector3{1, 2, 3}, seen[11]);
    }

    // Without randomness the offsets alternate along one line.
    Tweens::Clear();
    t->SetLocalPosition({0, 0, 0});
    // Four shakes in 1 s put a full offset at each quarter second. Without fading the second is as
    // long as the first and points the opposite way.
    Tweens::ShakePosition(t, 1, 10, 4, 0, false).SetEase(Ease::Linear);
    Step(1, 0.25f);
    const Vector3 first = t->localPosition();
    Step(1, 0.25f);
    ExpectNear(t->localPosition(), -first);
    EXPECT_NEAR(first.Magnitude(), 10, 1e-3f);
}

TEST_F(TransformTween, RotationShakeAboutTheViewAxis) {
    Tweens::ShakeRotation(t, 1, 30, 10, 100);
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.05f);
        const Vector3 e = t->localEulerAngles();
        EXPECT_NEAR(std::remainder(e.x, 360.0f), 0, 1e-3f);
        EXPECT_NEAR(std::remainder(e.y, 360.0f), 0, 1e-3f);
        // An angle of 330 read back means -30, which the remainder restores before the limit is
        // checked.
        EXPECT_LE(std::fabs(std::remainder(e.z, 360.0f)), 30.01f);
    }
}

TEST_F(TransformTween, TweensDieWithTheirTarget) {
    int callbacks = 0;
    Tween own = Tweens::LocalMoveX(t, 50, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Transform* other = scene.CreateObject("other")->transform();
    // The first step works on an object that survives and the second hasn't begun, yet losing the
    // second step's target must end the whole sequence.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(other, 10, 1))
                     .Append(Tweens::Scale(t, 2, 1))
                     .OnKill([&] { ++callbacks; });
    Tween byObject = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 5).SetTarget(object);
    EXPECT_TRUE(Tweens::IsTweening(object));  // matched through the object the target lives on
    EXPECT_TRUE(Tweens::IsTweening(t));
    scene.RunFrame();
    Destroy(object);
    scene.RunFrame();  // destroyed at the end of this frame
    // Destroy takes effect at the end of the frame, after the tweens were updated, so they notice
    // it on the next one. By then 0.75 s have passed, less than the shortest tween here, so none
    // can have ended by finishing.
    EXPECT_TRUE(own.IsActive());
    scene.RunFrame();
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(byObject.IsActive());
    EXPECT_EQ(callbacks, 0);  // no callback may touch what is gone
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTween, AComponentStandsForItsWholeObject) {
    struct Badge : Component {};
    Badge* badge = object->AddComponent<Badge>();
    Tweens::Scale(t, 2, 1);
    Tweens::ToAlpha([] { return Color::White(); }, [](Color) {}, 0, 1).SetTarget(badge);
    // The control: a tween on the parent must not be caught when the child's badge is the target.
    Tweens::LocalMoveX(parent->transform(), 1, 1);
    EXPECT_TRUE(Tweens::IsTweening(badge));
    EXPECT_EQ(Tweens::Pause(badge), 2);
    // Paused tweens are still active and are counted by Kill.
    EXPECT_EQ(Tweens::Kill(badge), 2);  // the transform's tween and the badge's own
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(parent));
}

TEST_F(TransformTween, NullTransformGivesAnEmptyHandle) {
    TestLog::Expect("no transform");
    // The setters can be chained on the empty handle, so a call site needs no check of its own
    // before SetEase.
    Tween none = Tweens::LocalMove(nullptr, {1, 1, 1}, 1).SetEase(Ease::Linear);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(TestLog::Contains("Tweens::LocalMove: no transform"));
}

TEST_F(TransformTween, FrameLoopDrivesTweensOnGameAndRealTime) {
    t->SetLocalPosition({0, 0, 0});
    Tweens::LocalMoveX(t, 100, 1).SetEase(Ease::Linear);
    float real = 0;
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    int calls = 0;
    Tweens::DelayedCall(0, [&] { ++calls; });
    Tweens::DelayedCall(
        0.5f, [&] { calls += 10; }, true);
    // The three frames each last 0.25 s in real time, but 0.25, 0 and 0.5 s in game time. That
    // puts x at 25, 25 and 75, and real at 0.25, 0.5 and 0.75.
    scene.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(t->localPosition().x, 25, 1e-3f);
    Time::SetTimeScale(0);
    scene.RunFrame();
    EXPECT_NEAR(t->localPosition().x, 25, 1e-3f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // 1 from the first frame plus 10 from the call at 0.5 s, whose last argument puts it on real
    // time. On game time it would still be waiting.
    EXPECT_EQ(calls, 11);  // real time ran on
    Time::SetTimeScale(2);
    scene.RunFrame();
    EXPECT_NEAR(t->localPosition().x, 75, 1e-3f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}
