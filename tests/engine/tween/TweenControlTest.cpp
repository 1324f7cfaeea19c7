/*
 * Tests the life of single tweens: start, delay, easing, loops, completing, killing, pausing and
 * the callbacks around them. FloatTo from the fixture moves the fixture's value, and Step runs a
 * number of updates of a given length. Where game and real time must differ, Tweens::Update is
 * called directly with the two in that order. A tween reads its start when its delay ends, unless
 * From sets it earlier, and most expected numbers follow from that rule. Tweens live in a shared
 * static registry, so tests call Tweens::Clear between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "support/TestLog.h"

using namespace engine;

TEST_F(TweenTest, PlaysOverItsDurationAndCompletesOnce) {
    std::vector<std::string> events;
    Tween t =
        FloatTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
            events.push_back("kill");
        });
    EXPECT_EQ(value, 0);  // nothing moves before the first update
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsActive());
    // Time reaches 1.05 s, and the extra 0.05 s must not carry the value past 10.
    Step(1, 0.3f);  // overshooting the end lands exactly on it
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    Step(3, 0.25f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(1, 1);
    Step(1, 0.5f);
    // OutQuad at half time is 1 - 0.5^2 = 0.75, while a linear tween would be at 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartIsReadWhenTheDelayEnds) {
    FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(1, 0.25f);
    value = 4;  // changed during the delay: the tween starts from here
    Step(1, 0.25f);
    // This update uses up the delay exactly, so the tween starts with no time of its own and
    // leaves the value alone.
    EXPECT_EQ(value, 4);
    Step(1, 0.5f);
    // Halfway from 4 to 10. A start read when the tween was made would give 5.
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    int completed = 0;
    FloatTo(3, 0).OnComplete([&] { ++completed; });
    EXPECT_EQ(value, 0);
    Step(1, 0);  // even an update of no time
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each step of 0.5 s; 3 loops of 1 s from 0 to 10
    };
    // At the end of a loop Restart already shows the next loop's start, hence 0 at 1 s and 2 s,
    // and 10 appears only when the last loop ends. Incremental starts each loop from the previous
    // end, so three loops reach 30.
    const std::vector<Case> cases = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        Tweens::Clear();
        value = 0;
        int completed = 0;
        FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completed; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(1, 0.5f);
            seen.push_back(value);
        }
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.expected[i], 1e-4f)
                << "loop type " << static_cast<int>(c.type) << " step " << i;
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
    // The way back retraces the way out: OutQuad out, so the return starts slowly.
    FloatTo(1, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Step(1, 1.25f);
    // A quarter second into the return is the point at 0.75 on the way out, 0.9375. Easing the
    // return afresh would give 1 - 0.4375 = 0.5625.
    EXPECT_NEAR(value, Easing::Evaluate(Ease::OutQuad, 0.75f), 1e-5f);
}

TEST_F(TweenTest, DelayComesOnceBeforeTheLoops) {
    FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2);
    Step(1, 1.5f);
    EXPECT_FLOAT_EQ(value, 5);
    Step(1, 1);
    // 2.5 s less one delay is 1.5 s, halfway through the second loop. With a delay before each
    // loop the second one would still be waiting.
    EXPECT_NEAR(value, 5, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopCompletesAtItsEndValueOnce) {
    int completed = 0;
    int killed = 0;
    Tween t = FloatTo(10, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completed; })
                  .OnKill([&] { ++killed; });
    Step(20, 0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    Step(3, 0.5f);  // 11.5 s: on the way back
    // Loops are 1 s long and the odd ones, counted from 0, run backwards: 11.5 s is halfway
    // through loop 11.
    EXPECT_NEAR(value, 5, 1e-4f);
    t.Complete();
    // Complete goes to the end value 10 although the tween was on its way back to 0.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    Step(2, 0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    value = 8;
    // From takes the place of the end value given to FloatTo: the tween runs from 2 to the current
    // 8, and the 0 is not used.
    FloatTo(0, 1).SetEase(Ease::Linear).SetDelay(1).From(2);
    EXPECT_EQ(value, 2);  // before the delay has run
    Step(1, 1.5f);
    EXPECT_FLOAT_EQ(value, 5);  // halfway from 2 to the 8 it had
    Step(1, 1);
    EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, RelativeEndsAndStarts) {
    value = 8;
    FloatTo(-3, 1).SetEase(Ease::Linear).SetRelative();
    Step(1, 2);
    // The end is 8 - 3 = 5, reached in a single update longer than the tween.
    EXPECT_EQ(value, 5);

    FloatTo(0, 1).SetEase(Ease::Linear).From(100, true);  // from 5 + 100 back to 5
    EXPECT_EQ(value, 105);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 55);

    // A relative incremental loop keeps climbing by the offset.
    Tweens::Clear();
    value = 1;
    FloatTo(2, 1).SetEase(Ease::Linear).SetRelative().SetLoops(3, LoopType::Incremental);
    Step(1, 3);
    // Each of the three loops adds 2 to the start of 1, even though one update covers them all.
    EXPECT_EQ(value, 7);
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    std::vector<std::string> events;
    // The name is captured by copy because the callbacks run after make has returned, when its
    // parameter may be gone. The events vector outlives them and is captured by reference.
    auto make = [&](const std::string& name) {
        return FloatTo(10, 1)
            .SetEase(Ease::Linear)
            .OnComplete([&events, name] { events.push_back(name + " complete"); })
            .OnKill([&events, name] { events.push_back(name + " kill"); });
    };
    Tween a = make("a");
    Step(1, 0.5f);
    a.Kill();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"a kill"}));

    events.clear();
    Tween b = make("b");
    // The argument asks for completion first: the value jumps to the end, then OnComplete runs,
    // then OnKill.
    b.Kill(true);  // before it ever moved
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"b complete", "b kill"}));

    // A killed handle stays harmless, also once its slot serves another tween.
    events.clear();
    Tween c = make("c");
    // a and b refer to tweens that have ended. None of these calls may reach c, even if it took
    // over their storage.
    a.Kill(true);
    b.Complete();
    a.Pause();
    EXPECT_TRUE(c.IsPlaying());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillByTargetIdAndAll) {
    int a = 0;
    int b = 0;
    int killed = 0;
    // The pointer serves both as the storage being moved and as the key for finding the tween. It
    // is captured by value, so the lambdas don't depend on this function's parameter.
    auto on = [&](int* target) {
        return Tweens::To([target] { return static_cast<float>(*target); },
                          [target](float v) { *target = static_cast<int>(v); }, 100, 1)
            .SetTarget(target)
            .OnKill([&] { ++killed; });
    };
    on(&a);
    on(&a).SetId("pulse");
    on(&b).SetId("pulse");
    on(&b);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    // The tween on a with the same id went with Kill(&a), so one match is left. Completing it
    // writes 100 to b.
    EXPECT_EQ(Tweens::KillById("pulse", true), 1);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(Tweens::Kill(static_cast<const void*>(nullptr)), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);
    // Two by target, one by id and one by KillAll. The null target matched nothing.
    EXPECT_EQ(killed, 4);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAndResumeByTarget) {
    int target = 0;
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetTarget(&target);
    Step(1, 0.5f);
    EXPECT_EQ(Tweens::Pause(&target), 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&target));
    // The second argument limits the question to tweens that are playing, so a paused one doesn't
    // count.
    EXPECT_FALSE(Tweens::IsTweening(&target, true));
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(Tweens::Play(&target), 1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    t.Pause();
    Step(1, 0.25f);
    t.Play();
    Step(1, 0.25f);
    // Only unpaused time counts: 0.5 + 0.25 + 0.25 = 1 s, although 3.25 s of updates have passed.
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, IgnoringTheTimeScale) {
    float real = 0;
    FloatTo(10, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 10, 1)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    Tweens::Update(0, 0.5f);  // time scale 0: game time stands still
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 5);
    Tweens::Update(0.25f, 0.125f);  // time scale 2
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Real time adds 0.125 s, so 5 + 1.25 = 6.25, while the game-time tween moved by 0.25 s in the
    // same update.
    EXPECT_FLOAT_EQ(real, 6.25f);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    // A tween made in a callback first moves on the next update; killing everything from a
    // callback is safe, also the tween that is running it.
    Tween second;
    FloatTo(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { second = FloatTo(2, 1).SetEase(Ease::Linear); });
    int later = 0;
    Tweens::DelayedCall(0.5f, [&] { ++later; });
    Step(1, 0.5f);
    // Had the new tween moved in the update that created it, value could no longer be relied on to
    // be exactly 1.
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(later, 1);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 1.5f);

    int killed = 0;
    // CompleteAll runs while this tween is itself completing. It must not be finished a second
    // time, so killed ends at 1 and not 2.
    FloatTo(5, 0.25f).OnComplete([] { Tweens::CompleteAll(); }).OnKill([&] { ++killed; });
    Step(1, 0.25f);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(value, 5);  // completed by the callback, after the first tween's end of 2
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCalls) {
    int ran = 0;
    Tweens::DelayedCall(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);  // not at once: on the next update
    Step(1, 0);
    EXPECT_EQ(ran, 1);

    Tween cancelled = Tweens::DelayedCall(0.5f, [&] { ran += 10; });
    Step(1, 0.25f);
    cancelled.Kill();
    Step(4, 0.25f);
    EXPECT_EQ(ran, 1);

    // The last argument puts the call on real time, so it advances through updates whose game time
    // is 0.
    Tweens::DelayedCall(
        1, [&] { ran += 100; }, true);
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(ran, 1);
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(ran, 101);

    Tween completed = Tweens::DelayedCall(5, [&] { ran += 1000; });
    completed.Complete();  // runs the action now
    // 1 + 100 + 1000. The cancelled call would have added 10.
    EXPECT_EQ(ran, 1101);
}

TEST_F(TweenTest, UpdateFromACallbackIsRefused) {
    TestLog::Expect("Tweens::Update");
    Tweens::DelayedCall(0, [] { Tweens::Update(1, 1); });
    Step(1, 0.1f);
    EXPECT_TRUE(TestLog::Contains("called from inside a tween callback"));
}

TEST_F(TweenTest, ValueTypes) {
    Vector2 v2;
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -2}, 1).SetEase(Ease::Linear);
    Color color = Color::White();
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0.5f, 1, 0}, 1)
        .SetEase(Ease::Linear);
    Color faded{1, 0, 0, 1};
    Tweens::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Quaternion q = Quaternion::Identity();
    Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 0, 90), 1)
        .SetEase(Ease::Linear);
    Step(1, 0.5f);
    // Halves of these numbers are exact in binary floating point, so exact comparison works for
    // the vector and the colors. The quaternion's angle goes through trigonometry and needs a
    // tolerance.
    EXPECT_EQ(v2, (Vector2{2, -1}));
    EXPECT_EQ(color, (Color{0.5f, 0.75f, 1, 0.5f}));
    EXPECT_EQ(faded, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(q.EulerAngles().z, 45, 1e-3f);
}

TEST_F(TweenTest, BadTimesCountAsZero) {
    int done = 0;
    FloatTo(1, -1).OnComplete([&] { ++done; });
    FloatTo(2, std::nanf("")).SetDelay(std::nanf("")).OnComplete([&] { ++done; });
    // Both times count as 0, but it is still an update, which is enough to complete tweens whose
    // duration and delay also came down to 0.
    Tweens::Update(std::nanf(""), -1);
    EXPECT_EQ(done, 2);
    FloatTo(3, 1).SetEase(Ease::Linear);
    Tweens::Update(std::nanf(""), 0);
    Step(1, 0.5f);
    // The second tween left value at 2, so halfway to 3 is 2.5. A NaN taken into the elapsed time
    // would have spoiled each later value.
    EXPECT_FLOAT_EQ(value, 2.5f);
}
