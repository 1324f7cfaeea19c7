/*
 * Checks that the local position, rotation and scale of a GameObject can be remembered with Set
 * and put back with the Reset methods. The tests pose an object, remember it, pose it differently
 * and then look at what a reset or Get brings back. TransformMemoryExtension is called in between
 * to show that it works on the same memory. The memory is static and outlives a test's scene, so
 * it must tell a new object from a destroyed one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "frame/TransformMemory.h"
#include "frame/TransformMemoryExtension.h"
#include "support/TestLog.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Turns about z only, so a single angle describes the rotation.
void Pose(GameObject* o, Vector3 p, float angle, Vector3 s) {
    o->transform()->SetLocalPosition(p);
    o->transform()->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    o->transform()->SetLocalScale(s);
}

// A new scene for each test with the chain a, b, c, each the parent of the next. The scene has to
// be declared before the pointers, and a before b before c, because members are initialised in
// that order and each initialiser uses the ones above it.
class TransformMemoryTest : public testing::Test {
  protected:
    engine::Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    GameObject* c = scene.CreateObject("c", b);
};

TEST_F(TransformMemoryTest, FirstPoseStaysUnlessUpdated) {
    Pose(a, {1, 2, 3}, 30, {2, 2, 2});
    TransformMemory::Set(a);
    Pose(a, {9, 9, 9}, 90, {5, 5, 5});
    // A plain second Set keeps the first pose, so calling it repeatedly cannot overwrite the start
    // with a pose in mid-movement.
    TransformMemory::Set(a);
    EXPECT_EQ(TransformMemory::Get(a).localPosition, Vector3(1, 2, 3));
    EXPECT_TRUE(TransformMemory::Get(a).init);
    // The second argument takes in the children and the third overwrites an existing entry.
    // Passing the transform instead of the object reaches the same entry.
    TransformMemory::Set(a->transform(), false, true);
    EXPECT_EQ(TransformMemoryExtension::GetStartTransform(a).localPosition, Vector3(9, 9, 9));
    EXPECT_EQ(TransformMemory::Get(a).localscale, Vector3(5, 5, 5));
}

TEST_F(TransformMemoryTest, ChildrenReachGrandchildrenButResetIsPerObject) {
    Pose(b, {1, 0, 0}, 0, {1, 1, 1});
    Pose(c, {0, 1, 0}, 45, {1, 1, 1});
    // Remembers b and c along with a, although c is two levels down.
    TransformMemory::Set(a, true, false);
    Pose(a, {5, 5, 5}, 10, {3, 3, 3});
    Pose(c, {7, 7, 7}, 10, {3, 3, 3});
    // Only a goes back, to the origin it had when it was remembered; c keeps (7, 7, 7) until it is
    // reset itself.
    TransformMemory::Reset(a);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(c->transform()->localPosition(), Vector3(7, 7, 7));
    TransformMemoryExtension::ResetStartTransform(c->transform());
    EXPECT_EQ(c->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(c->transform()->localRotation(), Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(c->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(TransformMemoryTest, PartialResets) {
    Pose(a, {1, 2, 3}, 30, {2, 2, 2});
    TransformMemory::Set(a);
    Pose(a, {9, 9, 9}, 90, {5, 5, 5});
    // Each partial reset touches one part only: the position returns to (1, 2, 3) while scale 5
    // and angle 90 stay until their own resets.
    TransformMemory::ResetPosition(a);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(a->transform()->localScale(), Vector3(5, 5, 5));
    EXPECT_EQ(a->transform()->localRotation(), Quaternion::Euler(0, 0, 90));
    TransformMemory::ResetRotation(a);
    EXPECT_EQ(a->transform()->localRotation(), Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(a->transform()->localScale(), Vector3(5, 5, 5));
    TransformMemory::ResetScale(a->transform());
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TransformMemoryTest, KeyedByIdentityNotByAddress) {
    // A new object may take a destroyed one's address; it must not inherit its memory.
    bool reusedAddress = false;
    // Whether an address is reused is up to the allocator, hence up to 64 attempts, ending after
    // the first reuse.
    for (int i = 0; i < 64 && !reusedAddress; ++i) {
        GameObject* old = scene.CreateObject("old");
        Pose(old, {4, 4, 4}, 0, {1, 1, 1});
        TransformMemory::Set(old);
        engine::Destroy(old);
        // Destroy alone leaves the object waiting; the flush releases it, and only then can its
        // address be given out again.
        scene.FlushDestroys();
        GameObject* fresh = scene.CreateObject("fresh");
        // Compares the pointer values only; old must not be dereferenced after the flush.
        reusedAddress = fresh == old;
        Pose(fresh, {8, 8, 8}, 0, {1, 1, 1});
        TransformMemory::Set(fresh);
        // With memory keyed by address, the Set above would have found the old entry and kept (4,
        // 4, 4).
        EXPECT_EQ(TransformMemory::Get(fresh).localPosition, Vector3(8, 8, 8));
        engine::Destroy(fresh);
        scene.FlushDestroys();
    }
}

TEST_F(TransformMemoryTest, NeverRememberedIsReportedAndLeftAlone) {
    TestLog::Expect("was never remembered");
    Pose(b, {3, 3, 3}, 0, {1, 1, 1});
    TransformMemory::Reset(b);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(3, 3, 3));
    // For an object without an entry, Get answers with its current pose and init false, so callers
    // can tell it from a remembered one.
    const TransformValue v = TransformMemory::Get(b);
    EXPECT_FALSE(v.init);
    EXPECT_EQ(v.localPosition, Vector3(3, 3, 3));
    EXPECT_TRUE(TestLog::Contains("TransformMemory: a/b was never remembered"));
}

TEST_F(TransformMemoryTest, ResetUndoesTweensExactly) {
    engine::Time::Reset();
    // A fixed step makes the run repeatable: five frames of 0.1 s are 0.5 s, longer than the 0.35
    // s of the tweens.
    engine::Time::SetFrameStep(0.1f);
    Pose(b, {1.25f, -3.5f, 0}, 17, {0.75f, 0.75f, 1});
    // Read back from the transform rather than repeated from the Pose call, so the exact
    // comparisons below see the values it really stored, free of rounding differences.
    const TransformValue start{b->transform()->localPosition(), b->transform()->localRotation(),
                               b->transform()->localScale(), true};
    TransformMemory::Set(b);
    engine::Tweens::LocalMove(b->transform(), {40, 30, 0}, 0.35f);
    engine::Tweens::LocalRotate(b->transform(), {0, 0, 300}, 0.35f);
    engine::Tweens::Scale(b->transform(), 2.5f, 0.35f);
    for (int i = 0; i < 5; ++i)
        scene.RunFrame();
    EXPECT_NE(b->transform()->localPosition(), start.localPosition);
    TransformMemory::Reset(b);
    EXPECT_EQ(b->transform()->localPosition(), start.localPosition);
    EXPECT_EQ(b->transform()->localRotation(), start.localRotation);
    EXPECT_EQ(b->transform()->localScale(), start.localscale);
    // Tweens and time are shared by all scenes; leftovers would act on later tests.
    engine::Tweens::Clear();
    engine::Time::Reset();
}

}  // namespace
