/*
 * Tests the memory quiz in which kanji readings or formulas are split into moving pieces, each
 * shown choice with a trick of its own, and the player must recall which one had a given trick.
 * StartQz lays out the pieces, tricks and two questions; the watch then moves the pieces, and
 * Watched hides them before the questions begin. The level table, the choice of questions and the
 * piece positions are checked by calling the mode directly. The remaining tests mostly run the
 * screen to a step and look at labels, tweens and the trace. Tests that switch to the Sansu
 * edition set Kanji again at their end.
 */
#include <cmath>
#include <set>

#include "ModeScreenFixture.h"
#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/ui/Label.h"
#include "frame/SceneExtension.h"
#include "frame/Utf16.h"
#include "kanji/KanjiSub.h"
#include "modes/QzKioku.h"
#include "support/TestLog.h"

namespace {

class Kioku : public ModeScreenTest {
  protected:
    // The piece texts of each trick, as laid out for the watch phase.
    static std::map<int, std::multiset<std::string>> PiecesByTrick(const QzKioku& q) {
        // Groups the texts without regard to order. A multiset is needed because a reading may
        // hold the same kana twice, and a plain set would lose one.
        std::map<int, std::multiset<std::string>> out;
        for (const QzKioku::QzKiokuNum& n : q.num)
            out[n.trick].insert(n.txtNum->text());
        return out;
    }
};

TEST_F(Kioku, TricksPiecesAndPairsByLevel) {
    // In each row, pieces is tricks times pairs: 3 tricks on 2 pieces make 6, and so do 2 tricks
    // on 3 pieces.
    struct Case {
        AppType edition;
        int level, tricks, pieces, pairs;
    };
    const std::vector<LevelSansu> sansu = LevelSansu::CreateLevels();
    for (const Case& c : {Case{AppType::Kanji, 0, 2, 4, 2}, Case{AppType::Kanji, 1, 3, 6, 2},
                          Case{AppType::Kanji, 2, 4, 8, 2}, Case{AppType::Kanji, 5, 4, 8, 2},
                          Case{AppType::Sansu, 2, 3, 6, 2}, Case{AppType::Sansu, 4, 4, 8, 2},
                          Case{AppType::Sansu, 6, 3, 6, 2}, Case{AppType::Sansu, 9, 2, 6, 3},
                          Case{AppType::Sansu, 10, 3, 6, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.edition) << " level " << c.level);
        PlayContext::Set(c.edition, gs.get());
        QzKioku* q = nullptr;
        // Owns the quiz made for a Sansu row. It is freed at the end of the round, so q must not
        // be used beyond it.
        std::unique_ptr<QzLogicBase> made;
        if (c.edition == AppType::Kanji) {
            q = Mode<QzKioku>(QzType::Kioku);
            q->SetLevel(QzDat::instance().lvList[static_cast<size_t>(c.level)], false);
        } else {
            // GetQuiz follows the edition set just above. The cast gives null if that edition has
            // another class for this quiz, and the assertion then stops the test.
            made = QzDat::GetQuiz(QzType::Kioku);
            q = dynamic_cast<QzKioku*>(made.get());
            ASSERT_NE(q, nullptr);
            q->Init({mainRoot});
            q->SetLevel(&sansu[static_cast<size_t>(c.level)], false);
        }
        q->StartQz();
        EXPECT_EQ(q->trickCnt, c.tricks);
        EXPECT_EQ(q->txtCnt, c.pieces);
        EXPECT_EQ(q->pairCnt, c.pairs);
        ASSERT_EQ(q->num.size(), static_cast<size_t>(c.pieces));
        // Each shown choice has its own trick on exactly pairCnt pieces; the others none.
        std::map<int, int> perTrick;
        for (const QzKioku::QzKiokuNum& n : q->num)
            perTrick[n.trick]++;
        EXPECT_EQ(perTrick.size(), static_cast<size_t>(c.tricks));
        for (auto [trick, count] : perTrick)
            EXPECT_EQ(count, c.pairs) << "trick " << trick;
        int shown = 0;
        // A choice that is not shown has a negative trick. With 2 tricks, two of the four choices
        // are shown and the other two only serve as answers.
        for (int t : q->trickByChoice)
            shown += t >= 0 ? 1 : 0;
        EXPECT_EQ(shown, c.tricks);
        // This level uses formulas of three numbers, so each has a second operator, and the four
        // results must differ for the choices to be told apart.
        if (c.edition == AppType::Sansu && c.level == 9) {
            std::set<std::string> results;
            for (const Subject* s : q->Qs0Subjects()) {
                const auto* f = dynamic_cast<const Formula*>(s);
                ASSERT_NE(f, nullptr);
                EXPECT_NE(f->sop, Op::None);
                results.insert(Formula::NumText(f->c));
            }
            EXPECT_EQ(results.size(), 4u);
        }
    }
    PlayContext::Set(AppType::Kanji, gs.get());
}

TEST_F(Kioku, TheTwoQuestionsAskDifferentShownChoicesWithDifferentTricks) {
    QzKioku* q = PlayOne<QzKioku>(QzType::Kioku, 0);
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::InitState(700 + seed);
        q->StartQz();
        const int a0 = q->qs[0]->collectAns, a1 = q->qs[1]->collectAns;
        EXPECT_NE(a0, a1);
        // Both questions offer the same four choices; only the right one changes.
        EXPECT_EQ(q->qs[0]->choices, q->qs[1]->choices);
        const int t0 = q->trickByChoice[static_cast<size_t>(a0)], t1 = q->trickByChoice[static_cast<size_t>(a1)];
        // A trick of 0 or more means that the asked kanji really was shown. The two tricks must
        // differ, or the question would have two right answers.
        EXPECT_GE(t0, 0);
        EXPECT_GE(t1, 0);
        EXPECT_NE(t0, t1);
        // First grade: only the two asked kanji show; each shows its reading's two kana.
        const auto pieces = PiecesByTrick(*q);
        ASSERT_EQ(pieces.size(), 2u);
        const std::vector<Subject*> four = q->Qs0Subjects();
        for (int asked : {a0, a1}) {
            const auto* k = dynamic_cast<const KanjiSub*>(four[static_cast<size_t>(asked)]);
            const std::u16string yomi = Utf16::FromUtf8(k->Yomi());
            // Asserted before the two kana are read by index.
            ASSERT_EQ(yomi.size(), 2u);
            const std::multiset<std::string> want{Utf16::ToUtf8(yomi[0]), Utf16::ToUtf8(yomi[1])};
            EXPECT_EQ(pieces.at(q->trickByChoice[static_cast<size_t>(asked)]), want);
            EXPECT_EQ(q->qs[0]->choices[static_cast<size_t>(asked)], k->kanji.chr);
        }
    }
}

