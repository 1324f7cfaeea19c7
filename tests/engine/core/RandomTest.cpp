/*
 * Draws from a static generator are checked for repeating by seed, for their end values under a
 * fixed bit source, and for a pinned seed that outranks later seeding. That state is shared by the
 * tests, so those that replace the source or pin a seed undo it again.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/TestLog.h"

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    Random::InitState(123);
    const float a = Random::Value();
    const int b = Random::Range(0, 100);
    Random::InitState(123);
    EXPECT_EQ(a, Random::Value());
    EXPECT_EQ(b, Random::Range(0, 100));
}

TEST(Random, RangesAndEnds) {
    Random::SetSource([] { return 0xFFFFFFFFu; });
    // With the highest bits, Value and the float range reach their upper end. The int range leaves
    // its upper end out, and an empty or reversed one gives its first argument.
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Range(-3, 7), -3);
    Random::SetSource({});
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
    }
}

TEST(TestLogCapture, ExpectedErrorDoesNotFail) {
    TestLog::Expect("deliberate");
    engine::Log::Error("a deliberate error");
    EXPECT_TRUE(TestLog::Contains("deliberate"));
}

TEST(Random, PinnedSeedRepeatsDrawsAndIdsWhateverInitStateAsks) {
    auto draws = [] {
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint64_t>(Random::Range(0, 1000)));
        for (int i = 0; i < 4; ++i) out.push_back(Random::NewId());
        return out;
    };
    Random::PinSeed(7);
    Random::InitState(1);  // as the game does from the clock
    const auto first = draws();
    // Pinning the same seed again restarts the sequence, ids included.
    Random::PinSeed(7);
    Random::InitState(2);
    EXPECT_EQ(draws(), first);
    Random::PinSeed(8);
    EXPECT_NE(draws(), first);
    // Lifts the pin, so the seeds given to InitState count again.
    Random::PinSeed(std::nullopt);
    Random::InitState(1);
    const float a = Random::Value();
    Random::InitState(2);
    EXPECT_NE(a, Random::Value());
}
