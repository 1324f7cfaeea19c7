/*
 * Checks what a finished play leaves behind: who was faster or more exact, the win and loss
 * tables, medals, the win counts at which a review is asked, the kanji picked for the collection
 * challenge, and titles. Each test starts from a fresh GameStatus with the owner in slot 0 and a
 * computer in slot 1. Finish sets both scores and lets UpdateResults turn them into records. The
 * tables are indexed by level first and opponent second, and the tests read those cells back.
 */
#include "engine/io/Prefs.h"
#include "play/Com.h"
#include "play/PlayFixture.h"
#include "play/Title.h"
#include "support/TestLog.h"

namespace {

class Results : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        gs = NewStatus();
        // Level 1 and opponent 4 pick the cell, so results land in [1][4] and under the key
        // Res1_4.
        gs->lv = QzDat::instance().lvList[1];
        gs->com = {nullptr, Com::list()[4]};
    }
    void Finish(int own, int other) {
        gs->score = {own, other};
        gs->UpdateResults();
    }
    std::unique_ptr<GameStatus> gs;
};

}  // namespace

TEST_F(Results, PrizeGoesToTheLowerValueAtTwoDecimals) {
    struct Case {
        float a, b;
        int winner;
    };
    // 1.234 and 1.231 both count as 1.23, so nobody wins (-1). An input of -1 means the player has
    // no value: 0.5 beats it although -1 is lower.
    for (const Case& c : {Case{1.234f, 1.231f, -1}, Case{0.5f, -1, 0}, Case{-1, 0.5f, 1}, Case{2, 3, 0},
                          Case{3, 2, 1}, Case{4, 4, -1}, Case{0, 0.004f, -1}, Case{-1, -1, -1}}) {
        EXPECT_EQ(GameStatus::GetStringAfterThe2ndDecimalPoint(c.a, c.b), c.winner) << c.a << " vs " << c.b;
    }
}

TEST_F(Results, FasterAndMoreAccuratePlayers) {
    EXPECT_EQ(gs->GetFasterPlayer(), -1);
    // Averages decide, not totals: 6 / 2 = 3 beats 4 / 1 = 4, although slot 0 took longer in all.
    gs->totalAnsTime = {6, 4};
    gs->ansCount = {2, 1};
    EXPECT_EQ(gs->GetFasterPlayer(), 0);
    // Without an answer from slot 1 there is no average to compare, hence no winner.
    gs->ansCount = {2, 0};
    EXPECT_EQ(gs->GetFasterPlayer(), -1);

    EXPECT_EQ(gs->GetCollectRatio(0), -1.f);
    // Slot 0 has 3 / (3 + 1) = 0.75 and slot 1 has 1 / (1 + 1) = 0.5.
    gs->collectCnt = {3, 1};
    gs->wrongCnt = {1, 1};
    EXPECT_FLOAT_EQ(gs->GetCollectRatio(0), 0.75f);
    EXPECT_EQ(gs->GetExactPlayer(), 0);
    gs->collectCnt = {1, 1};
    EXPECT_EQ(gs->GetExactPlayer(), -1);
}

TEST_F(Results, RecordsWinsLossesAndMedals) {
    Finish(300, 100);
    EXPECT_EQ(gs->vsComWinCnt[1][4], 1);
    EXPECT_EQ(gs->CurComWinCnt(), 1);  // the medal's first win
    EXPECT_EQ(gs->vsComWinMaxScore[1][4], 300);
    Finish(200, 100);  // a lower winning total keeps the best
    EXPECT_EQ(gs->vsComWinMaxScore[1][4], 300);
    EXPECT_EQ(gs->CurComWinCnt(), 2);
    Finish(50, 60);
    EXPECT_EQ(gs->vsComLoseCnt[1][4], 1);
    Finish(70, 70);  // a tie changes no counter
    EXPECT_EQ(gs->vsComWinCnt[1][4], 2);
    EXPECT_EQ(gs->vsComLoseCnt[1][4], 1);
    EXPECT_EQ(gs->playCnt, 4);
    EXPECT_EQ(engine::Prefs::GetString("Res1_4"), "1,2,300");
    // Two wins at level 1 make one medal: MedalCnt counts levels with a win, not wins.
    EXPECT_EQ(gs->MedalCnt(4), 1);
    gs->vsComWinCnt[5][4] = 1;
    gs->vsComWinCnt[11][4] = 1;  // no such level in this edition
    EXPECT_EQ(gs->MedalCnt(4), 2);

    gs->you = 1;  // sides swapped: the owner plays from slot 1
    gs->com = {Com::list()[4], nullptr};
    Finish(10, 90);
    EXPECT_EQ(gs->vsComWinCnt[1][4], 3);
    EXPECT_EQ(gs->vsComWinMaxScore[1][4], 300);
}

