#include <algorithm>

#include "ModeFixture.h"
#include "frame/ExButton.h"
#include "modes/QzJyukugo.h"
#include "support/TestLog.h"

namespace {

class Balloons : public ModeTest {
  protected:
    void SetUp() override {
        ModeTest::SetUp();
        mode = CatalogueMode<QzJyukugo>();
        ASSERT_NE(mode, nullptr);
    }
    int Done() const {
        return static_cast<int>(std::count_if(mode->duration.begin(), mode->duration.end(), [](float d) { return d < 0; }));
    }
    // The launched balloons still in the air.
    std::vector<int> Flying() const {
        std::vector<int> out;
        for (int i = 0; i < mode->curIdx; ++i)
            if (mode->duration[size_t(i)] >= 0) out.push_back(i);
        return out;
    }
    QzJyukugo* mode = nullptr;
};

TEST_F(Balloons, EveryBalloonIsCountedOnceWhateverComesFirstTapOrRisingOut) {
    // Both players' taps at random moments, on balloons in the air and on balloons done (a tap
    // that comes late, as a computer's planned tap may), then a second play.
    QzLogicBase* q = mode;
    StartOne(q, 1, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    const std::string theme = mode->odaiKanji.chr;
    const int planned = mode->BalloonCnt();
    EXPECT_GE(planned, 40);
    EXPECT_EQ(mode->qsCnt, planned);
    int late = 0;
    for (int frame = 0; mm->Step() == STEP::MAIN && frame < 30 * 120; ++frame) {
        if (frame % 17 == 0 && mode->curIdx > 0) {
            const int idx = engine::Random::Range(0, mode->curIdx);
            late += mode->duration[size_t(idx)] < 0;
            mode->OnTxtPressedJyukugo(idx, frame % 2);
        }
        Frame();
        // Leaving the step, the running quiz steps past the last balloon.
        ASSERT_EQ(mode->qsNum, Done() + (mm->Step() == STEP::MAIN ? 0 : 1)) << "frame " << frame;
        ASSERT_EQ(mode->odaiKanji.chr, theme);  // never a second set of balloons
    }
    EXPECT_GT(late, 5);
    EXPECT_EQ(mm->Step(), STEP::FINISHED);
    EXPECT_EQ(Done(), planned);
    // Every balloon done is the quiz's normal end, not a warning.
    for (const TestLog::Line& l : TestLog::Lines())
        if (l.text.find("qsCnt") != std::string::npos)
            EXPECT_NE(l.level, engine::LogLevel::Warning) << l.text;
    EXPECT_TRUE(TestLog::Contains("qsNum over qsCnt"));
    EXPECT_GT(gs->score[0] + gs->score[1] + 40 * (gs->wrongCnt[0] + gs->wrongCnt[1]), 0);

    // The next play sets the balloons up again, with one listener each.
    for (int i = 0; i < 30 * 10 && links->screens.empty(); ++i)
        Frame();
    ASSERT_EQ(links->screens.back(), ScreenMode::RESULT);
    StartOne(q, 1, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN, 30));
    EXPECT_EQ(mode->qsNum, 0);
    for (int i = 0; i < QzJyukugo::MAX_QS_CNT; ++i)
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(mode->Balloon(i, p)->GetComponent<ExButton>()->onDown.listenerCount(), 1);
}

TEST_F(Balloons, WhenTheClockRunsOutFirstTheQuizEnds) {
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(4);
    const std::string theme = mode->odaiKanji.chr;
    const int launched = mode->curIdx;
    ASSERT_LT(launched, mode->BalloonCnt());
    mode->questionDuration = mode->questionElapsedTime + 0.05f;
    ASSERT_TRUE(RunUntil(STEP::FINISHED, 1));
    EXPECT_EQ(mode->odaiKanji.chr, theme);
    EXPECT_LE(mode->curIdx, launched + 1);
    EXPECT_FALSE(TestLog::Contains("qsNum over qsCnt"));
}

TEST_F(Balloons, TwoFingersOnBothHalvesAtOnceAreTwoTaps) {
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(6);
    // A right balloon for one player and another balloon for the other, touched in one frame.
    std::vector<int> flying = Flying();
    ASSERT_GE(flying.size(), 2u);
    auto right = std::find_if(flying.begin(), flying.end(), [&](int i) { return !mode->collect[size_t(i)].empty(); });
    ASSERT_NE(right, flying.end());
    const int a = *right;
    const int b = flying.front() == a ? flying[1] : flying.front();
    Touch(*mode->Balloon(a, 0), 0, false);
    Touch(*mode->Balloon(b, 1), 1, false);
    Frame();
    EXPECT_LT(mode->duration[size_t(a)], 0);
    EXPECT_LT(mode->duration[size_t(b)], 0);
    Frame();
    EXPECT_EQ(gs->score[0], 20);
    if (mode->collect[size_t(b)].empty())
        EXPECT_EQ(gs->wrongCnt[1], 1);
    else
        EXPECT_EQ(gs->score[1], 20);
    // The balloons are mirror images: the same kanji at the mirrored place.
    const int c = Flying().empty() ? -1 : Flying().front();
    if (c >= 0) {
        const float x0 = mode->Balloon(c, 0)->transform()->localPosition().x;
        const float x1 = mode->Balloon(c, 1)->transform()->localPosition().x;
        EXPECT_NEAR(x0, -x1, 0.01f);
    }
}

}  // namespace
