/*
 * Checks the life of a play around its quizzes: moving to the next quiz or the result, saving
 * progress, the developer loop, going back and restarting. Tests mostly build a play from short
 * one-question quizzes, call the screen's entry points, then compare the screens recorded by
 * `links` with the play's state in `gs`.
 */
#include "engine/core/Input.h"
#include "engine/io/Prefs.h"
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

class Life : public QuizScreenTest {
  protected:
    // Only the first quiz takes the type `first`; the others are Saiten.
    std::vector<QzLogicBase*> Quizzes(int n, QzType first = QzType::Saiten) {
        std::vector<QzLogicBase*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(AddMode([t = i == 0 ? first : QzType::Saiten](TestMode& m) {
                m.qzType = t;
                m.qsCnt = 1, m.choiceCnt = 1, m.maxScore = 10;
            }));
        return out;
    }
    // The quiz numbers whose title card each NextQz opens, "R" for the result screen and "-"
    // for a call that changes no screen.
    std::string NextQzTrail(int calls) {
        std::string trail;
        for (int i = 0; i < calls; ++i) {
            // A longer screen list is the sign that the call opened something; without this count,
            // a silent call would be read as a repeat of the previous screen.
            const size_t before = links->screens.size();
            mm->NextQz();
            if (links->screens.size() == before)
                trail += "-";
            else if (links->screens.back() == ScreenMode::QZ_TITLE)
                trail += std::to_string(gs->qzNum);
            else
                trail += "R";
        }
        return trail;
    }
};

TEST_F(Life, DeveloperLoopReplaysThePlayFromItsSecondQuiz) {
    StartPlay(Quizzes(3));
    links->loop = 1;
    // Calls one and two open quizzes 1 and 2. The third, at the end of the play, spends the loop
    // and goes back to quiz 0 without a title card, so the next call opens 1 again.
    EXPECT_EQ(NextQzTrail(6), "12-12R");
    EXPECT_EQ(links->loop, 0);
}

TEST_F(Life, DeveloperLoopOfAOneQuizPlayCountsDownOncePerCall) {
    StartPlay(Quizzes(1));
    links->loop = 2;
    EXPECT_EQ(NextQzTrail(3), "--R");
}

TEST_F(Life, TheNextQuizIsSavedAndTheLastOneIsNot) {
    StartPlay(Quizzes(2));
    mm->NextQz();
    // The default of -1 tells a missing save from a saved number.
    EXPECT_EQ(engine::Prefs::GetInt("qzNum", -1), 1);
    mm->NextQz();
    EXPECT_EQ(gs->qzNum, 1);
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT);
}

TEST_F(Life, CollectionChallengeReturnsToTheScreenItStartedFrom) {
    StartPlay(Quizzes(1, QzType::GetChallenge));
    gs->afterGetChallengeScreen = ScreenMode::DICT;
    mm->NextQz();
    EXPECT_EQ(links->screens.back(), ScreenMode::DICT);
}

TEST_F(Life, ShowingWithoutAPlayStartsNothing) {
    // A negative quiz number means that no play is under way.
    gs->qzNum = -1;
    mainRoot->SetActive(true);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(mm->Step(), STEP::NONE);
    EXPECT_TRUE(mm->IsGameActive());
}

TEST_F(Life, BackActionLeavesADemonstrationAndOtherwiseOnlySpeedsUpTheIntro) {
    StartPlay(Quizzes(2));
    for (int i = 0; i < 20 && mm->Step() != STEP::START_QZ_1; ++i)
        Frame();
    ASSERT_EQ(mm->Step(), STEP::START_QZ_1);
    mm->OnBackPressed();
    // Outside a demonstration, going back shortens the intro's sub-steps and opens no screen.
    EXPECT_FLOAT_EQ(mm->SubStepDuration(), 0.015f);
    EXPECT_TRUE(links->screens.empty());
    gs->isDemo = true;
    // Goes through the key queue this time, so a frame is needed before the screen reacts.
    engine::Input::Push(engine::InputEvent::Key("Escape", true));
    Frame();
    EXPECT_EQ(links->screens.back(), ScreenMode::MENU);
    EXPECT_EQ(gs->qzNum, 0);  // the play stays to be continued
}

TEST_F(Life, RestartRunsTheQuizFromItsIntro) {
    StartPlay(Quizzes(1));
    for (int i = 0; i < 200 && mm->Step() != STEP::MAIN; ++i)
        Frame();
    ASSERT_EQ(mm->Step(), STEP::MAIN);
    mm->OnBtnPressed("RestartQuiz");
    // The step is back at the intro as soon as the call returns; no frame is run in between.
    EXPECT_EQ(mm->Step(), STEP::START_QZ_0);
}

}  // namespace
