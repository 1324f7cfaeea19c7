/*
 * Checks how the quiz screen takes in answers: which button presses count, what they record, score
 * or lock, and which step follows. Most tests add a small mode, run a play of two humans up to its
 * first question, then press buttons by id or run frames and read the step, the scores and the
 * mode's answer slots. The screen, the mode and `gs` describe one shared play, so expected choices
 * are read from the current question instead of being fixed in advance.
 */
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

class Intake : public QuizScreenTest {
  protected:
    // A quiz of two humans, run up to its first question.
    TestMode* Reach(QzBtn btn, QzAnsMode mode, QzSeqence seq = QzSeqence::Sub) {
        TestMode* m = AddMode([=](TestMode& t) {
            t.qzSeqence = seq, t.qzBtn = btn, t.qzAnsMode = mode;
            // The choice count has to match the button kind, four for Btn4 and one otherwise. With
            // scoreDeductPower at 0 a right answer earns the full 100 of maxScore, which the score
            // columns below rely on.
            t.qsCnt = 2, t.choiceCnt = btn == QzBtn::Btn4 ? 4 : 1, t.maxScore = 100, t.scoreDeductPower = 0;
            t.lockTime = 3, t.answerTimeLimit = 5, t.questionDuration = 20;
            t.kcChoice.kpCheckDup = KanjiProp::Chr;
        });
        StartPlay({m}, false);
        RunUntil(STEP::MAIN);
        return m;
    }
    // Tests the step before each frame, so a step that is already reached costs no frame.
    // ASSERT_EQ needs a void function and leaves just this helper, which is why Reach, returning a
    // pointer, delegates to it.
    void RunUntil(STEP s, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && mm->Step() != s; ++i)
            Frame();
        ASSERT_EQ(mm->Step(), s);
    }
    int Right() const { return gs->CurQs()->collectAns; }
    // The neighbour of the right choice, wrapping round at four: a right choice of 3 gives 0. It
    // fits questions with four buttons.
    int WrongChoice() const { return (Right() + 1) % 4; }
};

