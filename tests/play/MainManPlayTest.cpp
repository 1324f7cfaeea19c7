/*
 * Plays whole quizzes between two computers, one for each combination of sequence, buttons and
 * answer mode in a table, and compares the path of steps, the scores and the wrong counts with
 * exact expected values. Each table row configures a test mode and may add hooks that stand in for
 * a real mode's own judging. The test picks its row by index, so the table and the range of the
 * instantiation have to stay in step.
 */
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

// Each answer mode of the quiz screen as a small test mode; computer answer times are short so
// the quizzes run in few frames.
struct Kind {
    // The name also becomes part of the test's name once spaces are stripped, so it must stay
    // unique without them.
    const char* name;
    std::function<void(TestMode&)> configure;
    // May be null, for modes that need no judging of their own.
    std::function<void(TestMode&)> hooks;
    // Steps in the order they are entered, with the question number joined to MAIN: MAIN2 is the
    // third question.
    const char* trace;
    std::array<int, 2> score;
    std::array<int, 2> wrongCnt;
};

void Coms(TestMode& m, float lo, float hi, float miss) {
    m.comTimeMin = lo;
    m.comTimeMax = hi;
    m.comMiss = miss;
}

const std::vector<Kind>& Kinds() {
    // Built once and kept for the whole run, so the reference handed out stays valid for every
    // test.
    static const std::vector<Kind> kinds = {
        {"NonStop Btn1 Instant",
         [](TestMode& m) {
             m.qzSeqence = QzSeqence::NonStop, m.qzBtn = QzBtn::Btn1, m.qzAnsMode = QzAnsMode::Instant;
             m.qsCnt = 4, m.choiceCnt = 1, m.maxScore = 20, m.scoreDeductPower = 0, m.lockTime = 1;
             m.questionDuration = 3;
             Coms(m, 0.5f, 2.5f, 0.5f);
         },
         // Every second item has nothing to find: pressing it is wrong.
         [](TestMode& m) { m.isCollectChoice = [](const TestMode& t, int) { return t.qsNum % 2 == 0; }; },
         "START_QZ_0 START_QZ_1 START_QZ_2 COUNTDOWN MAIN0 MAIN1 MAIN2 SUB_COLLECT MAIN3 FINISHED",
         {-40, -100},
         {3, 4}},
        {"Sub Btn4 Instant",
         [](TestMode& m) {
             // scoreDeductPower is left at the mode's default here, unlike in the rows that set it
             // to 0 to keep the points for a right answer fixed.
             m.qzSeqence = QzSeqence::Sub, m.qzBtn = QzBtn::Btn4, m.qzAnsMode = QzAnsMode::Instant;
             m.qsCnt = 3, m.choiceCnt = 4, m.maxScore = 100, m.lockTime = 2, m.questionDuration = 8;
             m.kcChoice.kpCheckDup = KanjiProp::Chr;
             Coms(m, 1, 4, 2);
         },
         nullptr,
         "START_QZ_0 START_QZ_1 START_QZ_2 SUB_START MAIN0 SUB_COLLECT SUB_START MAIN1 SUB_COLLECT SUB_START "
         "MAIN2 SUB_COLLECT FINISHED",
         {30, 140},
         {1, 1}},
        {"MultiIntro Btn4 Timer with watch",
         [](TestMode& m) {
             // GETSCORE shows up only after the second question, the one somebody got right.
             // Player 0 misses both and player 1 only the first, which gives wrong counts of 2 and
             // 1; a miss costs nothing here, so the scores are 0 and 80.
             m.qzSeqence = QzSeqence::MultiIntro, m.qzBtn = QzBtn::Btn4, m.qzAnsMode = QzAnsMode::Timer;
             m.hasWatch = true, m.watchDuration = 2;
             m.qsCnt = 2, m.choiceCnt = 4, m.maxScore = 80, m.scoreDeductPower = 0, m.questionDuration = 6;
             Coms(m, 1, 5, 2);
         },
         nullptr,
         "START_QZ_0 START_QZ_1 START_QZ_2 COUNTDOWN WATCH START_QZ_0 START_QZ_1 START_QZ_2 MAIN0 "
         "PRESENT_COLANS_1 PRESENT_COLANS_2 PRESENT_COLANS_3 PRESENT_COLANS_4 COLANS AFTER_GETSCORE "
         "START_QZ_0 START_QZ_1 START_QZ_2 MAIN1 PRESENT_COLANS_1 PRESENT_COLANS_2 PRESENT_COLANS_3 "
         "PRESENT_COLANS_4 COLANS GETSCORE AFTER_GETSCORE",
         {0, 80},
         {2, 1}},
        {"Single Btn1 EnterAnswering",
         [](TestMode& m) {
             // Player 1 buzzes first, is marked wrong and drops to -10. MAIN0 then resumes for the
             // same question, and player 0 buzzes and is marked right.
             m.qzSeqence = QzSeqence::Single, m.qzBtn = QzBtn::Btn1, m.qzAnsMode = QzAnsMode::EnterAnswering;
             m.qsCnt = 1, m.choiceCnt = 1, m.maxScore = 100, m.lockTime = 3, m.answerTimeLimit = 5;
             m.questionDuration = 20;
             Coms(m, 1, 3, 0);
         },
         // The mode marks the buzzing computer's answer itself: the first buzz is wrong.
         [](TestMode& m) {
             // The counter sits behind a shared pointer because the lambda's call operator is
             // const and copies of the std::function must share one count. It starts at 0 each
             // time the hook is installed.
             m.comThinking = [n = std::make_shared<int>(0)](TestMode& t, float e) {
                 GameStatus* gs = PlayContext::gameStatus();
                 // Thinking is polled repeatedly while the answer is open, so the
                 // HasPlayerAnswered test keeps one buzz from being marked twice.
                 if (e > 1.5f && !t.HasPlayerAnswered(gs->ansPlayerId)) {
                     if ((*n)++ == 0)
                         t.IdentifyAsWrong(gs->ansPlayerId);
                     else
                         t.IdentifyAsCollect(gs->ansPlayerId);
                 }
                 // -1 presses no button; the verdict has already been given above.
                 return -1;
             };
         },
         "START_QZ_0 START_QZ_1 START_QZ_2 COUNTDOWN MAIN0 ENTER_ANSWERING ANSWERING EXIT_ANSWERING MAIN0 "
         "ENTER_ANSWERING ANSWERING BEFORE_COLANS COLANS GETSCORE AFTER_GETSCORE",
         {90, -10},
         {0, 1}},
        {"NonStop Btn1 EnterAnswering4Btn",
         [](TestMode& m) {
             // Both buzzes come on even questions, 0 and 2, so both are right and player 1
             // collects 2 times 50. Question 1 passes without a buzz, and its MAIN1 goes straight
             // on to MAIN2.
             m.qzSeqence = QzSeqence::NonStop, m.qzBtn = QzBtn::Btn1,
             m.qzAnsMode = QzAnsMode::EnterAnswering4Btn;
             m.qsCnt = 3, m.choiceCnt = 4, m.maxScore = 50, m.scoreDeductPower = 0, m.lockTime = 2;
             m.answerTimeLimit = 3, m.questionDuration = 6;
             Coms(m, 1, 3, 0.3f);
         },
         // The buzzing computer presses a choice button after a second: the right one on even
         // questions, the next one on odd questions.
         [](TestMode& m) {
             m.comThinking = [](TestMode& t, float e) {
                 GameStatus* gs = PlayContext::gameStatus();
                 if (e < 1) return -1;
                 // The remainder keeps the choice within the buttons: with a right choice of 3 on
                 // question 1, (3 + 1) % 4 gives choice 0, and player 1 would press id 11.
                 const int c = (gs->CurQs()->collectAns + t.qsNum % 2) % t.choiceCnt;
                 return gs->ansPlayerId * 10 + 1 + c;
             };
         },
         "START_QZ_0 START_QZ_1 START_QZ_2 COUNTDOWN MAIN0 ENTER_ANSWERING ANSWERING EXIT_ANSWERING MAIN0 "
         "MAIN1 MAIN2 ENTER_ANSWERING ANSWERING EXIT_ANSWERING MAIN2 FINISHED",
         {0, 100},
         {0, 0}},
        {"Single InfinityLoop",
         [](TestMode& m) {
             m.qzSeqence = QzSeqence::Single, m.qzBtn = QzBtn::Btn1, m.qzAnsMode = QzAnsMode::InfinityLoop;
             m.qsCnt = 1, m.choiceCnt = 1, m.maxScore = 100, m.scoreDeductPower = 0, m.questionDuration = 30;
             Coms(m, 1, 4, 0);
         },
         // Decided once both have pressed: the earlier press wins; then the question ends.
         [](TestMode& m) {
             m.onUpdateMain = [](TestMode& t) {
                 // Waits for both presses. The second condition stops a repeat verdict, because
                 // the duration is cut below 1 once the winner is known.
                 if (!t.BothAnswered() || t.questionDuration < 1) return;
                 // Equal times go to player 0.
                 const int winner = t.answerTime[0] <= t.answerTime[1] ? 0 : 1;
                 t.IdentifyAsCollect(winner);
                 t.IdentifyAsWrong(1 - winner);
                 // Ends the question by letting its clock run out. The value must stay above 0,
                 // since a duration of 0 means no time limit.
                 t.questionDuration = 0.0001f;
             };
         },
         "START_QZ_0 START_QZ_1 START_QZ_2 COUNTDOWN MAIN0 COLANS GETSCORE AFTER_GETSCORE",
         {0, 100},
         {1, 0}},
        {"Sub None Timer",
         [](TestMode& m) {
             // There are no buttons to press and no computer times are set, so every verdict comes
             // from the time-up hook. Player 0 gains 30 on the first question and loses 10 on the
             // second, ending at 20. SUB_COLLECT follows the wrong verdict as well.
             m.qzSeqence = QzSeqence::Sub, m.qzBtn = QzBtn::None, m.qzAnsMode = QzAnsMode::Timer;
             m.qsCnt = 2, m.choiceCnt = 1, m.maxScore = 30, m.scoreDeductPower = 0, m.questionDuration = 3;
         },
         // Player 0's typed answer is judged at time-up: right on the first question only.
         [](TestMode& m) {
             m.onTimeUp = [](TestMode& t) {
                 if (t.qsNum == 0)
                     t.IdentifyAsCollect(0);
                 else
                     t.IdentifyAsWrong(0);
             };
         },
         "START_QZ_0 START_QZ_1 START_QZ_2 SUB_START MAIN0 SUB_COLLECT SUB_START MAIN1 SUB_COLLECT FINISHED",
         {20, 0},
         {1, 0}},
    };
    return kinds;
}