TEST_F(Kioku, PiecesPopInCircleGatherAndFlyApart) {
    QzKioku* q = PlayOne<QzKioku>(QzType::Kioku, 3);
    q->StartQz();
    q->StartWatch();
    for (const QzKioku::QzKiokuNum& n : q->num)
        EXPECT_TRUE(n.txtNum->gameObject()->activeSelf());
    // Gives a piece's distance from the centre at time t. UpdateWatch adds a frame's delta by
    // itself, so the clock is set one delta early to land on t.
    auto radiusAt = [&](float t, int k) {
        q->questionElapsedTime = t - engine::Time::deltaTime();
        q->UpdateWatch(-1);  // also advances the clock by a frame's delta
        const engine::Vector3 p = q->num[static_cast<size_t>(k)].transform()->localPosition();
        // The path is an ellipse, 1.25 times as wide as high, around ROT_CENTER_Y. Undoing both
        // gives a plain radius: an x of 175 level with the centre is 140.
        const float x = p.x / 1.25f, y = p.y - QzKioku::ROT_CENTER_Y;
        return std::sqrt(x * x + y * y);
    };
    EXPECT_NEAR(radiusAt(0.39f, 0), 0, 1e-3f);        // still at the centre
    EXPECT_NEAR(radiusAt(0.4f * 9 + 0.26f, 7), 140, 1e-2f);  // the last is out by 0.4 x 9 + 0.25 s
    // The watch lasts 13.5 s. At 94 %, 12.69 s, the piece is still on the circle; within the next
    // 1 % it gathers to 140 x 0.3 = 42, and by the end it has flown out to 140 x 20.3 = 2842. The
    // factor 0.999 stops just short of 95 %, so that the sample still belongs to the gathering.
    EXPECT_NEAR(radiusAt(13.5f * 0.94f, 3), 140, 0.5f);
    EXPECT_NEAR(radiusAt(13.5f * (0.94f + 0.01f * 0.999f), 3), 140 * 0.3f, 0.5f);  // gathered
    EXPECT_NEAR(radiusAt(13.5f, 3), 140 * 20.3f, 5);                 // flown apart
    // The intro of the first question names the trick of its kanji.
    q->qsNum = 0;
    q->Watched();
    for (const QzKioku::QzKiokuNum& n : q->num)
        EXPECT_FALSE(n.txtNum->gameObject()->activeSelf());
    q->InitQuestion();
    // The path runs from the right choice to its trick and from there to the text that describes
    // the trick.
    const int trick = q->trickByChoice[static_cast<size_t>(q->qs[0]->collectAns)];
    EXPECT_NE(q->introThisPlay.find(TextManager::Get(QzKioku::TrickIntro[static_cast<size_t>(trick)])), std::string::npos)
        << q->introThisPlay;
    EXPECT_EQ(q->introThisPlay.find('{'), std::string::npos) << q->introThisPlay;
}

