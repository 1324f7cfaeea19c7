/*
 * Checks the computer opponents: their table for two editions, the lookup by name, and the random
 * answer times, misses and comments drawn from their speed and miss ratio. The random parts are
 * tested by their hard limits on each draw and by averages over thousands of seeded draws.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "play/Com.h"
#include "support/TestLog.h"

namespace {

struct Row {
    int index;
    const char* name;
    TextKey comName;
    bool isCom;
    float time;
    float missRatio;
    size_t lose, win;
};

void ExpectList(const std::vector<std::unique_ptr<Com>>& list, const std::vector<Row>& rows) {
    // The size is asserted before the rows index into the list. A failed assertion leaves only
    // this helper, not the calling test.
    ASSERT_EQ(list.size(), rows.size());
    for (const Row& r : rows) {
        const Com& c = *list[static_cast<size_t>(r.index)];
        SCOPED_TRACE(r.index);
        EXPECT_EQ(c.Index(), r.index);
        EXPECT_EQ(c.name, r.name);
        EXPECT_EQ(c.comName, r.comName);
        EXPECT_EQ(c.isCom, r.isCom);
        EXPECT_FLOAT_EQ(c.Time(), r.time);
        EXPECT_FLOAT_EQ(c.MissRatio(), r.missRatio);
        EXPECT_EQ(c.lose.size(), r.lose);
        EXPECT_EQ(c.win.size(), r.win);
    }
}

}  // namespace

TEST(Com, ListPerEdition) {
    ExpectList(Com::CreateList(AppType::Kanji), {{0, "", TextKey::intl0, false, 0, 0, 0, 0},
                                                 {1, "nb", TextKey::intl1, true, 0.999f, 8, 4, 2},
                                                 {2, "dk", TextKey::intl2, true, 0.72f, 10, 5, 3},
                                                 {3, "kk", TextKey::intl3, true, 0.55f, 4.5f, 5, 3},
                                                 {4, "sc", TextKey::intl4, true, 0.32f, 2.5f, 5, 3},
                                                 {5, "ay", TextKey::intl5, true, 0.12f, 1, 4, 5}});
    const auto k2 = Com::CreateList(AppType::Kanji2);
    ExpectList(k2, {{0, "", TextKey::intl0, false, 0, 0, 0, 0},
                    {1, "nb", TextKey::intl1, true, 0.8f, 8, 4, 2},
                    {2, "dk", TextKey::intl2w, true, 0.54f, 7, 5, 3},
                    {3, "kk", TextKey::intl3, true, 0.36f, 4.5f, 5, 3},
                    {4, "sc", TextKey::intl4, true, 0.21f, 2.5f, 5, 3},
                    {5, "ay", TextKey::intl5, true, 0.11f, 1, 4, 5}});
    // The counts above would not notice a changed text, so the keys are compared too: this edition
    // shares the first two and has its own last three.
    EXPECT_EQ(k2[2]->lose, (std::vector<TextKey>{TextKey::dk_lose1, TextKey::dk_lose2, TextKey::dkw_lose3,
                                                 TextKey::dkw_lose4, TextKey::dkw_lose5}));
    EXPECT_EQ(
        Com::CreateList(AppType::Kanji)[1]->lose,
        (std::vector<TextKey>{TextKey::nb_lose1, TextKey::nb_lose2, TextKey::nb_lose3, TextKey::nb_lose4}));
}

TEST(Com, FindsEntriesByExactName) {
    EXPECT_EQ(Com::GetComByName("ay"), Com::list()[5]);
    EXPECT_EQ(Com::GetComByName(""), Com::list()[0]);
    // The match is case-sensitive, and an unknown name gives a null pointer, while the empty name
    // finds the human entry at index 0.
    EXPECT_EQ(Com::GetComByName("AY"), nullptr);
    EXPECT_EQ(Com::GetComByName("null"), nullptr);
}

TEST(Com, AnswerTimesSpreadAroundTheSpeedFactor) {
    engine::Random::InitState(11);
    Com c("t", TextKey::none, true, 0.5f, 0, {}, {});
    double sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        // The speed factor 0.5 varies by half of itself, from 0.25 to 0.75, and is laid over the
        // range 2 to 10. That gives 2 + 0.25 × 8 = 4 up to 2 + 0.75 × 8 = 8, with a mean of 6.
        c.InitQs(2, 10, 0);
        ASSERT_GE(c.qsTime, 4.f);
        ASSERT_LE(c.qsTime, 8.f);
        ASSERT_FALSE(c.qsMiss);  // a mode factor of 0 never misses
        sum += c.qsTime;
    }
    EXPECT_NEAR(sum / n, 6.0, 0.05);

    // A slow opponent hits the upper end whenever its factor would pass 1.
    Com slow("s", TextKey::none, true, 0.999f, 0, {}, {});
    int clamped = 0;
    for (int i = 0; i < 2000; ++i) {
        slow.InitQs(2, 10, 0);
        ASSERT_LE(slow.qsTime, 10.f);
        // With 0.999 the factor runs from about 0.5 to 1.5, so about half the draws pass 1 and
        // land exactly on 10.
        clamped += slow.qsTime == 10.f;
    }
    EXPECT_NEAR(clamped / 2000.0, 0.5, 0.05);
}

TEST(Com, MissSharesOverManyQuestions) {
    struct Case {
        float missRatio, missQz, share;
    };
    // p = missRatio × missQz while p <= 0.5; 1 - 1 / (4p) above.
    for (const Case& k :
         {Case{8, 0.05f, 0.4f}, Case{1, 0.25f, 0.25f}, Case{10, 0.1f, 0.75f}, Case{4.5f, 0, 0}}) {
        engine::Random::InitState(3);
        Com c("t", TextKey::none, true, 0.5f, k.missRatio, {}, {});
        int miss = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            c.InitQs(1, 2, k.missQz);
            miss += c.qsMiss;
        }
        // The tolerance is over four standard deviations of a share taken from 20000 draws, yet
        // small enough to tell the two branches of the formula apart.
        EXPECT_NEAR(miss / static_cast<double>(n), k.share, 0.015) << k.missRatio << " x " << k.missQz;
    }
}

TEST(Com, TimeSensePressesNearTheTarget) {
    engine::Random::InitState(5);
    Com fast("ay", TextKey::none, true, 0.12f, 1, {}, {});
    Com slow("nb", TextKey::none, true, 0.999f, 8, {}, {});
    float fastWorst = 0, slowWorst = 0;
    int early = 0;
    for (int i = 0; i < 5000; ++i) {
        fast.InitQsTimeSense(5, 2);
        ASSERT_FALSE(fast.qsMiss);
        fastWorst = std::max(fastWorst, std::abs(fast.qsTime - 5));
        // Presses must fall before and after the target equally often, not just close to it.
        early += fast.qsTime < 5;
        slow.InitQsTimeSense(5, 2);
        slowWorst = std::max(slowWorst, std::abs(slow.qsTime - 5));
    }
    EXPECT_LE(fastWorst, 0.24f);  // 1.5 × 0.12^1.2 × 2
    EXPECT_GT(fastWorst, 0.15f);
    // The same formula allows the slow opponent almost 3 s of error, so 5000 draws should go
    // beyond 2 s.
    EXPECT_GT(slowWorst, 2.f);
    EXPECT_NEAR(early / 5000.0, 0.5, 0.05);
}

TEST(Com, CommentsComeFromTheirLists) {
    const Com& ay = *Com::list()[5];
    for (int i = 0; i < 50; ++i) {
        const TextKey w = ay.GetWinTextKey(), l = ay.GetLoseTextKey();
        // Subtracting keys relies on each opponent's texts standing in a row in the enum; the 5
        // and 4 match this opponent's list sizes.
        EXPECT_TRUE(w - TextKey::ay_win1 >= 0 && w - TextKey::ay_win1 < 5);
        EXPECT_TRUE(l - TextKey::ay_lose1 >= 0 && l - TextKey::ay_lose1 < 4);
    }
}
