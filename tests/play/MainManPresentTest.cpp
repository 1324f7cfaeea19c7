#include "engine/ui/Label.h"
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

class Present : public QuizScreenTest {
  protected:
    TestMode* Mode(std::function<void(TestMode&)> more = nullptr) {
        return AddMode([more](TestMode& t) {
            t.qzSeqence = QzSeqence::Sub, t.qzBtn = QzBtn::Btn4, t.qzAnsMode = QzAnsMode::Timer;
            t.qsCnt = 3, t.choiceCnt = 4, t.maxScore = 15, t.scoreDeductPower = 0, t.questionDuration = 20;
            t.kcChoice.kpCheckDup = KanjiProp::Chr;
            if (more) more(t);
        });
    }
    void RunUntil(STEP s, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && mm->Step() != s; ++i)
            Frame();
        ASSERT_EQ(mm->Step(), s);
    }
};

TEST_F(Present, RubyGroupsAndKanjiRunsAreTypedAtOnce) {
    TestMode* m = Mode();
    StartPlay({m}, false);
    RunUntil(STEP::START_QZ_1);
    m->introThisPlay = "[漢字:かんじ]の読み方";
    std::vector<int> typed;
    for (int i = 0; i < 200 && mm->Step() == STEP::START_QZ_1; ++i) {
        const int before = mm->SubStep();
        Frame();
        if (mm->SubStep() != before) typed.push_back(mm->SubStep());
    }
    // Twelve 16-bit units in three typing steps: the group, then の with the run 読, then み with
    // the run 方; the last step passes the end and leaves the step (0).
    EXPECT_EQ(typed, (std::vector<int>{9, 11, 0}));
    EXPECT_EQ(mm->Step(), STEP::START_QZ_2);
}

TEST_F(Present, BannerMarksOnlyTheLastHarderQuestions) {
    TestMode* m = Mode([](TestMode& t) { t.qsCnt2ndLevel = 1; });
    StartPlay({m}, false);
    std::vector<bool> harder;
    for (int q = 0; q < 3; ++q) {
        RunUntil(STEP::SUB_START);
        harder.push_back(mm->txtQsNum->text().find("ちょっと難しい") != std::string::npos);
        RunUntil(STEP::MAIN);
        mm->OnAnsBtnPressed(1);
        mm->OnAnsBtnPressed(11);
    }
    EXPECT_EQ(harder, (std::vector<bool>{false, false, true}));
}

TEST_F(Present, BothRightPlayersGetTheWholeCountOutInStepsOfTen) {
    TestMode* m = Mode();
    StartPlay({m}, false);
    RunUntil(STEP::MAIN);
    const int right = gs->CurQs()->collectAns;
    mm->OnAnsBtnPressed(1 + right);
    mm->OnAnsBtnPressed(11 + right);
    RunUntil(STEP::GETSCORE);
    RunUntil(STEP::AFTER_GETSCORE);
    EXPECT_EQ(gs->score, (std::array<int, 2>{20, 20}));
    EXPECT_EQ(std::count(links->effects.begin(), links->effects.end(), "getscore2"), 1);
}

TEST_F(Present, TheLastQuizPlaysItsOwnMusic) {
    TestMode* first = Mode([](TestMode& t) { t.mainBGM = "thinking"; });
    TestMode* last = Mode([](TestMode& t) { t.mainBGM = "thinking"; });
    StartPlay({first, last}, false);
    RunUntil(STEP::MAIN);
    EXPECT_EQ(links->music.back(), "thinking");
    mm->NextQz();
    TitleCard();
    RunUntil(STEP::MAIN);
    EXPECT_EQ(links->music.back(), "lastquiz");
}

}  // namespace
