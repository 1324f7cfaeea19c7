#include <cmath>

#include "ModeScreenFixture.h"
#include "arithmetic/LevelSansu.h"
#include "engine/ui/Label.h"
#include "frame/SceneExtension.h"
#include "kanji/KanjiSub.h"
#include "modes/QzSaiten.h"
#include "support/TestLog.h"

namespace {

class Saiten : public ModeScreenTest {
  protected:
    // The item times of a whole quiz, item by item, as InitQuestion leaves them.
    static std::vector<float> ItemTimes(QzSaiten& q) {
        std::vector<float> times;
        q.StartQz();
        for (q.qsNum = 0; q.qsNum < q.qsCnt; ++q.qsNum) {
            q.InitQuestion();
            times.push_back(q.questionDuration);
        }
        return times;
    }
    static std::vector<float> Times(std::initializer_list<std::pair<int, float>> runs) {
        std::vector<float> out;
        for (auto [n, t] : runs)
            out.insert(out.end(), static_cast<size_t>(n), t);
        return out;
    }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-4f) << "item " << i;
    }
    // Frames until the current item is a wrong (or a right) one in its main phase.
    QzSaiten* RunToItem(QzSaiten* q, bool wrong) {
        for (int i = 0; i < 3000; ++i) {
            if (mm->Step() == STEP::MAIN && q->CurSubject() && q->CurSubject()->hasError == wrong &&
                q->questionElapsedTime > 0.5f && !q->CurQs()->finished)
                return q;
            Frame();
        }
        return nullptr;
    }
};

TEST_F(Saiten, ItemCountPointsAndItemTimesByEditionAndLevel) {
    // Kanji: the first grade has 15 items worth 30, one speed-up; other grades 20 worth 20.
    auto* kanji = Mode<QzSaiten>(QzType::Saiten);
    ASSERT_NE(kanji, nullptr);
    kanji->SetLevel(QzDat::instance().lvList[0], false);
    EXPECT_EQ(kanji->qsCnt, 15);
    EXPECT_EQ(kanji->maxScore, 30);
    ExpectTimes(ItemTimes(*kanji), Times({{10, 5}, {5, 3.85f}}));
    kanji->SetLevel(QzDat::instance().lvList[3], false);
    EXPECT_EQ(kanji->qsCnt, 20);
    EXPECT_EQ(kanji->maxScore, 20);
    ExpectTimes(ItemTimes(*kanji), Times({{10, 4}, {5, 2.85f}, {5, 1.7f}}));

    // Kanji2 always has 20 items.
    PlayContext::Set(AppType::Kanji2, gs.get());
    auto kanji2 = QzDat::GetQuiz(QzType::Saiten);
    kanji2->SetLevel(QzDat::instance().lvList[0], false);
    EXPECT_EQ(kanji2->qsCnt, 20);

    // Arithmetic: 15 items at the first level and from difficulty 2, faster steps from level 6.
    PlayContext::Set(AppType::Sansu, gs.get());
    auto made = QzDat::GetQuiz(QzType::Saiten);
    auto* sansu = dynamic_cast<QzSaiten*>(made.get());
    ASSERT_NE(sansu, nullptr);
    const std::vector<LevelSansu> levels = LevelSansu::CreateLevels();
    struct Case {
        int level;
        std::vector<float> times;
    };
    for (const Case& c : {Case{0, Times({{5, 6.4f}, {5, 5.25f}, {5, 4.1f}})},
                          Case{1, Times({{5, 5.4f}, {5, 4.25f}, {5, 3.1f}, {5, 1.95f}})},
                          Case{5, Times({{5, 6.4f}, {5, 5.275f}, {5, 4.15f}})},
                          Case{7, Times({{5, 6.4f}, {5, 5.275f}, {5, 4.15f}})}}) {
        SCOPED_TRACE(c.level);
        sansu->SetLevel(&levels[static_cast<size_t>(c.level)], false);
        EXPECT_EQ(sansu->maxScore, c.times.size() < 20 ? 30 : 20);
        ExpectTimes(ItemTimes(*sansu), c.times);
        if (c.level == 7) {
            EXPECT_EQ(sansu->ansMin, engine::Decimal::FromScaled(1, 3));
        }
        if (c.level == 5) {
            EXPECT_EQ(sansu->ansMin, engine::Decimal(-1));
        }
    }
    PlayContext::Set(AppType::Kanji, gs.get());
}

