#include <algorithm>
#include <set>

#include "ModeFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "kanji/KanjiSub.h"
#include "modes/QzNewSagashi.h"
#include "modes/QzSagashi.h"
#include "support/TestLog.h"

namespace {

class GridSearch : public ModeTest {
  protected:
    void SetUp() override {
        ModeTest::SetUp();
        mode = CatalogueMode<QzNewSagashi>();
        ASSERT_NE(mode, nullptr);
    }
    std::vector<int> Targets() const {
        std::vector<int> out;
        for (int i = 0; i < mode->formulaCnt; ++i)
            if (!mode->IsDecoy(i)) out.push_back(i);
        return out;
    }
    KanjiSub* Cell(int i) const { return dynamic_cast<KanjiSub*>(mode->GetQs(0)->subjects[size_t(i) + 1].get()); }
    // Every target reads as the answer and no decoy has it among its readings.
    void ExpectValidGrid() const {
        const std::vector<int> targets = Targets();
        EXPECT_EQ(targets.size(), 3u);
        for (int i = 0; i < mode->formulaCnt; ++i) {
            const KanjiSub* k = Cell(i);
            ASSERT_NE(k, nullptr);
            const auto& readings = k->kanji.AllOnKun();
            const bool reads = std::find(readings.begin(), readings.end(), mode->ans) != readings.end();
            EXPECT_EQ(reads || k->expAns == mode->ans, !mode->IsDecoy(i)) << "cell " << i << " " << k->exp;
        }
    }
    void StartAt(int grade) {
        mode->SetLevel(QzDat::instance().lvList[size_t(grade - 1)], false);
        mode->StartQz();
    }
    QzNewSagashi* mode = nullptr;
};

TEST_F(GridSearch, GridAndPoolByGradeWithThreeTargetsAndNoDecoyOfTheAnswer) {
    struct Row {
        int grade, columns, rows, pool;
    };
    for (const Row& r : {Row{1, 15, 5, 79}, Row{2, 15, 5, 150}, Row{3, 18, 7, 150}, Row{6, 18, 7, 150}}) {
        SCOPED_TRACE(r.grade);
        std::vector<int> asked;
        auto real = mode->drawPool;
        mode->drawPool = [&, real](int n) {
            asked.push_back(n);
            return real(n);
        };
        StartAt(r.grade);
        mode->drawPool = real;
        EXPECT_EQ(mode->xCNT, r.columns);
        EXPECT_EQ(mode->yCNT, r.rows);
        EXPECT_EQ(mode->formulaCnt, r.columns * r.rows);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), r.pool);
        ExpectValidGrid();
        // The intro names the answer of the first target.
        EXPECT_EQ(mode->CurKanjiSub()->expAns, mode->ans);
    }
}

TEST_F(GridSearch, APoolWithoutAGroupOfThreeIsDrawnAgainAndAtLastFilledUp) {
    // A pool in which every reading appears once.
    auto real = mode->drawPool;
    auto lonely = [real](int n) {
        std::vector<std::shared_ptr<Subject>> pool;
        std::set<std::string> seen;
        for (int tries = 0; static_cast<int>(pool.size()) < n && tries < 20; ++tries)
            for (auto& s : real(n))
                if (seen.insert(s->expAns).second && static_cast<int>(pool.size()) < n) pool.push_back(s);
        for (size_t i = 0; static_cast<int>(pool.size()) < n; ++i)
            pool.push_back(pool[i]);  // repeats of a subject share its answer: keep them apart
        return pool;
    };
    int calls = 0;
    mode->drawPool = [&](int n) { return ++calls <= 2 ? lonely(n) : real(n); };
    StartAt(1);
    EXPECT_EQ(calls, 3);
    ExpectValidGrid();
    EXPECT_GE(TestLog::Count("drawn again"), 2);

    // Never a group: the fallback fills the biggest group with kanji of that reading.
    calls = 0;
    mode->drawPool = [&](int n) {
        ++calls;
        auto pool = lonely(n);
        pool.resize(40);  // small enough that no reading repeats
        return pool;
    };
    StartAt(1);
    EXPECT_EQ(calls, QzNewSagashi::MAX_POOL_DRAW);
    EXPECT_TRUE(TestLog::Contains("filled up to 3"));
    ExpectValidGrid();
}

TEST_F(GridSearch, TouchesPassTheCellsToTheTargetsAndTheWrongArea) {
    StartOne(mode, 0, false);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(2.5f);  // the grid has flown in
    int decoy = -1;
    for (int i = 0; i < mode->formulaCnt && decoy < 0; ++i)
        if (mode->IsDecoy(i)) decoy = i;
    ASSERT_GE(decoy, 0);
    engine::GameObject* decoyCell = mode->txtNum[size_t(decoy)]->gameObject();

    // Nobody has buzzed: only the prompt.
    Touch(*decoyCell);
    Frame();
    EXPECT_TRUE(mode->txtTouchBtnFirst->gameObject()->parent()->activeSelf());
    EXPECT_EQ(gs->wrongCnt[0] + gs->wrongCnt[1], 0);

    // Player 0 buzzes and touches a decoy: the touch passes the cell and lands on btnWrong.
    mm->OnAnsBtnPressed(0);
    Run(0.6f);
    ASSERT_EQ(mm->Step(), STEP::ANSWERING);
    Touch(*decoyCell);
    Run(1.5f);
    EXPECT_EQ(gs->wrongCnt[0], 1);
    EXPECT_TRUE(gs->IsLocked(0));
    ASSERT_TRUE(RunUntil(STEP::MAIN, 5));

    // Player 1 finds the last target: early, so full points; its button is gone.
    ASSERT_EQ(mode->btnCollects.size(), 3u);
    engine::Ref<engine::Button> found = mode->btnCollects.back();
    engine::GameObject* cell = found->gameObject()->parent();
    mm->OnAnsBtnPressed(10);
    Run(0.6f);
    Touch(*found->gameObject());
    Run(2);
    EXPECT_EQ(gs->score[1], 80);
    EXPECT_EQ(mode->btnCollects.size(), 2u);
    EXPECT_FALSE(found);
    ASSERT_TRUE(RunUntil(STEP::MAIN, 6));
    EXPECT_EQ(mode->qsNum, 1);

    // The found cell answers no more: a touch there is a wrong answer.
    mm->OnAnsBtnPressed(10);
    Run(0.6f);
    Touch(*cell);
    Run(1.5f);
    EXPECT_EQ(gs->wrongCnt[1], 1);
    EXPECT_EQ(gs->score[1], 80 - 10);
}

