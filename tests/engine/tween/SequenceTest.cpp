/*
 * Builds sequences from small linear tweens, advances them with the fixture's Step(updates,
 * seconds per update), and checks values and callback order at chosen times. Each expected number
 * follows from a step's place on the sequence's time line and from the value its variable holds
 * when that step begins. Later tests cover loops, nesting, completing, killing and the refusal to
 * extend a running sequence. Tweens reach their variables through references captured in lambdas,
 * so those variables must exist for as long as updates can move them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
struct Values {
    float a = 0, b = 0, c = 0;
};

// Holds v by reference and reads it through the getter when the tween starts. The linear ease
// replaces the default OutQuad, so expected values are simply proportional to time.
ValueTween<float> Linear(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
}
}  // namespace

TEST_F(TweenTest, SequenceAppendJoinInsert) {
    Values v;
    float d = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(v.a, 10, 1))          // 0..1
                     .Join(Linear(v.b, 10, 0.5f))         // 0..0.5, with a
                     .Append(Linear(v.c, 10, 1))          // 1..2
                     .Insert(0.5f, Linear(d, 10, 0.5f));  // 0.5..1
    // The duration is the latest end of any step, here c at 2 s. The joined and inserted tweens
    // end at 0.5 s and 1 s and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the nested tweens are played by the sequence
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(v.a, 2.5f);
    EXPECT_FLOAT_EQ(v.b, 5);
    // d is placed at 0.5 s and c at 1 s, so at 0.25 s neither has been written.
    EXPECT_EQ(d, 0);
    EXPECT_EQ(v.c, 0);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(v.a, 7.5f);
    // b ended at 0.5 s and keeps its end value while the sequence runs on.
    EXPECT_EQ(v.b, 10);
    EXPECT_FLOAT_EQ(d, 5);
    Step(2, 0.25f);
    EXPECT_EQ(v.a, 10);
    EXPECT_FLOAT_EQ(v.c, 2.5f);
    Step(3, 0.25f);
    EXPECT_EQ(v.c, 10);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenReached) {
    // The title-card zoom: to s, then on to 1.25 s, then to 15 s, each from where the last ended.
    Sequence s = Tweens::NewSequence()
                     .Append(FloatTo(1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f))
                     .Append(FloatTo(1.25f, 1).SetEase(Ease::Linear))
                     .Append(FloatTo(15, 1).SetEase(Ease::Linear));
    // The delay of a nested step is part of its length: 0.5 + 0.5 + 1 + 1 = 3.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    Step(1, 0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(1, 0.75f);  // 1.5 s: halfway through the second step
    // Halfway from 1 to 1.25. Had the start been read while building, when value was still 0, this
    // would be 0.625.
    EXPECT_FLOAT_EQ(value, 1.125f);
    Step(1, 1);
    EXPECT_FLOAT_EQ(value, 1.25f + (15 - 1.25f) * 0.5f);
}

TEST_F(TweenTest, SequenceIntervalsAndCallbacks) {
    std::vector<std::string> events;
    Values v;
    Tweens::NewSequence()
        .AppendCallback([&] { events.push_back("start"); })
        .Append(Linear(v.a, 1, 0.5f).OnComplete([&] { events.push_back("a done"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("after pause"); })
        .InsertCallback(0.25f, [&] { events.push_back("quarter"); })
        .OnComplete([&] { events.push_back("complete"); });
    // The inserted callback was added last but sits at 0.25 s, so it runs second: time decides,
    // not the order of the calls.
    Step(1, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter"}));
    Step(2, 0.25f);
    EXPECT_EQ(events.back(), "a done");
    Step(1, 0.25f);
    // The last callback lies at 1 s, exactly the sequence's end, and still has to run before
    // OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter", "a done", "after pause", "complete"}));
}

TEST_F(TweenTest, SequenceLoops) {
    // Restart: every loop rewinds and plays again, running its callbacks again.
    int starts = 0;
    Values v;
    Tweens::NewSequence()
        .AppendCallback([&] { ++starts; })
        .Append(Linear(v.a, 10, 1))
        .Append(Linear(v.a, 20, 1))
        .SetLoops(2);
    Step(1, 1.5f);
    // The second step starts from the 10 the first one left, so halfway it is at 15.
    EXPECT_FLOAT_EQ(v.a, 15);
    Step(1, 1);  // 2.5 s: into the second loop, from the first step's own start
    EXPECT_FLOAT_EQ(v.a, 5);
    // The update from 1.5 s to 2.5 s crosses the loop's end at 2 s, and the callback at the start
    // of the second loop must not be skipped.
    EXPECT_EQ(starts, 2);
    Step(1, 2);
    EXPECT_EQ(v.a, 20);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Back and forth: the second loop plays the steps in reverse.
    Tweens::Clear();
    v = {};
    Tweens::NewSequence().Append(Linear(v.a, 10, 1)).Append(Linear(v.b, 10, 1)).SetLoops(2, LoopType::Yoyo);
    Step(1, 2.5f);  // 0.5 s into the way back: b returns first
    EXPECT_EQ(v.a, 10);
    EXPECT_FLOAT_EQ(v.b, 5);
    Step(1, 1);
    EXPECT_FLOAT_EQ(v.a, 5);
    EXPECT_EQ(v.b, 0);
    Step(1, 1);
    EXPECT_EQ(v.a, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, NestedTweenLoopsAndSequences) {
    Values v;
    Sequence inner = Tweens::NewSequence().Append(Linear(v.b, 4, 0.5f)).Append(Linear(v.b, 0, 0.5f));
    Sequence outer = Tweens::NewSequence()
                         .Append(Linear(v.a, 1, 1).SetLoops(2, LoopType::Yoyo))  // 2 s long
                         .Append(inner)
                         .SetDelay(1);
    // Two loops of 1 s plus the inner 1 s. The outer sequence's own delay isn't counted, unlike
    // the delay of a nested step.
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    Step(1, 2.5f);  // 1.5 s into the sequence: on the way back
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    Step(1, 0.75f);
    // 3.25 s less the 1 s delay is 2.25 s, a quarter second into inner, where b is halfway to 4.
    EXPECT_FLOAT_EQ(v.b, 2);
    EXPECT_TRUE(inner.IsActive());
    inner.Kill();  // nested: the sequence decides
    EXPECT_TRUE(TestLog::Contains("inside a sequence"));
    Step(1, 1);
    // The refused Kill left inner running, so b has gone up to 4 and back to 0.
    EXPECT_EQ(v.b, 0);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, CompletingASequenceFinishesEveryStep) {
    std::vector<std::string> events;
    Values v;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(v.a, 10, 1).OnComplete([&] { events.push_back("a"); }))
                     .AppendCallback([&] { events.push_back("callback"); })
                     .Append(Linear(v.b, 10, 1).OnComplete([&] { events.push_back("b"); }))
                     .OnComplete([&] { events.push_back("sequence"); })
                     .OnKill([&] { events.push_back("killed"); });
    Step(1, 0.5f);
    // At 0.5 s the second tween hasn't started. Complete still takes it to its end and runs the
    // callbacks in time order, with OnKill last.
    s.Complete();
    EXPECT_EQ(v.a, 10);
    EXPECT_EQ(v.b, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "callback", "b", "sequence", "killed"}));

    // Killed, it stops where it is and its steps never complete.
    events.clear();
    v = {};
    Sequence t = Tweens::NewSequence()
                     .Append(Linear(v.a, 10, 1).OnComplete([&] { events.push_back("a"); }))
                     .OnComplete([&] { events.push_back("sequence"); });
    Step(1, 0.5f);
    t.Kill();
    Step(2, 1);
    EXPECT_FLOAT_EQ(v.a, 5);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
    int label = 0;
    Values v;
    Sequence s = Tweens::NewSequence().Append(Linear(v.a, 1, 1)).Append(Linear(v.b, 1, 1).SetTarget(&label));
    EXPECT_TRUE(Tweens::IsTweening(&label));
    // One matching step ends the whole sequence, including the step for v.a that has no such
    // target, and this counts as one kill.
    EXPECT_EQ(Tweens::Kill(&label), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceBuiltOnlyBeforeItStarts) {
    TestLog::Expect("Sequence.");
    Values v;
    Sequence s = Tweens::NewSequence().Append(Linear(v.a, 1, 1));
    Step(1, 0.1f);
    s.Append(Linear(v.b, 1, 1));
    EXPECT_TRUE(TestLog::Contains("already started"));
    // The refused Append must leave the running sequence's length as it was.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // The refused tween plays on its own.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(v.b, 0.5f);
}