TEST_F(Saiten, ShareOfWrongItemsAndTheirForms) {
    auto* q = Mode<QzSaiten>(QzType::Saiten);
    std::map<int, int> seen15, seen20;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(100 + seed));
        q->SetLevel(QzDat::instance().lvList[seed % 2 == 0 ? 0 : 2], false);
        q->StartQz();
        int wrong = 0;
        for (bool e : q->error)
            wrong += e ? 1 : 0;
        (q->qsCnt == 15 ? seen15 : seen20)[wrong]++;
        // A wrong item shows a wrong okurigana; the correct form is kept for its result.
        for (q->qsNum = 0; q->qsNum < q->qsCnt; ++q->qsNum) {
            q->InitQuestion();
            const KanjiSub* k = q->CurKanjiSub();
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->hasError, q->error[static_cast<size_t>(q->qsNum)]);
            if (k->hasError) {
                EXPECT_NE(k->expAll, k->expAllCollect);
            }
            EXPECT_EQ(k->expAllCollect, k->kanji.GetString(KanjiProp::ChrOkuri, k->expId));
        }
    }
    EXPECT_EQ(seen15.begin()->first, 6);
    EXPECT_EQ(seen15.rbegin()->first, 8);
    EXPECT_EQ(seen20.begin()->first, 8);
    EXPECT_EQ(seen20.rbegin()->first, 11);
}

TEST_F(Saiten, AWrongItemPressedTurnsOverAndOnlyTheFirstPressCounts) {
    QzSaiten* q = PlayOne<QzSaiten>(QzType::Saiten, 2);
    gs->com = {nullptr, nullptr};  // two humans: only the test presses
    ASSERT_NE(RunToItem(q, true), nullptr);
    const int item = q->qsNum;
    const int before = gs->score[0];
    mm->OnAnsBtnPressed(0);
    EXPECT_TRUE(q->CurQs()->finished);
    EXPECT_EQ(gs->wrongCnt[0], 1);
    EXPECT_LT(gs->score[0], before);
    EXPECT_NEAR(q->questionElapsedTime, q->questionDuration - 2.2f, 1e-4f);
    mm->OnAnsBtnPressed(10);  // the other player's press on the shown result is not judged
    EXPECT_EQ(gs->wrongCnt[1], 0);

    RunFor(0.5f);  // the item has turned away, its correct form has turned in
    EXPECT_NEAR(std::fabs(q->txtFormula->transform()->localEulerAngles().y - 270), 0, 1)
        << q->txtFormula->transform()->localEulerAngles().y;
    EXPECT_TRUE(q->txtColAns->gameObject()->activeSelf());
    EXPECT_NEAR(q->txtColAns->transform()->localEulerAngles().y, 0, 0.5f);
    const KanjiSub* k = q->CurKanjiSub();
    EXPECT_NE(q->txtColAns->text().find(k->kanji.chr), std::string::npos);
    RunFor(1.6f);
    EXPECT_EQ(q->qsNum, item);
    RunFor(0.2f);
    EXPECT_EQ(q->qsNum, item + 1);  // 2.2 s after the press
}

TEST_F(Saiten, ARightItemPressedScoresAndLeavesTheItemTimes) {
    QzSaiten* q = PlayOne<QzSaiten>(QzType::Saiten, 2);
    gs->com = {nullptr, nullptr};
    ASSERT_NE(RunToItem(q, false), nullptr);
    const int item = q->qsNum;
    const float itemTime = q->questionDuration;
    mm->OnAnsBtnPressed(10);
    EXPECT_EQ(gs->score[1], 20);
    EXPECT_EQ(mm->Step(), STEP::SUB_COLLECT);
    // The reading shows over the kanji.
    auto* ruby = SceneExtension::FindAndGetComponent<engine::Label>(q->txtFormula->gameObject(), "_ruby0");
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->gameObject()->activeSelf());
    EXPECT_FALSE(ruby->text().empty());
    RunFor(2.1f);
    EXPECT_EQ(q->qsNum, item + 1);
    EXPECT_FLOAT_EQ(q->questionDuration, (item + 1) % 5 == 0 && item + 1 >= 10 ? itemTime - 1.15f : itemTime);
}

TEST_F(Saiten, AWholeQuizBetweenTwoComputers) {
    QzSaiten* q = PlayOne<QzSaiten>(QzType::Saiten, 2);
    bool bannerAt10 = false, bannerAt5 = false;
    std::string trace;
    for (int i = 0; i < 30 * 200 && links->screens.empty(); ++i) {
        Frame();
        if (mm->Step() == STEP::MAIN && q->txtMessage->gameObject()->activeSelf()) {
            bannerAt10 = bannerAt10 || q->qsNum == 10;
            bannerAt5 = bannerAt5 || q->qsNum == 5;
        }
    }
    ASSERT_FALSE(links->screens.empty());
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT);
    EXPECT_TRUE(bannerAt10);
    EXPECT_FALSE(bannerAt5);
    // Ordinary music, then the fast one for the last five items.
    ASSERT_FALSE(links->music.empty());
    EXPECT_EQ(links->music.front(), "comicalpizzicato");
    EXPECT_EQ(links->music.back(), "comicalpizzicato_fast");
    EXPECT_NE(gs->score[0] + gs->score[1], 0);
}

}  // namespace
