#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "frame/TextManager.h"
#include "modes/QzJikan.h"
#include "play/PlayContext.h"

namespace {

class Jikan : public testing::Test {
  protected:
    void SetUp() override {
        PlayContext::Set(AppType::Sansu, nullptr);
        TextManager::InitFromText(LANGUAGE::ENGLISH,
                                  "ahead,a,{0:0.00} s early\nbehind,b,{0:0.00} s late\njust,j,Spot on!\n");
        q = QzLogicBase::Make<QzJikan>();
        q->ansSec = engine::Decimal(6);
    }
    void TearDown() override { PlayContext::Set(AppType::Kanji, nullptr); }
    void Pressed(float t0, float t1) {
        q->answer = {0, 0};
        q->answerTime = {t0, t1};
    }
    std::unique_ptr<QzJikan> q;
};

TEST_F(Jikan, TheCloserPressWinsAndEqualDeviationsDraw) {
    struct Case {
        float t0, t1;
        int winner;
    };
    const Case cases[] = {
        {6.2f, 7.0f, 0},   // closer
        {5.0f, 6.1f, 1},   //
        {4.0f, 4.0f, -1},  // the same frame: a draw, both earn the points
        {5.5f, 6.5f, 1},   // equal magnitudes of opposite sign go to player 1
    };
    for (const Case& c : cases) {
        Pressed(c.t0, c.t1);
        q->Decide();
        EXPECT_EQ(q->winner, c.winner) << c.t0 << " " << c.t1;
        EXPECT_FLOAT_EQ(q->resultMin, 0.75f * std::min(c.t0, c.t1));
        EXPECT_FLOAT_EQ(q->resultMax, std::max(c.t0, c.t1));
    }
}

TEST_F(Jikan, DeviationTexts) {
    Pressed(6.003f, 4.5f);
    q->Decide();
    EXPECT_EQ(q->GetDeltaTimeString(0), "Spot on!");
    EXPECT_EQ(q->GetDeltaTimeString(1), "1.50 s early");
    Pressed(7.25f, 6.f);
    q->Decide();
    EXPECT_EQ(q->GetDeltaTimeString(0), "1.25 s late");
}

// A player who never presses is timed out: a press is made for them at the time-out, which never
// wins and scores nothing, even when it lies closer to the target than the other's press.
TEST_F(Jikan, AMissingPressTimesOutAndScoresNothing) {
    EXPECT_FLOAT_EQ(q->TimeOut(), 18);  // three times the target
    q->ansSec = engine::Decimal(3);
    EXPECT_FLOAT_EQ(q->TimeOut(), 13);  // at least ten seconds past it
    q->ansSec = engine::Decimal(6);
    struct Case {
        float t0, t1;  // press times; < 0: never pressed
        int winner;
        std::array<bool, 2> scores;
    };
    const Case cases[] = {
        {11.9f, -1, 0, {true, false}},   // the one who pressed wins
        {-1, 0.1f, 1, {false, true}},    // even 5.9 s early beats a press made at the time-out
        {-1, -1, -1, {false, false}},    // nobody pressed: no points for either
        {6.5f, 6.5f, -1, {true, true}},  // a real draw: both earn the points
    };
    for (const Case& c : cases) {
        q->mainStep = 0;
        q->timedOut = {false, false};
        q->answer = {c.t0 < 0 ? -1 : 0, c.t1 < 0 ? -1 : 0};
        q->answerTime = {std::max(c.t0, 0.f), std::max(c.t1, 0.f)};
        q->questionElapsedTime = 17.9f;
        q->UpdateMain(0);
        const bool waits = c.t0 < 0 || c.t1 < 0;
        EXPECT_EQ(q->mainStep, waits ? 0 : 1);
        q->questionElapsedTime = 18.1f;
        q->UpdateMain(0);
        ASSERT_EQ(q->mainStep, 1);
        EXPECT_EQ(q->winner, c.winner) << c.t0 << " " << c.t1;
        // The final count marks the scoring answers right (0 here: no question is set).
        q->mainStep = 4;
        q->mainStepStartedTime = engine::Time::time() - 5;
        q->UpdateMain(0);
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(q->answer[size_t(p)] >= 0, c.scores[size_t(p)])
                << c.t0 << " " << c.t1 << " player " << p;
    }
}

}  // namespace