TEST_F(GridSearch, DecoysVanishFromThirteenPercentAndTimeUpRevealsTheTargetsLeft) {
    StartOne(mode, 2, false);  // grade 3: 126 cells
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    EXPECT_EQ(mode->formulaCnt, 126);
    const float start = 0.13f * 85;
    while (mode->questionElapsedTime < start - 0.1f)
        Frame();
    EXPECT_EQ(mode->deleted, 0);
    Run(0.3f);
    EXPECT_EQ(mode->deleted, 1);
    const std::vector<engine::Vector3> orgScale = [&] {
        std::vector<engine::Vector3> v;
        for (int i = 0; i < mode->formulaCnt; ++i)
            v.push_back(mode->txtNum[size_t(i)]->transform()->localScale());
        return v;
    }();
    ASSERT_TRUE(RunUntil(STEP::FINISHED, 90));
    EXPECT_TRUE(mode->btnCollects.empty());
    Run(1.5f);
    int targets = 0;
    for (int i = 0; i < mode->formulaCnt; ++i) {
        const engine::Vector3 s = mode->txtNum[size_t(i)]->transform()->localScale();
        if (mode->IsDecoy(i)) {
            EXPECT_NEAR(s.x, 0, 1e-4) << "decoy " << i;
        } else {
            ++targets;
            EXPECT_NEAR(s.x, orgScale[size_t(i)].x * QzNewSagashi::ZOOM_SCALE, 1e-3) << "target " << i;
        }
    }
    EXPECT_EQ(targets, 3);
}

TEST_F(GridSearch, TheComputerTakesItsTimeAndFindsTheLastTargetOrMissesOnce) {
    StartOne(mode, 0, true);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(2);  // before any computer's answer time (at least 5.05 s)
    gs->ansPlayerId = 1;
    Com* com = gs->com[1];
    com->qsMiss = false;
    engine::Ref<engine::Button> last = mode->btnCollects.back();
    const float min = mode->comTimeMin, max = mode->comTimeMax;
    EXPECT_EQ(mode->ComThinkingAnswering(1.8f), -1);
    EXPECT_FALSE(mode->IsAnswered(1));
    mode->ComThinkingAnswering(1.85f);
    EXPECT_TRUE(mode->IsPlayerCollect(1));
    EXPECT_EQ(mode->btnCollects.size(), 2u);
    scene->FlushDestroys();
    EXPECT_FALSE(last);
    EXPECT_GE(mode->comTimeMin, min * 1.5f - 1e-3f);
    EXPECT_LE(mode->comTimeMin, min * 1.6f + 1e-3f);
    EXPECT_GE(mode->comTimeMax, max * 1.5f - 1e-3f);

    mode->ResetAnswer(1);
    com->qsMiss = true;
    mode->ComThinkingAnswering(2);
    EXPECT_TRUE(mode->IsAnswered(1));
    EXPECT_FALSE(mode->IsPlayerCollect(1));
    EXPECT_FALSE(com->qsMiss);  // its next turn is right
    EXPECT_EQ(mode->btnCollects.size(), 2u);
    mode->ResetAnswer(1);
    gs->ansPlayerId = -1;
}

TEST_F(GridSearch, AWholeQuizBetweenTwoComputersEndsInTheClosingStep) {
    StartOne(mode, 3, true);
    const std::string trace = Play(200);
    EXPECT_EQ(trace.find("(timeout)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("FINISHED"), std::string::npos) << trace;
    EXPECT_GT(gs->score[0] + gs->score[1], 0);
}

// The earlier grid, as a mode of its own on the same props.
class EarlierGrid : public ModeTest {};

TEST_F(EarlierGrid, OneTargetThatNeverVanishesAndTheComputerIsAlwaysRight) {
    auto old = QzLogicBase::Make<QzSagashi>();
    StartOne(old.get(), 1, true);  // grade 2: 90 cells, 90 s
    old->Init(mm->goQzPropsRoot);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    EXPECT_EQ(old->choiceCnt, 90);
    EXPECT_FLOAT_EQ(old->questionDuration, 90);
    const int target = old->TargetCell();
    EXPECT_EQ(old->txtNum[size_t(target)]->text(), old->CurKanjiSub()->kanji.chr);
    EXPECT_EQ(old->btnCollect->transform()->parent(), old->txtNum[size_t(target)]->transform());
    // Points fall along 1 - r^1.5.
    old->questionElapsedTime = 0.25f * 90 - engine::Time::deltaTime();
    Frame();
    EXPECT_EQ(old->score, 140);
    gs->ansPlayerId = 0;
    EXPECT_EQ(old->ComThinkingAnswering(1.6f), -1);
    EXPECT_FALSE(old->IsAnswered(0));
    old->ComThinkingAnswering(1.65f);
    EXPECT_TRUE(old->IsPlayerCollect(0));
    old->ResetAnswer(0);
    gs->ansPlayerId = -1;
    old->Cleanup();
}

}  // namespace
