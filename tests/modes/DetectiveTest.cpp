#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "ModeFixture.h"
#include "engine/tween/Tweens.h"
#include "kanji/KanjiSub.h"
#include "modes/QzTantei.h"
#include "support/TestLog.h"

namespace {

class Detective : public ModeTest {
  protected:
    void SetUp() override {
        ModeTest::SetUp();
        mode = CatalogueMode<QzTantei>();
        ASSERT_NE(mode, nullptr);
    }
    bool HintShown(int i) const { return mode->txtHint[size_t(i)]->gameObject()->activeSelf(); }
    QzTantei* mode = nullptr;
};

TEST_F(Detective, EighteenDifferentKanjiWithTheHiddenOneAtItsPlace) {
    for (int level : {0, 3, 5}) {
        SCOPED_TRACE(level);
        StartOne(mode, level, false);
        ASSERT_TRUE(RunUntil(STEP::MAIN));
        ASSERT_EQ(mode->cnt, 18);
        std::set<std::string> kanji;
        for (int i = 0; i < 18; ++i) {
            const std::string t = mode->txtSub[size_t(i)]->text();
            EXPECT_FALSE(t.empty());
            kanji.insert(t);
        }
        EXPECT_EQ(kanji.size(), 18u);
        EXPECT_EQ(mode->txtSub[size_t(mode->CurQs()->collectAns)]->text(), mode->CurKanjiSub()->kanji.chr);
        const Kanji& k = mode->CurKanjiSub()->kanji;
        EXPECT_EQ(mode->yomi1, !k.nanon.empty() ? k.nanon.front() : k.on.front());
        EXPECT_EQ(mode->yomi2, !k.kun.empty() ? k.kun.back() : !k.nankun.empty() ? k.nankun.back() : k.on.back());
        EXPECT_NE(mode->jyukugo.find("●"), std::string::npos);
        EXPECT_TRUE(mode->comTimeMin == 19 || mode->comTimeMin == 16 || mode->comTimeMin == 13);
        mm->ReturnToMenu();
        Frame();
    }
}

TEST_F(Detective, HintsComeOnTheHintClockWhichWaitsWhileAPlayerAnswers) {
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Frame();
    EXPECT_TRUE(HintShown(0));
    EXPECT_EQ(mode->score, 150);
    auto runUntilHint = [&](int i) {
        for (int f = 0; f < 30 * 70 && !HintShown(i); ++f)
            Frame();
        return mode->questionDuration;
    };
    EXPECT_NEAR(runUntilHint(1), 8.44f, 0.05f);
    EXPECT_EQ(mode->score, 140);

    // Player 0 buzzes and lets the four ticks run out: the hint clock stands still meanwhile.
    const float before = mode->questionDuration;
    const float realBefore = engine::Time::time();
    mm->OnAnsBtnPressed(0);
    ASSERT_TRUE(RunUntil(STEP::MAIN, 15));
    EXPECT_GT(engine::Time::time() - realBefore, 4);
    EXPECT_NEAR(mode->questionDuration, before, 0.1f);
    EXPECT_EQ(gs->wrongCnt[0], 1);

    EXPECT_NEAR(runUntilHint(2), 20.84f, 0.05f);
    EXPECT_EQ(mode->score, 120);
    EXPECT_NEAR(runUntilHint(3), 32, 0.05f);
    EXPECT_EQ(mode->score, 90);
    EXPECT_NEAR(runUntilHint(4), 44.4f, 0.05f);
    EXPECT_EQ(mode->score, 60);
    ASSERT_TRUE(RunUntil(STEP::TIMEUP, 30));
    EXPECT_NEAR(mode->questionDuration, 63, 0.1f);
    // At the time-up every wrong kanji falls.
    for (int i = 0; i < mode->cnt; ++i)
        EXPECT_EQ(mode->drop[size_t(i)], i != mode->CurQs()->collectAns);
}

TEST_F(Detective, ATapOnTheHiddenKanjiWinsAndDroppingIsDoneOnce) {
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(2);
    const int right = mode->CurQs()->collectAns;
    const int wrong = right == 0 ? 1 : 0;
    // Before a buzz a tap only shows the prompt.
    Touch(*mode->Btn(wrong));
    Frame();
    EXPECT_FALSE(mode->drop[size_t(wrong)]);
    EXPECT_TRUE(mode->txtTouchBtnFirst->gameObject()->parent()->activeSelf());

    mm->OnAnsBtnPressed(10);
    Run(0.6f);
    ASSERT_TRUE(mode->answeringMode);
    Touch(*mode->Btn(wrong));
    Frame();
    EXPECT_TRUE(mode->drop[size_t(wrong)]);
    const int tweens = engine::Tweens::ActiveCount();
    mode->DropBtn(wrong);  // as a computer's random pick of a fallen kanji would
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens);
    ASSERT_TRUE(RunUntil(STEP::MAIN, 5));
    EXPECT_EQ(gs->wrongCnt[1], 1);

    mm->OnAnsBtnPressed(0);
    Run(0.6f);
    Touch(*mode->Btn(right));
    ASSERT_TRUE(RunUntil(STEP::AFTER_GETSCORE, 15));
    EXPECT_GE(gs->score[0], 140);
    for (int i = 0; i < mode->cnt; ++i)
        EXPECT_EQ(mode->drop[size_t(i)], i != right);
}

TEST_F(Detective, AGradeWithFewKanjiStillFillsEveryButton) {
    // A knowledge base of the first dozen grade-1 kanji only.
    std::ifstream in(std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Text" / "kanji.txt");
    std::string line, rows;
    for (int i = 0; i < 12 && std::getline(in, line); ++i)
        rows += line + "\n";
    KanjiDB::instance().Clear();
    KanjiDB::instance().ReadKanjiText(rows);
    KanjiDB::instance().CreateKanjiAllDB();
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    ASSERT_GT(mode->cnt, 2);
    EXPECT_LT(mode->cnt, 18);
    for (int i = 0; i < mode->cnt; ++i)
        EXPECT_FALSE(mode->txtSub[size_t(i)]->text().empty());
    EXPECT_LT(mode->CurQs()->collectAns, mode->cnt);
    EXPECT_EQ(mode->txtSub[size_t(mode->CurQs()->collectAns)]->text(), mode->CurKanjiSub()->kanji.chr);
    KanjiDB::instance().Clear();  // the next test reads the real base again
}

}  // namespace