TEST_F(Intake, PressesAgainstStepLockAndSlot) {
    // `before` and `press` are functions because every row plays its own quiz, and the right
    // choice is known only once that quiz has reached MAIN.
    struct Case {
        const char* what;
        QzBtn btn;
        QzAnsMode mode;
        std::function<void(TestMode&)> before;  // after MAIN is reached
        std::function<int()> press;             // the answer-button id
        STEP step;                              // after the press
        int answer0;
        int wrong0;
        int score0;
    };
    // A button id is ten times the player number, plus 0 for the big button or plus 1 and the
    // choice. With a right choice of 2, player 0's right press is 3 and the wrong one is 4.
    auto right = [this] { return 1 + Right(); };
    auto wrong = [this] { return 1 + WrongChoice(); };
    auto big = [] { return 0; };
    auto none = [](TestMode&) {};
    auto lock = [this](TestMode&) { gs->lockTime[0] = 2; };
    // An answer slot is empty at -1. Filling it beforehand shows that a later press, even a right
    // one, neither overwrites it nor scores.
    auto fill = [this](TestMode& m) { m.answer[0] = WrongChoice(); };
    auto finish = [this](TestMode&) { gs->CurQs()->finished = true; };
    const std::vector<Case> cases = {
        {"instant right choice", QzBtn::Btn4, QzAnsMode::Instant, none, right, STEP::SUB_COLLECT, -2, 0, 100},
        {"instant wrong choice locks and keeps the slot", QzBtn::Btn4, QzAnsMode::Instant, none, wrong,
         STEP::MAIN, -3, 1, -10},
        {"locked player", QzBtn::Btn4, QzAnsMode::Instant, lock, right, STEP::MAIN, -1, 0, 0},
        {"filled slot", QzBtn::Btn4, QzAnsMode::Instant, fill, right, STEP::MAIN, -3, 0, 0},
        {"finished question", QzBtn::Btn4, QzAnsMode::Instant, finish, right, STEP::MAIN, -1, 0, 0},
        {"instant big button, right", QzBtn::Btn1, QzAnsMode::Instant, none, big, STEP::SUB_COLLECT, -1, 0,
         100},
        {"buzz-in", QzBtn::Btn1, QzAnsMode::EnterAnswering, none, big, STEP::ENTER_ANSWERING, -1, 0, 0},
        {"choice before the buzzer only records", QzBtn::Btn4, QzAnsMode::EnterAnswering, none, right,
         STEP::MAIN, -2, 0, 0},
        {"timer: one answer waits for the other", QzBtn::Btn4, QzAnsMode::Timer, none, wrong, STEP::MAIN, -3,
         0, 0},
        {"timer big button", QzBtn::Btn1, QzAnsMode::Timer, none, big, STEP::MAIN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the fixture for each row, so no lock, score or step leaks into the next one.
        // The calls stay balanced with the SetUp before the test body and the TearDown after it.
        TearDown();
        SetUp();
        TestMode* m = Reach(c.btn, c.mode);
        c.before(*m);
        const int id = c.press();
        // The score is compared as a change from here. The expected slot is also worked out before
        // the press, because Right() reads whichever question is current.
        const int scoreBefore = gs->score[0];
        // -1 none, -2 the right choice, -3 the wrong choice, else the value.
        const int expectedAnswer = c.answer0 == -2 ? Right() : c.answer0 == -3 ? WrongChoice() : c.answer0;
        mm->OnAnsBtnPressed(id);
        EXPECT_EQ(mm->Step(), c.step);
        EXPECT_EQ(m->answer[0], expectedAnswer);
        EXPECT_EQ(gs->wrongCnt[0], c.wrong0);
        EXPECT_EQ(gs->score[0] - scoreBefore, c.score0);
    }
}

TEST_F(Intake, TimerQuizPresentsAsSoonAsBothAnswered) {
    TestMode* m = Reach(QzBtn::Btn4, QzAnsMode::Timer);
    mm->OnAnsBtnPressed(1 + Right());
    mm->OnAnsBtnPressed(1 + WrongChoice());  // a second press of the same player is ignored
    EXPECT_EQ(m->answer[0], Right());
    EXPECT_EQ(mm->Step(), STEP::MAIN);
    // Player 1's press, offset by ten: with a right choice of 2 this is id 14. It fills the second
    // slot, and the step changes within the call, without waiting for a frame.
    mm->OnAnsBtnPressed(10 + 1 + WrongChoice());
    EXPECT_EQ(mm->Step(), STEP::PRESENT_COLANS_1);
}

TEST_F(Intake, OnlyTheBuzzerHolderAnswersAndTheOtherOnlySeesTheDelay) {
    TestMode* m = Reach(QzBtn::Btn4, QzAnsMode::EnterAnswering);
    mm->OnAnsBtnPressed(0);
    ASSERT_EQ(mm->Step(), STEP::ENTER_ANSWERING);
    mm->OnAnsBtnPressed(10);  // the loser's late buzz scores nothing
    EXPECT_EQ(gs->ansPlayerId, 0);
    RunUntil(STEP::ANSWERING);
    mm->OnAnsBtnPressed(10 + 1 + Right());  // not the holder
    EXPECT_EQ(mm->Step(), STEP::ANSWERING);
    mm->OnAnsBtnPressed(1 + Right());
    EXPECT_EQ(mm->Step(), STEP::EXIT_ANSWERING);
    EXPECT_EQ(gs->score, (std::array<int, 2>{100, 0}));
    EXPECT_EQ(m->answer[0], -1);  // judged, not written
}

TEST_F(Intake, WrongAnswerInAnsweringCountsLaterForThePlayerWhoGaveIt) {
    TestMode* m = Reach(QzBtn::Btn1, QzAnsMode::EnterAnswering, QzSeqence::Single);
    mm->OnAnsBtnPressed(0);
    RunUntil(STEP::ANSWERING);
    // Judged through the mode, since a quiz with one big button has no choice ids to press.
    m->IdentifyAsWrong(0);
    Frame();
    ASSERT_EQ(mm->Step(), STEP::EXIT_ANSWERING);
    // Leaving ANSWERING and counting the miss are separate moments, so the screen has to remember
    // who was judged instead of reading ansPlayerId when it counts.
    EXPECT_EQ(gs->wrongCnt[0], 0);
    gs->ansPlayerId = 1;  // the buzzer has moved on before the wrong answer is counted
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(gs->wrongCnt, (std::array<int, 2>{1, 0}));
}

TEST_F(Intake, UnlockFreesTheSlotAndComputersPressTheRightChoiceOnceTheMissIsSpent) {
    TestMode* m = Reach(QzBtn::Btn4, QzAnsMode::Instant);
    gs->com[1] = Com::list()[1];
    // Makes the computer due at once, with one deliberate miss still to spend before it may press
    // the right choice.
    gs->com[1]->qsTime = 0;
    gs->com[1]->qsMiss = true;
    mm->OnAnsBtnPressed(1 + WrongChoice());
    ASSERT_TRUE(gs->IsLocked(0));
    // Stops at the first frame that leaves MAIN, so the checks below still see the question that
    // was answered.
    for (int i = 0; i < 200 && mm->Step() == STEP::MAIN; ++i)
        Frame();
    // The computer's missed press was random; once its lock (if any) ends it presses right.
    EXPECT_EQ(mm->Step(), STEP::SUB_COLLECT);
    EXPECT_FALSE(gs->com[1]->qsMiss);
    EXPECT_GT(gs->score[1], 0);
    EXPECT_EQ(m->answer[0], WrongChoice());  // still locked: the slot stays filled
}

TEST_F(Intake, MarkingWithNobodyAnsweringPlaysWrongAndMarksNobody) {
    TestMode* m = Reach(QzBtn::Btn4, QzAnsMode::Timer);
    // Drops the sounds of the run-up, so the comparison below proves that marking plays exactly
    // one effect.
    links->effects.clear();
    mm->MarkBothPlayer();
    EXPECT_EQ(links->effects, std::vector<std::string>{"wrong"});
    EXPECT_EQ(gs->wrongCnt, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(mm->imgRight[0]->gameObject()->activeSelf());
    EXPECT_EQ(m->calls.back(), "QsFinished");
}

TEST_F(Intake, AQuestionWithoutDurationHasNoTimeLimit) {
    TestMode* m = AddMode([](TestMode& t) {
        t.qzSeqence = QzSeqence::NonStop, t.qzBtn = QzBtn::Btn1, t.qzAnsMode = QzAnsMode::Instant;
        // A duration of 0 means no limit rather than an instant time-up. If it counted as expired,
        // this NonStop quiz would move past question 0 within the 300 frames.
        t.qsCnt = 3, t.choiceCnt = 1, t.maxScore = 20, t.scoreDeductPower = 0, t.questionDuration = 0;
    });
    StartPlay({m}, false);
    RunUntil(STEP::MAIN);
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_EQ(mm->Step(), STEP::MAIN);
    EXPECT_EQ(m->qsNum, 0);
}

TEST_F(Intake, OneStepChangePerFrameWhenTheScoreAndTheClockRunOutTogether) {
    TestMode* m = AddMode([](TestMode& t) {
        t.qzSeqence = QzSeqence::Sub, t.qzBtn = QzBtn::Btn4, t.qzAnsMode = QzAnsMode::Timer;
        t.qsCnt = 2, t.choiceCnt = 4, t.maxScore = 100, t.scoreDeductPower = 1, t.questionDuration = 2;
        t.kcChoice.kpCheckDup = KanjiProp::Chr;
    });
    StartPlay({m}, false);
    RunUntil(STEP::MAIN);
    // Halts on the very frame that enters SUB_TIMEUP. If the clock were also handled in that
    // frame, OnTimeUp would already be among the recorded calls.
    RunUntil(STEP::SUB_TIMEUP, 200);
    EXPECT_EQ(std::count(m->calls.begin(), m->calls.end(), "OnTimeUp"), 0);
}

TEST_F(Intake, DebugLineWithoutAnswersShowsZeroTimes) {
    // Set before the run-up so that the line is already being written when MAIN is reached. The
    // final 20.00 equals the questionDuration given by Reach.
    links->debug = true;
    Reach(QzBtn::Btn4, QzAnsMode::Instant);
    EXPECT_EQ(mm->txtDebug->text(), "MAIN Wrong:0-0 Time:0.00(0)-0.00(0)  20.00");
}

// Poses as the editor and keeps the capture names in memory, so a test can read the name chosen
// for a screenshot.
class EditorLinks : public RecordingLinks {
  public:
    bool IsEditor() const override { return true; }
    void CaptureScreen(const std::string& name) override { captures.push_back(name); }
    std::vector<std::string> captures;
};

TEST_F(Intake, CaptureKeyWithASecondHumanNamesNoOpponent) {
    Reach(QzBtn::Btn4, QzAnsMode::Instant);
    auto l = std::make_unique<EditorLinks>();
    // Ownership goes to `mm` with SetLinks, so the plain pointer is taken first and is good only
    // while `mm` keeps these links.
    EditorLinks* editor = l.get();
    editor->mainRoot = mainRoot;
    mm->SetLinks(std::move(l));
    engine::Input::Push(engine::InputEvent::Key("P", true));
    Frame();
    ASSERT_EQ(editor->captures.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
    // name is left open.
    EXPECT_EQ(editor->captures[0].rfind("none__", 0), 0u) << editor->captures[0];
}

// Both tweens run for 5 and no frame passes, so `own` can reach 1 only by being completed through
// its id, while `other` must still stand at 0.
TEST_F(Intake, CompletingTheScreensTweensLeavesOthersRunning) {
    float own = 0, other = 0;
    engine::Tweens::To([&] { return own; }, [&](float v) { own = v; }, 1.f, 5).SetId(MainMan::TWEEN_ID);
    engine::Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 5);
    EXPECT_EQ(MainMan::CompleteOwnTweens(), 1);
    EXPECT_EQ(own, 1.f);
    EXPECT_EQ(other, 0.f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
}

}  // namespace