// The parameter is an index into Kinds(), not the row itself.
class QuizPlay : public QuizScreenTest, public testing::WithParamInterface<size_t> {};

TEST_P(QuizPlay, PlaysAWholeQuizBetweenTwoComputers) {
    const Kind& k = Kinds()[GetParam()];
    TestMode* m = AddMode(k.configure);
    // Hooks go in after the mode is configured and before the play starts, so they are in place
    // from the first frame.
    if (k.hooks) k.hooks(*m);
    StartPlay({m});
    const std::string trace = Play();
    EXPECT_EQ(trace, k.trace);
    EXPECT_EQ(gs->score, k.score);
    EXPECT_EQ(gs->wrongCnt, k.wrongCnt);
    // Only a quiz that reaches its closing banner reports the quiz as finished.
    const bool closed = trace.find("FINISHED") != std::string::npos;
    // The MultiIntro and Single rows end on AFTER_GETSCORE and must never report QzFinished, yet
    // they too have to arrive at the result screen.
    EXPECT_EQ(std::count(m->calls.begin(), m->calls.end(), "QzFinished"), closed ? 1 : 0);
    ASSERT_FALSE(links->screens.empty());
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT);
}

// The end of the range is exclusive and written out, so a new row is not run until this number
// grows with the table.
INSTANTIATE_TEST_SUITE_P(Kinds, QuizPlay, testing::Range<size_t>(0, 7), [](const auto& info) {
    std::string n = Kinds()[info.param].name;
    // Test names may hold only letters, digits and underscores. The cast is needed because isalnum
    // is undefined for negative char values.
    std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return n;
});

}  // namespace
