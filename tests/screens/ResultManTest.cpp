/*
 * Exercises the result screen at three levels: rule functions called on plain values, the screen
 * run frame by frame in the loaded main scene, and a layout pass that measures drawn text.
 * ResultLayout builds on ResultScreen, which loads the scene and fills a base play into the game
 * status shared with the screen. A scene test adjusts that status, opens the screen, then polls
 * its step while frames advance. Text language, frame step and platform services outlive a single
 * test, so tests that change them set them again at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "frame/ArrayExtensions.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/MainSceneFixture.h"
#include "frame/TextManager.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"
#include "screens/DiagMan.h"
#include "screens/ResultMan.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Rules

TEST(ResultRules, PrizeDecisionTheLowerValueWinsAtTwoDecimals) {
    struct Case {
        float a, b;
        // An index into the two players, or -1 for a draw. A negative value marks a player without
        // answers, who loses to one who has a value even though the number is lower.
        int winner;
    };
    // 1.234 and 1.2349 both come to 1.23 and draw, as 0 and 0.004 both come to 0.00, while 12.5
    // and 12.51 differ by a full hundredth and player 0 wins.
    const Case cases[] = {
        {1.5f, 2.5f, 0},     {3, 2, 1},           {2, 2, -1},  {1.234f, 1.2349f, -1},  // equal at two decimals
        {1.23f, 1.24f, 0},   {-1, 2, 1},          {2, -1, 0},  {-1, -1, -1},           // no answers
        {0, 0.004f, -1},     {12.5f, 12.51f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultMan::DecidePrize(c.a, c.b), c.winner) << c.a << " " << c.b;
}

TEST(ResultRules, TheRankingShakesLongerTheCloserTheScores) {
    // Each border is tried on both sides: 99 still gets 4.5 s and 100 already 3.5 s, and likewise
    // at 400 and 800.
    const std::pair<int, float> cases[] = {{0, 4.5f},   {99, 4.5f},  {100, 3.5f}, {399, 3.5f},
                                           {400, 1.5f}, {799, 1.5f}, {800, 0.2f}, {5000, 0.2f}};
    for (const auto& [gap, seconds] : cases)
        EXPECT_FLOAT_EQ(ResultMan::Rs2Duration(gap), seconds) << gap;
}

// Fixture for rules that read a game status but need no scene. The status is a plain member here,
// so each test starts from a new one.
class ResultStatus : public testing::Test {
  protected:
    void SetUp() override {
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        // The level list is indexed without a check, so it must hold an entry by now; the quiz
        // data is created first.
        gs.lv = QzDat::instance().lvList[0];
        gs.quizEnabled.fill(true);
    }
    GameStatus gs;
};

TEST_F(ResultStatus, TheMedalIsForTheOwnersFirstWinAgainstAComputerWithEveryQuizOn) {
    struct Case {
        int you;
        bool ownerWins, firstWin, allQuizzes, vsHuman;
        bool medal;
    };
    // The first two rows earn the medal from either seat. Each later row changes one condition of
    // the first row, so a failing row points at the condition that was ignored.
    const Case cases[] = {
        {0, true, true, true, false, true},   {1, true, true, true, false, true},  // the owner on the right
        {0, false, true, true, false, false}, {0, true, false, true, false, false},
        {0, true, true, false, false, false}, {0, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        gs.you = c.you;
        gs.com = {};
        // The opponent sits at 1 - you, and the owner's own seat stays null from the clearing
        // above. Entry 0 of the list stands for a second human on the same device, entry 3 for a
        // computer.
        gs.com[static_cast<size_t>(1 - c.you)] = c.vsHuman ? Com::list()[0] : Com::list()[3];
        gs.score = {0, 0};
        gs.score[static_cast<size_t>(c.ownerWins ? c.you : 1 - c.you)] = 500;
        // The status is shared by the cases, so counts left by the previous row are wiped before
        // this row's count is written.
        for (auto& row : gs.vsComWinCnt)
            row.fill(0);
        // The count already includes the win being judged, so a first win reads 1, not 0. This
        // fits the screen recording the play before the medal is decided.
        gs.vsComWinCnt[0][3] = c.firstWin ? 1 : 2;
        gs.quizEnabled.fill(true);
        // One quiz switched off is enough to lose the medal. The fill above comes first so that
        // this does not carry over into the next row.
        if (!c.allQuizzes) gs.quizEnabled[static_cast<size_t>(QzDat::qzListKanji[0])] = false;
        EXPECT_EQ(ResultMan::IsMedal(gs), c.medal) << c.you << c.ownerWins << c.firstWin << c.allQuizzes << c.vsHuman;
    }
}

TEST_F(ResultStatus, TheShareTextNamesTheOwnersOpponentAndResult) {
    TextManager::Init(LANGUAGE::ENGLISH);
    gs.you = 1;  // the owner plays from the right
    gs.com = {Com::list()[2], nullptr};
    gs.score = {120, 340};
    // The scores are printed by seat, left then right, not the owner's first. With the owner on
    // the right, 340 against 120 reads "won 120 to 340", and 340 against 500 below reads "lost 500
    // to 340!".
    const std::string won = ResultMan::ShareText(gs);
    EXPECT_NE(won.find(TextManager::Get(Com::list()[2]->comName)), std::string::npos) << won;
    EXPECT_NE(won.find(" won 120 to 340"), std::string::npos) << won;
    EXPECT_EQ(won.find('['), std::string::npos) << won;  // no ruby markup
    gs.score = {500, 340};
    const std::string lost = ResultMan::ShareText(gs);
    EXPECT_NE(lost.find(" lost 500 to 340!"), std::string::npos) << lost;
    // The text language outlasts this test, so it is put back to Japanese. Only non-fatal checks
    // come before, so this line is reached even when one fails.
    TextManager::Init(LANGUAGE::JAPANESE);
}

TEST_F(ResultStatus, SlotTablesFollowTheHandicapsAndTheComputerDeclinesOnlyWhenAhead) {
    gs.handi = {0, 0};
    // Addresses are compared, so SlotTable has to return the shared table itself and not a copy
    // with equal contents.
    EXPECT_EQ(&ResultMan::SlotTable(gs, 0), &ResultMan::slotPointMaster);
    // One handicap affects both players in opposite ways: the player who carries it spins the
    // harsh table and the other player the generous one.
    gs.handi = {2, 0};
    EXPECT_EQ(&ResultMan::SlotTable(gs, 0), &ResultMan::slotPointMasterHumility);
    EXPECT_EQ(&ResultMan::SlotTable(gs, 1), &ResultMan::slotPointMasterTreating);
    // Player 0 has a handicap of 2, which alone would give the harsh table, but player 1's
    // handicap of 1 is looked at first and gives the generous one.
    gs.handi = {2, 1};  // the other's handicap comes first
    EXPECT_EQ(&ResultMan::SlotTable(gs, 0), &ResultMan::slotPointMasterTreating);
    EXPECT_EQ(ResultMan::slotPointMaster.size(), 27u);
    EXPECT_EQ(ResultMan::slotPointMasterTreating.size(), 27u);
    EXPECT_EQ(ResultMan::slotPointMasterHumility.size(), 26u);
    // Only 1 of the generous table is below 100; only 200 of the harsh one above 1.
    EXPECT_EQ(std::count_if(ResultMan::slotPointMasterTreating.begin(), ResultMan::slotPointMasterTreating.end(),
                            [](int v) { return v < 100; }),
              1);
    EXPECT_EQ(std::count_if(ResultMan::slotPointMasterHumility.begin(), ResultMan::slotPointMasterHumility.end(),
                            [](int v) { return v > 1; }),
              1);

    // A level score still counts as not ahead. At 300 to 301 a lead of a single point makes player
    // 1 decline, while player 0, who is behind, accepts.
    gs.score = {300, 300};
    EXPECT_TRUE(ResultMan::ComAcceptsSlot(gs, 1));
    gs.score = {300, 301};
    EXPECT_FALSE(ResultMan::ComAcceptsSlot(gs, 1));
    EXPECT_TRUE(ResultMan::ComAcceptsSlot(gs, 0));
}

TEST(ResultRules, TheReelKeepsItsValuesAndPartsEqualNeighbours) {
    for (int seed = 0; seed < 20; ++seed) {
        // Fixed seeds give the same twenty shuffles on each run, so a failure can be repeated from
        // the seed in its message.
        engine::Random::InitState(seed);
        for (const std::vector<int>* table :
             {&ResultMan::slotPointMaster, &ResultMan::slotPointMasterTreating, &ResultMan::slotPointMasterHumility}) {
            const std::vector<int> reel = ResultMan::PrepareReel(*table, 0);
            // Sorted copies are compared, so the order is free but the number of times each value
            // occurs must stay the same. A value lost or doubled while neighbours are parted would
            // show here.
            std::vector<int> a = reel, b = *table;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
            // Equal neighbours remain only where nothing different follows.
            for (size_t i = 0; i + 1 < reel.size(); ++i)
                if (reel[i] == reel[i + 1]) {
                    // Once two neighbours are equal, the rest of the reel must hold that same
                    // value. An ending of 200, 1, 1 passes, while 1, 1, 200 fails because the 200
                    // could have stood between them. The harsh table has 25 values of at most 1
                    // beside its single 200, so some runs have to be allowed.
                    EXPECT_TRUE(std::all_of(reel.begin() + static_cast<long>(i), reel.end(),
                                            [&](int v) { return v == reel[i]; }))
                        << seed << " at " << i;
                }
        }
    }
    // A second argument other than 0 replaces the table: the reel then consists of that one value.
    EXPECT_EQ(ResultMan::PrepareReel(ResultMan::slotPointMaster, 1000), std::vector<int>{1000});
    // The C++ remainder of -2 by 4 is -2, which cannot index a label; Mod has to wrap it round to
    // 2.
    EXPECT_EQ(ResultMan::Mod(3 - 5, 4), 2);  // the label after five writes
}

// ---------------------------------------------------------------------------------------------
// The screen in the game's scene

class ResultScreen : public MainSceneFixture {
  protected:
    // The status and screen pointers are fetched after Load and one frame, since they belong to
    // the scene just loaded. A test that loads again must fetch both again.
    void SetUp() override {
        MainSceneFixture::SetUp();
        Load();
        Frames(1);
        gs = Gb::GameStatus();
        rm = Go("ResultRoot")->GetComponent<ResultMan>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use rm
        // without checking it.
        ASSERT_NE(rm, nullptr);
        gs->lv = QzDat::instance().lvList[0];
        // The null entry is the owner's seat and matches you = 0 below; the opponent is the
        // computer at entry 1, which is also the column its wins are counted in.
        gs->com = {nullptr, Com::list()[1]};
        gs->you = 0;
        gs->qzListThisPlay = {QzDat::instance().list[0]};
        gs->qzNum = 0;
        gs->prizeEnabled = {true, true};
        gs->quizEnabled.fill(true);
    }
    // A play in which both prizes are drawn: the same times and wrong counts.
    void DrawnPrizes() {
        // With no winner for either prize no spin is offered, so the SLOT steps do not occur and
        // the scores stay as the test set them.
        gs->totalAnsTime = {6, 6};
        gs->ansCount = {3, 3};
        gs->wrongCnt = {1, 1};
    }
    // Runs until the step is `until` or the seconds pass; returns the steps seen, in order.
    std::vector<RSTEP> RunUntil(RSTEP until, float seconds) {
        // Running out of time is not reported as a failure; a caller that depends on the step
        // checks it afterwards. The time is turned into frames at 60 a second, so a longer frame
        // step would cover more game time.
        std::vector<RSTEP> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // The step is noted before the frame runs and only when it differs from the last one
            // noted. A step lasting many frames appears once, and one already reached ends the run
            // without a frame.
            if (seen.empty() || seen.back() != rm->Step()) seen.push_back(rm->Step());
            if (rm->Step() == until || !Go("ResultRoot")->activeSelf()) break;
            Frames(1);
        }
        return seen;
    }
    // Set the status before calling this: the switch of mode picks the first step and records a
    // decided play at once, without waiting for a frame.
    void Open() { Gb::Director()->SetScrMode(ScreenMode::RESULT); }

    GameStatus* gs = nullptr;
    ResultMan* rm = nullptr;
};

TEST_F(ResultScreen, StepsFollowThePrizeSwitches) {
    using S = RSTEP;
    struct Case {
        bool speed, accuracy;
        std::vector<RSTEP> steps;
    };
    // With a single prize switched off its own steps drop out and PP1 stays; with both off PP1
    // goes too and the title leads straight to the ranking.
    const Case cases[] = {
        {true, true,
         {S::TITLE, S::PP1, S::FAST1, S::FAST2, S::FAST3, S::FAST4, S::EXACT1, S::EXACT2, S::EXACT3, S::EXACT4, S::RS1,
          S::RS2}},
        {false, true, {S::TITLE, S::PP1, S::EXACT1, S::EXACT2, S::EXACT3, S::EXACT4, S::RS1, S::RS2}},
        {true, false, {S::TITLE, S::PP1, S::FAST1, S::FAST2, S::FAST3, S::FAST4, S::RS1, S::RS2}},
        {false, false, {S::TITLE, S::RS1, S::RS2}},
    };
    for (const Case& c : cases) {
        DrawnPrizes();
        gs->score = {300, 100};
        gs->prizeEnabled = {c.speed, c.accuracy};
        Open();
        EXPECT_EQ(RunUntil(RSTEP::RS2, 60), c.steps) << c.speed << c.accuracy;
        // Leaving for the menu makes the next Open a real change of mode, so the following case
        // begins again at the title.
        Gb::Director()->SetScrMode(ScreenMode::MENU);
    }
}

TEST_F(ResultScreen, ATouchSkipsTheTitleAndAWonPrizeOffersTheSpin) {
    gs->totalAnsTime = {3, 9};  // player 0 is faster
    gs->ansCount = {3, 3};
    gs->score = {300, 100};
    Open();
    // Ten frames are a sixth of a second, so the title is still up when the touch arrives.
    Frames(10);
    rm->OnBtnPressed("bg");
    Frames(2);
    EXPECT_EQ(rm->Step(), RSTEP::PP1);
    RunUntil(RSTEP::FAST4, 20);
    const float at = engine::Time::time();
    RunUntil(RSTEP::SLOT1, 5);
    EXPECT_EQ(rm->SlotPlayer(), 0);
    // The tolerance of 0.05 s is three frames, room for the frame on which polling notices the new
    // step.
    EXPECT_NEAR(engine::Time::time() - at, 2, 0.05f);  // the offer 2 s after the crown
    EXPECT_TRUE(Go("btnYes")->activeSelf());
    EXPECT_TRUE(Go("btnNo")->activeSelf());
    EXPECT_FALSE(Go("btnYes2")->activeSelf());
    // Declining the first spin does not end the prizes: the accuracy prize follows.
    rm->OnBtnPressed("no");
    RunUntil(RSTEP::EXACT1, 3);
    EXPECT_EQ(rm->Step(), RSTEP::EXACT1);
}

TEST_F(ResultScreen, AComputerSpinsWhenNotAheadAndTheReelStartsWithItsJackpotInTheWindow) {
    gs->totalAnsTime = {9, 3};  // the computer is faster
    gs->ansCount = {3, 3};
    // Level scores are the edge at which the computer still accepts, so it reaches the spin
    // without a button being pressed.
    gs->score = {300, 300};
    gs->prizeEnabled = {true, false};
    Open();
    RunUntil(RSTEP::SLOT3, 30);
    ASSERT_EQ(rm->Step(), RSTEP::SLOT3);
    EXPECT_TRUE(rm->TrySlot());
    EXPECT_EQ(rm->WindowValue(), 200);  // the ordinary table's largest value
    RunUntil(RSTEP::SLOT6, 30);
    ASSERT_EQ(rm->Step(), RSTEP::SLOT6);
    // The value won is added to the winner's score and must be the one left in the window: a stop
    // on 200 would take 300 to 500.
    EXPECT_EQ(gs->score[1], 300 + rm->SlotGetScore());
    EXPECT_EQ(rm->SlotGetScore(), rm->WindowValue());
    RunUntil(RSTEP::RS1, 6);
    EXPECT_EQ(rm->Step(), RSTEP::RS1);  // after the last prize's spin: the ranking
}

TEST_F(ResultScreen, ALongFrameStillRefillsEveryLabelThatPassed) {
    gs->totalAnsTime = {9, 3};
    gs->ansCount = {3, 3};
    gs->score = {300, 300};
    gs->prizeEnabled = {true, false};
    Open();
    RunUntil(RSTEP::SLOT4, 30);
    ASSERT_EQ(rm->Step(), RSTEP::SLOT4);
    // A frame of a third of a second is twenty times the usual one, so the reel can pass several
    // labels within a single update.
    engine::Time::SetFrameStep(1.0f / 3);
    for (int i = 0; i < 6 && rm->Step() == RSTEP::SLOT4; ++i) {
        Frames(1);
        // Every label that wrapped got its write: writes run one spacing ahead of the travel.
        EXPECT_LT(rm->SlotY(), ResultMan::SLOT_INT_Y * static_cast<float>(rm->SlotWrites() - 3));
    }
    // The frame step is global, so the usual 60 a second is put back for later tests.
    engine::Time::SetFrameStep(1.0f / 60);
}

TEST_F(ResultScreen, ATieLeadsToSuddenDeathAndThePlayIsRecordedOnce) {
    DrawnPrizes();
    gs->prizeEnabled = {false, false};
    gs->score = {200, 200};
    // Counted before the screen opens, so the checks below measure the change and do not depend on
    // earlier plays.
    const int plays = gs->playCnt;
    Open();
    // The step or the closing of the result root ends this run; on a tie the screen hands over to
    // the quiz title for another round.
    RunUntil(RSTEP::DRAW3, 40);
    EXPECT_FALSE(Go("ResultRoot")->activeSelf());
    EXPECT_TRUE(Go("QzTitleRoot")->activeSelf());
    EXPECT_TRUE(gs->suddenDeath);
    EXPECT_EQ(gs->playCnt, plays);  // nothing recorded for the tie
    // The sudden death is won: the screen starts at the ranking and records the play.
    Gb::Director()->SetScrMode(ScreenMode::MENU);
    gs->score = {260, 200};
    Open();
    // Checked without running a frame: the title and the prizes are not shown a second time after
    // a sudden death.
    EXPECT_EQ(rm->Step(), RSTEP::RS1);
    EXPECT_EQ(gs->playCnt, plays + 1);
    EXPECT_EQ(gs->vsComWinCnt[0][1], 1);
}

TEST_F(ResultScreen, ADemonstrationRecordsNothing) {
    DrawnPrizes();
    gs->prizeEnabled = {false, false};
    gs->com = {Com::list()[2], Com::list()[4]};
    gs->isDemo = true;
    // A clear result, which would be recorded in an ordinary play, so an unchanged count comes
    // from the demonstration flag and not from a tie.
    gs->score = {500, 200};
    const int plays = gs->playCnt;
    Open();
    RunUntil(RSTEP::RS2, 10);
    EXPECT_EQ(gs->playCnt, plays);
}

TEST_F(ResultScreen, AWinAgainstTheComputerTypesItsCommentAndWinsTheMedal) {
    DrawnPrizes();
    gs->prizeEnabled = {false, false};
    // Together with the base play this meets the medal's conditions: the owner wins, for the first
    // time, against a computer, with the quizzes all on.
    gs->score = {600, 100};
    Open();
    RunUntil(RSTEP::RS5, 40);
    ASSERT_EQ(rm->Step(), RSTEP::RS5);
    EXPECT_TRUE(Go("imgMedal")->activeSelf());
    EXPECT_FALSE(rm->Congrats().empty());
    RunUntil(RSTEP::RS6, 10);
    EXPECT_TRUE(Go("btnReturn")->activeSelf());
    EXPECT_TRUE(Go("btnShare")->activeSelf());
    rm->OnBtnPressed("share");
    // One share may log the phrase more than once, so the first count is kept as the measure. A
    // second press must add the same amount again and leave the step at RS6.
    const int once = TestLog::Count("かったよ");
    EXPECT_GT(once, 0);
    rm->OnBtnPressed("share");
    EXPECT_EQ(rm->Step(), RSTEP::RS6);
    EXPECT_EQ(TestLog::Count("かったよ"), 2 * once);
}

// Share puts the text on the clipboard and says so on the screen; the review's "yes" opens the
// store page through the review manager, which fills in the package identifier.
TEST_F(ResultScreen, ShareTellsWhereTheTextWentAndTheReviewOpensTheGamesOwnPage) {
    std::vector<std::string> clipboard, opened;
    engine::Platform::SetServices({[&](const std::string& t) {
                                       clipboard.push_back(t);
                                       return true;
                                   },
                                   [&](const std::string& u) {
                                       opened.push_back(u);
                                       return true;
                                   },
                                   nullptr});
    engine::Prefs::SetString(engine::Platform::STORE_URL_KEY, "https://store.example/apps?id={0}");
    DrawnPrizes();
    gs->prizeEnabled = {false, false};
    gs->score = {600, 100};
    Gb::Director()->testReview = true;
    Open();
    RunUntil(RSTEP::RS6, 60);
    ASSERT_EQ(rm->Step(), RSTEP::RS6);
    EXPECT_FALSE(Go("imgMes")->activeSelf());
    rm->OnBtnPressed("share");
    // The size is asserted before the first entry is read, as an empty vector has none.
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_NE(clipboard[0].find(" 600 "), std::string::npos) << clipboard[0];
    // Half a second lets the note appear; it was hidden before the press.
    Frames(30);
    EXPECT_TRUE(Go("imgMes")->activeSelf());
    EXPECT_EQ(scene->FindAllByPath("imgMes/txtMes").at(0)->GetComponent<engine::Label>()->text(),
              TextManager::Get(TextKey::share_copied));

    rm->OnBtnPressed("return");
    ASSERT_TRUE(Gb::DiagMan()->IsActive());
    EXPECT_EQ(Gb::DiagMan()->DiagId(), "Review");
    Gb::DiagMan()->OnBtnPressed(0);
    // Comparing the whole list also proves that exactly one page was opened, with {0} replaced by
    // the identifier.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/apps?id=org.kanjiquiz.game"});
    // Then the collection challenge is offered.
    EXPECT_TRUE(Gb::DiagMan()->IsActive());
    EXPECT_EQ(Gb::DiagMan()->DiagId(), "Challenge");
    // The callbacks hold references to this test's vectors, so they are taken out before the
    // vectors are destroyed.
    engine::Platform::SetServices({});
    engine::Prefs::DeleteKey(engine::Platform::STORE_URL_KEY);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout: no two texts shown at the same moment overlap

namespace {

// Texts closer than this run together for the eye.
constexpr float GAP = 12;

// A rectangle given by its lower and upper corner, with x0 <= x1 and y0 <= y1. Overlaps needs
// closeness on both axes: boxes 10 apart side by side count as overlapping, boxes exactly 12 apart
// do not.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const {
        return x0 < o.x1 + GAP && o.x0 < x1 + GAP && y0 < o.y1 + GAP && o.y0 < y1 + GAP;
    }
};

// Where a label's characters are drawn on the screen, within the masks above it; none when it
// draws nothing there.
std::optional<Box> Ink(engine::Label* l) {
    std::optional<Box> box;
    for (const engine::TextCharacter& c : l->textInfo().characters) {
        if (!c.isVisible) continue;
        for (engine::Vector2 p : {c.bottomLeft, c.topRight}) {
            const engine::Vector3 w = l->transform()->TransformPoint({p.x, p.y, 0});
            // The box starts as a point at the first corner and not at zero, which would stretch
            // it to the screen's origin. Taking minimum and maximum for both corners keeps it
            // ordered even if a transform flips the text.
            if (!box) box = Box{w.x, w.y, w.x, w.y};
            box->x0 = std::min(box->x0, w.x), box->y0 = std::min(box->y0, w.y);
            box->x1 = std::max(box->x1, w.x), box->y1 = std::max(box->y1, w.y);
        }
    }
    // The walk begins at the label's own object and cuts the box with each enabled mask up to the
    // root, so nested masks add up.
    for (engine::GameObject* o = l->gameObject(); o && box; o = o->parent())
        if (const engine::RectMask* m = o->GetComponent<engine::RectMask>(); m && m->enabled()) {
            const engine::Rect r = m->ScreenRect();
            // Ink from 100 to 300 under a mask from 150 to 250 is cut to 150 to 250. Ink from 100
            // to 140 would become 150 to 140, an empty span, and the label then counts as not
            // drawn.
            box = Box{std::max(box->x0, r.xMin()), std::max(box->y0, r.y), std::min(box->x1, r.xMax()),
                      std::min(box->y1, r.yMax())};
            if (box->x0 >= box->x1 || box->y0 >= box->y1) box.reset();
        }
    return box;
}

const char* StepName(RSTEP s) {
    // Names are found by the step's number, so this list must keep the order of the enumeration; a
    // step inserted there needs its name at the same place here.
    static constexpr const char* NAMES[] = {
        "NONE",   "TITLE", "PP1",   "FAST1", "FAST2", "FAST3", "FAST4", "EXACT1", "EXACT2", "EXACT3",
        "EXACT4", "RS1",   "RS2",   "RS3",   "RS4",   "RS5",   "RS6",   "CM1",    "CM2",    "DRAW1",
        "DRAW2",  "DRAW3", "SLOT1", "SLOT2", "SLOT3", "SLOT4", "SLOT5", "SLOT6",  "REVIEW"};
    const auto i = static_cast<size_t>(s);
    // A number past the end gives "?" and does not read beyond the array.
    return i < std::size(NAMES) ? NAMES[i] : "?";
}

// True also when both are the same object. The walk goes upward from o, so a caller who does not
// know which one is the parent asks both ways round.
bool Below(const engine::GameObject* o, const engine::GameObject* up) {
    for (; o; o = o->parent())
        if (o == up) return true;
    return false;
}

}  // namespace

class ResultLayout : public ResultScreen {
  protected:
    // The texts shown and at rest (no tween moves, scales or fades them or what holds them),
    // with their ink on the screen: the result screen's and the score header's, or while a
    // dialog is up (its box hides what is under it) the dialog's.
    std::vector<std::pair<engine::Label*, Box>> Shown() {
        std::vector<std::pair<engine::Label*, Box>> out;
        const bool dialog = Go("imgBack")->activeInHierarchy();
        const std::vector<const char*> roots =
            dialog ? std::vector<const char*>{"DiagBox"} : std::vector<const char*>{"ResultRoot", "Header"};
        for (const char* root : roots)
            for (engine::Label* l : Go(root)->GetComponentsInChildren<engine::Label>(false)) {
                engine::GameObject* o = l->gameObject();
                if (!o->activeInHierarchy() || o->name().ends_with("__aura")) continue;
                // The label's own alpha and that of its groups multiply: 0.5 in a group at 0.08
                // gives 0.04, which is under the limit and counts as invisible.
                if (l->color().a * engine::CanvasGroup::GroupAlpha(o) < 0.05f) continue;
                bool still = true;
                // A tween on a parent moves or fades the label as well, so the whole chain up to
                // the root has to be at rest.
                for (engine::GameObject* up = o; up && still; up = up->parent())
                    still = !engine::Tweens::IsTweening(up);
                if (!still) continue;
                if (auto ink = Ink(l)) out.push_back({l, *ink});
            }
        return out;
    }
    // The medal, the crown and the face panels where they are drawn, when shown (the medal keeps
    // growing while it is: the caller asks once they have come in).
    std::vector<std::pair<engine::GameObject*, Box>> Pictures() {
        std::vector<std::pair<engine::GameObject*, Box>> out;
        if (Go("imgBack")->activeInHierarchy()) return out;
        // The face panels count in their corners, during the prizes; in the ranking they stand
        // large and faint behind everything.
        const bool corners = rm->Step() < RSTEP::RS1 || rm->Step() >= RSTEP::SLOT1;
        // By the order of the steps, the face panels are left out from RS1 up to the last step
        // before SLOT1; the medal and the crown are looked at in any step.
        for (const char* name : {"imgMedal", "imgCrown", "imgFaceFrame1", "imgFaceFrame2"}) {
            engine::GameObject* o = Go(name);
            if (!o->activeInHierarchy() || (!corners && std::string_view(name).starts_with("imgFace"))) continue;
            const engine::Rect r = o->rectTransform()->rect();
            const engine::Vector3 a = o->transform()->TransformPoint({r.xMin(), r.y, 0});
            const engine::Vector3 b = o->transform()->TransformPoint({r.xMax(), r.yMax(), 0});
            // The picture's round body, not its transparent corners.
            const float inset = 0.12f * (b.x - a.x);
            // The inset is 12 percent of the width and is used on all four sides: a picture 200
            // wide loses 24 at each edge and counts as 152 wide.
            out.push_back({o, Box{a.x + inset, a.y + inset, b.x - inset, b.y - inset}});
        }
        return out;
    }
    // Runs the screen until it is left or the seconds pass, answering as `answer` says, and
    // returns each overlap seen ("step: a / b").
    std::set<std::string> Overlaps(float seconds, const std::function<void()>& answer) {
        // A set, so an overlap that lasts for many frames is reported once per step and pair.
        std::set<std::string> seen;
        RSTEP last = RSTEP::NONE;
        int inStep = 0;  // frames since the step began
        for (int i = 0; i < static_cast<int>(seconds * 60) && Go("ResultRoot")->activeSelf(); ++i) {
            answer();
            Frames(1);
            // Counted on each frame, before the sampling below can skip the rest of the loop;
            // otherwise the picture delay would be three times as long.
            inStep = rm->Step() == last ? inStep + 1 : 0;
            last = rm->Step();
            // Text is measured on every third frame only, while the answers and the step count
            // still run on each one.
            if (i % 3) continue;
            const auto shown = Shown();
            for (size_t a = 0; a < shown.size(); ++a)
                for (size_t b = a + 1; b < shown.size(); ++b) {
                    engine::GameObject* oa = shown[a].first->gameObject();
                    engine::GameObject* ob = shown[b].first->gameObject();
                    if (Below(oa, ob) || Below(ob, oa)) continue;  // a reading over its own text
                    if (shown[a].second.Overlaps(shown[b].second))
                        seen.insert(std::string(StepName(rm->Step())) + ": " + oa->name() + " / " +
                                    ob->name());
                }
            // 72 frames are 1.2 seconds, enough for the pictures to have come in before their
            // boxes are taken.
            if (inStep < 72) continue;  // a picture comes in over a second
            for (const auto& [picture, box] : Pictures())
                for (const auto& [label, ink] : shown)
                    if (box.Overlaps(ink))
                        seen.insert(std::string(StepName(rm->Step())) + ": " + picture->name() + " / " +
                                    label->gameObject()->name());
        }
        return seen;
    }
};

TEST_F(ResultLayout, NoTwoTextsShownAtOnceOverlapInEitherLanguageAt16By9Or4By3) {
    struct Play {
        const char* name;
        std::function<void(GameStatus&)> set;
    };
    const Play plays[] = {
        // The owner wins both prizes and the play, with the medal; both spins taken.
        {"win",
         [](GameStatus& g) {
             g.com = {nullptr, Com::list()[1]};
             g.totalAnsTime = {3, 9}, g.ansCount = {3, 3}, g.wrongCnt = {0, 2}, g.score = {500, 200};
         }},
        // The computer wins both and the play.
        {"loss",
         [](GameStatus& g) {
             g.com = {nullptr, Com::list()[5]};
             g.totalAnsTime = {9, 3}, g.ansCount = {3, 3}, g.wrongCnt = {2, 0}, g.score = {100, 900};
         }},
        // Two players on one device who never answered: both prizes drawn, a tie.
        {"idle",
         [](GameStatus& g) {
             g.com = {nullptr, Com::list()[0]};
             g.totalAnsTime = {0, 0}, g.ansCount = {0, 0}, g.wrongCnt = {0, 0}, g.score = {0, 0};
         }},
    };
    // Kept so that the device language can be restored after the runs, which switch it between
    // Japanese and English.
    const std::string device = engine::Platform::language();
    // Two screen shapes, two languages and three plays make twelve runs, each with a scene loaded
    // anew.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}})
        for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH})
            for (const Play& play : plays) {
                SCOPED_TRACE(std::string(play.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (lang == LANGUAGE::JAPANESE ? " ja" : " en"));
                // Size and language are set before Load, so the scene is built for them and no
                // text from the previous run remains.
                SetScreen(w, h);
                // The director loads the text table in the device's language.
                engine::Platform::SetLanguage(lang == LANGUAGE::JAPANESE ? "ja" : "en");
                Load();
                ASSERT_EQ(TextManager::Language(), lang);
                Frames(1);
                // Load has replaced the scene, so the pointers taken in SetUp or in the previous
                // run must not be used any more.
                gs = Gb::GameStatus();
                rm = Go("ResultRoot")->GetComponent<ResultMan>();
                gs->lv = QzDat::instance().lvList[0];
                gs->you = 0;
                gs->qzListThisPlay = {QzDat::instance().list[0]};
                gs->qzNum = 0;
                gs->prizeEnabled = {true, true};
                gs->quizEnabled.fill(true);
                // Applied after the common values, so that a play can override them, and before
                // Open, which acts on them.
                play.set(*gs);
                Open();
                int rs6Frames = 0;
                const auto seen = Overlaps(90, [&] {
                    // The button is checked as well as the step, so the offer is answered only
                    // when the yes button is there to be pressed.
                    if (rm->Step() == RSTEP::SLOT1 && Go("btnYes")->activeSelf()) rm->OnBtnPressed("yes");
                    if (rm->Step() == RSTEP::SLOT4) rm->OnSlotPressed();
                    // Share, then after the note has shown a while, return.
                    if (rm->Step() == RSTEP::RS6 && ++rs6Frames == 60) rm->OnBtnPressed("share");
                    if (rm->Step() == RSTEP::RS6 && rs6Frames == 180) rm->OnBtnPressed("return");
                });
                EXPECT_TRUE(seen.empty()) << testing::PrintToString(seen);
                Gb::Director()->SetScrMode(ScreenMode::MENU);
            }
    engine::Platform::SetLanguage(device);
    // Restoring the device language does not reload the texts, so the table is set back to
    // Japanese separately.
    TextManager::Init(LANGUAGE::JAPANESE);
}