TEST_F(Kioku, ASpinningPieceStopsWithTheWatchAndTheNextQuizStartsUnrotated) {
    QzKioku* q = PlayOne<QzKioku>(QzType::Kioku, 3);
    ASSERT_TRUE(RunTo(STEP::WATCH, 40));
    RunFor(3);
    // Points into q->num, so it is used only until StartQz lays the pieces out again; the last
    // loop goes through num afresh.
    const QzKioku::QzKiokuNum* spinning = nullptr;
    for (const QzKioku::QzKiokuNum& n : q->num)
        if (n.trick == 2) spinning = &n;
    ASSERT_NE(spinning, nullptr);
    EXPECT_GT(std::fabs(spinning->transform()->localEulerAngles().y), 1);
    ASSERT_TRUE(RunTo(STEP::START_QZ_0, 20));
    // A tween that went on would keep turning the hidden label, and the next quiz would start with
    // it askew.
    EXPECT_FALSE(engine::Tweens::IsTweening(spinning->txtNum));
    // The pieces stay hidden through the questions.
    ASSERT_TRUE(RunTo(STEP::MAIN, 20));
    RunFor(1);
    for (const QzKioku::QzKiokuNum& n : q->num)
        EXPECT_FALSE(n.txtNum->gameObject()->activeSelf());
    // A second start on the same quiz must set every piece upright, whatever angle the watch left
    // it at.
    q->StartQz();
    for (const QzKioku::QzKiokuNum& n : q->num)
        EXPECT_NEAR(n.transform()->localEulerAngles().y, 0, 1e-3f);
}

TEST_F(Kioku, ThreeNumberFormulasStopRedrawingARepeatedResultAndSaySo) {
    PlayContext::Set(AppType::Sansu, gs.get());
    const std::vector<LevelSansu> sansu = LevelSansu::CreateLevels();
    auto made = QzDat::GetQuiz(QzType::Kioku);
    auto* q = dynamic_cast<QzKioku*>(made.get());
    q->SetLevel(&sansu[9], false);
    // The start still uses ordinary draws; only the replacement of the formulas below runs on the
    // fixed source.
    q->StartQz();
    // A generator that always draws the same: every new formula repeats the first result.
    engine::Random::SetSource([] { return 0x9E3779B9u; });
    TestLog::Expect("no new result after");
    q->ReplaceWithThreeNumberFormulas();
    engine::Random::SetSource({});
    // The first formula's result is new. Each of the other three repeats it, gives up after 100
    // tries and logs once, yet all four formulas are still there afterwards.
    EXPECT_EQ(TestLog::Count("no new result after 100 formulas"), 3);
    EXPECT_EQ(q->Qs0Subjects().size(), 4u);
    PlayContext::Set(AppType::Kanji, gs.get());
}

TEST_F(Kioku, TheRightAnswerIsPresentedWithItsReading) {
    QzKioku* q = PlayOne<QzKioku>(QzType::Kioku, 2);
    ASSERT_TRUE(RunTo(STEP::PRESENT_COLANS_4, 80));
    Frame();
    // The screen's own answer label, not a mode's label of the same name.
    ASSERT_NE(mm->txtColAns, nullptr);
    EXPECT_FALSE(SceneExtension::HasParent(mm->txtColAns->gameObject(), "QzPropsRoot"));
    EXPECT_TRUE(mm->txtColAns->gameObject()->activeInHierarchy());
    const auto* k = dynamic_cast<const KanjiSub*>(q->Qs0Subjects()[static_cast<size_t>(q->CurQs()->collectAns)]);
    // The answer text carries the kanji together with its reading, while the choices show the
    // kanji alone.
    EXPECT_EQ(q->ColAns(), k->Exp(KanjiProp::ChrYomi));
    EXPECT_NE(mm->txtColAns->text().find(k->kanji.chr), std::string::npos) << mm->txtColAns->text();
}

TEST_F(Kioku, AWholeQuizBetweenTwoComputers) {
    PlayOne<QzKioku>(QzType::Kioku, 2);
    const std::string trace = Play(200);
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT) << trace;
    EXPECT_NE(trace.find("WATCH"), std::string::npos) << trace;
    // The quiz has two questions counted from 0, so MAIN1 is the last.
    EXPECT_NE(trace.find("MAIN1"), std::string::npos) << trace;
    // Asserted because reading the front of an empty list is undefined.
    ASSERT_FALSE(links->music.empty());
    EXPECT_EQ(links->music.front(), "sagashi");
    // Right answers are worth 80 each and nothing shrinks.
    EXPECT_EQ(gs->score[0] % 80, 0);
    // A score of 0 passes as well; the test does not demand a right answer from either computer.
    EXPECT_EQ(gs->score[1] % 80, 0);
}

}  // namespace