TEST_F(Results, SettingsOrADemonstrationRecordOnlyThePlayCount) {
    gs->quizEnabled[static_cast<size_t>(QzType::Kioku)] = false;
    Finish(300, 0);
    EXPECT_EQ(gs->vsComWinCnt[1][4], 0);
    EXPECT_EQ(gs->playCnt, 1);

    gs->quizEnabled[static_cast<size_t>(QzType::Kioku)] = true;
    gs->com = {Com::list()[2], Com::list()[4]};
    gs->isDemo = true;
    Finish(300, 0);
    EXPECT_EQ(gs->vsComWinCnt[1][2], 0);
    EXPECT_EQ(gs->vsComWinCnt[1][4], 0);
    EXPECT_EQ(gs->playCnt, 2);

    // isDemo is still set here, yet the win counts once the owner's slot holds no computer.
    gs->com = {nullptr, Com::list()[0]};  // against the second human: column 0
    Finish(300, 0);
    EXPECT_EQ(gs->vsComWinCnt[1][0], 1);
    EXPECT_EQ(gs->GetVsComWinCntTotal(), 0);
}

TEST_F(Results, ReviewIsAskedAtFixedWinCounts) {
    std::vector<int> asked;
    for (int win = 1; win <= 20; ++win) {
        // Spreads the wins over rows 0 to 5 and columns 1 to 5, so only their sum can explain the
        // answers. Column 0 is left out because the total ignores it.
        gs->vsComWinCnt[static_cast<size_t>(win % 6)][static_cast<size_t>(1 + win % 5)] += 1;
        if (gs->CanRequestReview()) asked.push_back(win);
    }
    EXPECT_EQ(asked, (std::vector<int>{2, 6, 15}));
    gs->vsComWinCnt = {};
    gs->vsComWinCnt[0][1] = 6;
    EXPECT_TRUE(gs->CanRequestReview());
    gs->reviewAcceptCnt = 1;
    EXPECT_FALSE(gs->CanRequestReview());
}

TEST_F(Results, ChallengeAsksTheRarestUncollectedKanjiFirst) {
    auto row = [](int id, const char* c, int rare) {
        KanjiRow r = K(id, c, 3);
        r.rare = rare;
        return r;
    };
    LoadBase({row(1, "甲", 1), row(2, "乙", 2), row(3, "丙", 2), row(4, "丁", 2), row(5, "戊", 2),
              row(6, "己", 2), row(7, "庚", 3), row(8, "辛", 3), K(9, "一", 1)});
    gs->kjCol[1] = 1;  // the only rarity-1 kanji of grade 3 is collected
    gs->SelectGetChallengeKanjis(3);
    ASSERT_EQ(gs->kjsGetChallenge.size(), 4u);  // 6 - 2 of the five of rarity 2
    std::set<std::string> seen;
    for (const Kanji* k : gs->kjsGetChallenge) {
        EXPECT_EQ(k->rare, 2);
        EXPECT_EQ(k->nen, 3);
        seen.insert(k->chr);
    }
    EXPECT_EQ(seen.size(), 4u);

    std::set<std::string> firsts;
    // With five candidates in random order, thirty equal first picks are practically impossible.
    for (int i = 0; i < 30; ++i) {
        gs->SelectGetChallengeKanjis(3);
        firsts.insert(gs->kjsGetChallenge.front()->chr);
    }
    EXPECT_GT(firsts.size(), 1u);  // in random order

    for (int id = 1; id <= 8; ++id)
        gs->kjCol[static_cast<size_t>(id)] = 1;
    gs->SelectGetChallengeKanjis(3);
    EXPECT_TRUE(gs->kjsGetChallenge.empty());
    EXPECT_EQ(gs->GotKanjiCnt(3), 8);
    EXPECT_EQ(gs->GotKanjiCnt(1), 0);
    EXPECT_EQ(gs->GotKanjiCnt(0), 0);
}

TEST_F(Results, Titles) {
    ASSERT_EQ(Title::list.size(), 2u);
    EXPECT_EQ(Title::GetTitle(2)->id, 2);
    EXPECT_EQ(Title::GetTitle(2)->condition, TitleCondifion::PLAY_DAYS);
    EXPECT_EQ(Title::GetTitle(3), nullptr);
    gs->GetTitle(1);
    EXPECT_EQ(gs->gotTitle[1], 1);
    gs->ShowGotTitleCompleted(1);
    // Getting a title again after it was shown must leave the state at 2, not put it back to 1.
    gs->GetTitle(1);
    EXPECT_EQ(gs->gotTitle[1], 2);
}
