#include "engine/ui/Label.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/GameStatusBox.h"
#include "play/TitleCardFixture.h"

namespace {

class GameStatusBoxTest : public TitleCardTest {
  protected:
    GameStatusBox* Header() const { return Gb::GameStatusBox(); }
    // The header's own labels: the result screen has a "txtScore1" of its own.
    engine::Label* Label(const std::string& name) const {
        return Go("Header")->Find(name)->GetComponent<engine::Label>();
    }
    std::string Digits() const {
        std::string out;
        for (const char* n : {"txtGetScore2", "txtGetScore1", "txtGetScore0"})
            out += "[" + Label(n)->text() + "]";
        return out;
    }
};

TEST_F(GameStatusBoxTest, ACountUpPopsEveryNewTotalNarrowerFromFourDigits) {
    gs->score = {980, 0};
    Header()->Refresh(-1);
    Header()->MemorizePlayerScore();
    gs->score[0] = 1020;
    engine::Label* total = Label("txtScore1");
    engine::Transform* t = total->transform();
    const engine::Vector3 start = TransformMemory::Get(total).localscale;
    std::vector<int> shown;
    for (int step = 1; step <= 40; ++step) {
        Header()->RefreshPlayerScore(step / 40.f);
        if (shown.empty() || std::to_string(shown.back()) != total->text()) {
            shown.push_back(std::stoi(total->text()));
            // 980 is the remembered total until the call with ratio 1 makes 1020 the new one.
            const float x = step == 40 ? 0.72f : 0.9f;
            EXPECT_FLOAT_EQ(t->localScale().x, 1.5f * x) << total->text();
            EXPECT_FLOAT_EQ(t->localScale().y, 1.8f * start.y);
        }
        Frames(1);
    }
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 1005), shown.end());
    EXPECT_EQ(shown.back(), 1020);
    Frames(60);
    EXPECT_NEAR(t->localScale().x, 0.72f, 1e-3f);
    // Unchanged totals do not pop again.
    Header()->Refresh(-1);
    EXPECT_NEAR(t->localScale().x, 0.72f, 1e-3f);
    EXPECT_EQ(Label("txtScore2")->text(), "0");
}

TEST_F(GameStatusBoxTest, ATotalBelowZeroIsGrey) {
    for (int value : {-30, 0, 12}) {
        gs->score = {value, 0};
        Header()->Refresh(-1);
        const engine::Color c = Label("txtScore1")->color();
        EXPECT_EQ(c, value < 0 ? engine::Color(0.5f, 0.5f, 0.5f) : engine::Color::White()) << value;
    }
}

TEST_F(GameStatusBoxTest, TheQuizScoreRollsInThreeDigitsWithoutLeadingZeros) {
    Play(8, 0);
    QzLogicBase* q = gs->CurQz();
    q->qzSeqence = QzSeqence::Single;
    struct Case {
        int score;
        float ratio;
        const char* digits;
    };
    for (const Case& c : {Case{5, -1, "[][][5]"}, Case{120, -1, "[1][2][0]"}, Case{1234, -1, "[2][3][4]"},
                          Case{100, 0, "[][][0]"}, Case{100, 0.5f, "[][5][0]"}, Case{7, -1, "[][][7]"}}) {
        q->score = c.score;
        Header()->RefreshQzScore(c.ratio);
        EXPECT_EQ(Digits(), c.digits) << c.score << " x " << c.ratio;
    }
    EXPECT_EQ(Label("txtGetScoreTitle")->text(), TextManager::Get(TextKey::score));

    // A changed digit rolls: the old one leaves from its place, the new one comes from above.
    q->score = 8;
    engine::Label* ones = Label("txtGetScore0");
    engine::Label* out = Label("txtGetScore0x");
    const float y0 = TransformMemory::Get(ones).localPosition.y;
    const std::string tensOut = Label("txtGetScore1x")->text();
    Header()->RefreshQzScore(-1);
    EXPECT_EQ(out->text(), "7");
    EXPECT_TRUE(out->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(out->transform()->localPosition().y, y0);
    EXPECT_FLOAT_EQ(ones->transform()->localPosition().y, y0 + GameStatusBox::ROLL_DISTANCE);
    Frames(40);
    EXPECT_NEAR(ones->transform()->localPosition().y, y0, 1e-3f);
    EXPECT_NEAR(out->transform()->localPosition().y, y0 - GameStatusBox::ROLL_DISTANCE, 1e-3f);
    // The tens stayed empty, so they did not roll.
    EXPECT_EQ(Label("txtGetScore1x")->text(), tensOut);
}

TEST_F(GameStatusBoxTest, ANonStopQuizWithoutDecayCountsTheQuestionsLeft) {
    Play(8, 0);
    QzLogicBase* q = gs->CurQz();
    q->qzSeqence = QzSeqence::NonStop;
    q->scoreDeductPower = 0;
    q->qsCnt = 20;
    for (auto [num, digits] : {std::pair{3, "[][1][7]"}, {20, "[][][0]"}, {25, "[][][0]"}}) {
        q->qsNum = num;
        Header()->RefreshQzScore(-1);
        EXPECT_EQ(Digits(), digits) << num;
    }
    EXPECT_EQ(Label("txtGetScoreTitle")->text(), TextManager::Get(TextKey::left));
}

TEST_F(GameStatusBoxTest, ShowAllBringsBothPartsAndHideKeepsTheTexts) {
    Play(8, 0);
    gs->score = {40, 70};
    Header()->RefreshName();
    Header()->Refresh(-1);
    EXPECT_EQ(Label("txtPlayer1")->text(), gs->GetPlayerName(0));
    EXPECT_FALSE(Go("Score")->activeSelf());
    engine::GameObject* getScore = Go("GetScore");
    const float y0 = TransformMemory::Get(getScore).localPosition.y;
    Header()->ShowAll(true, 0);
    EXPECT_TRUE(Go("Score")->activeSelf());
    EXPECT_TRUE(getScore->activeSelf());
    EXPECT_FLOAT_EQ(getScore->transform()->localPosition().y, y0 - 100);
    EXPECT_FLOAT_EQ(Go("Score")->transform()->localPosition().y, 100);
    Frames(70);
    EXPECT_NEAR(getScore->transform()->localPosition().y, y0, 1e-3f);
    EXPECT_NEAR(Go("Score")->transform()->localPosition().y, 0, 1e-3f);
    // The answer buttons' anchors sit at the totals.
    EXPECT_NEAR(Header()->ScorePos(0).x, Go("Header")->Find("txtScore1")->transform()->position().x, 1e-3f);
    EXPECT_NEAR(Header()->ScorePos(1).x, Go("Header")->Find("txtScore2")->transform()->position().x, 1e-3f);
    Header()->Hide();
    EXPECT_FALSE(Go("Score")->activeSelf());
    EXPECT_FALSE(getScore->activeSelf());
    EXPECT_EQ(Label("txtScore2")->text(), "70");
}

}  // namespace
