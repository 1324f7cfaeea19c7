/*
 * Exercises the quick-reaction quiz mode, in which an item appears after a drawn delay and a
 * player may buzz only once it has started. Some tests build a round by hand with SetLevel,
 * StartQz, qsNum and InitQuestion and read the drawn values; others let the step machine mm run
 * frame by frame and press buttons on it. The edition, the quiz list and the kanji database are
 * global, so a test that changes them puts them back at its end. Random draws are seeded where a
 * test counts outcomes.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "ModeScreenFixture.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Label.h"
#include "engine/text/Utf.h"
#include "frame/Util.h"
#include "kanji/KanjiSub.h"
#include "kanji/KanjiText.h"
#include "modes/QzSyunpatsu.h"
#include "support/TestLog.h"

namespace {

// A question holding just the given subject, with placeholder choices, so that a rule that looks
// at the subject can be tested without drawing a real item.
struct OneSubject : Question {
    explicit OneSubject(std::shared_ptr<Subject> s) {
        subjects.push_back(std::move(s));
        choices = {"a", "b", "c", "d"};
        collectAns = 2;
    }
};

class Syunpatsu : public ModeScreenTest {
  protected:
    // Frames until the current item is (or is not) flawed, in its main phase and not started.
    bool RunToWaitingItem(QzSyunpatsu* q, bool flawed) {
        // At most 3600 frames, so a quiz that never brings such an item makes the caller's
        // assertion fail instead of hanging.
        for (int i = 0; i < 30 * 120; ++i) {
            // Leaves more than 0.3 s before the start, so a press made right after the return is
            // surely early. With fTime 0.9 the item is accepted until 0.6 s have elapsed; an item
            // with fTime 0.5 or less is passed over.
            if (mm->Step() == STEP::MAIN && q->CurSubject() && q->CurSubject()->hasError == flawed && !q->go &&
                q->fTime > 0.5f && q->questionElapsedTime < q->fTime - 0.3f)
                return true;
            // The frame runs after the check, so the caller gets the very state that was tested.
            Frame();
        }
        return false;
    }
    bool RunToStarted(QzSyunpatsu* q) {
        // Gives up after 600 frames; returning go then reports the timeout as false.
        for (int i = 0; i < 30 * 20 && !q->go; ++i)
            Frame();
        return q->go;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Syunpatsu, ABuzzIsAllowedOnlyOnAStartedItemOfTheRightKind) {
    struct Case {
        AppType edition;
        bool go, flawed, allowed;
    };
    // The right kind depends on the edition: Kanji and Sansu accept a buzz on a sound item, Kanji2
    // on a flawed one. The rows with go false have the right kind, so their refusal can come from
    // the missing start alone.
    for (const Case& c : {Case{AppType::Kanji, true, false, true}, Case{AppType::Kanji, true, true, false},
                          Case{AppType::Kanji, false, false, false}, Case{AppType::Kanji2, true, true, true},
                          Case{AppType::Kanji2, true, false, false}, Case{AppType::Kanji2, false, true, false},
                          Case{AppType::Sansu, true, false, true}, Case{AppType::Sansu, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.edition));
        PlayContext::Set(c.edition, gs.get());
        auto made = QzDat::GetQuiz(QzType::Syunpatsu);
        auto* q = dynamic_cast<QzSyunpatsu*>(made.get());
        ASSERT_NE(q, nullptr);
        auto s = std::make_shared<Subject>();
        s->hasError = c.flawed;
        q->qs.push_back(std::make_unique<OneSubject>(s));
        q->go = c.go;
        EXPECT_EQ(q->IsEnableEnterAnswering(), c.allowed);
    }
    // The context is global, so the usual edition is put back for the tests that follow.
    PlayContext::Set(AppType::Kanji, gs.get());
}

TEST_F(Syunpatsu, SevenItemsThreeOrFourFlawedAndTheirTimes) {
    auto* q = Mode<QzSyunpatsu>(QzType::Syunpatsu);
    std::set<int> flawedCounts;
    std::set<QzSyunpatsu::SyunpatsuType> kinds;
    const auto& pool = KanjiSub::MissPool(1);
    for (int seed = 0; seed < 12; ++seed) {
        // Fixed seeds keep the draws repeatable. Twelve rounds of seven give 84 items, enough for
        // both flaw counts and all four kinds of movement to turn up.
        engine::Random::InitState(300 + seed);
        // Only the first round passes true, which is why the score below is 100 there and 50 in
        // the others.
        q->SetLevel(QzDat::instance().lvList[0], seed == 0);
        q->StartQz();
        ASSERT_EQ(q->qs.size(), 7u);
        EXPECT_EQ(q->answerTimeLimit, 6);
        int flawed = 0;
        // The loop steps the mode's own qsNum, because InitQuestion and CurKanjiSub work on the
        // current item.
        for (q->qsNum = 0; q->qsNum < 7; ++q->qsNum) {
            q->InitQuestion();
            const KanjiSub* k = q->CurKanjiSub();
            ASSERT_NE(k, nullptr);
            flawed += k->hasError ? 1 : 0;
            // A flawed item shows a decoy of the grade, a sound one its kanji with four readings.
            if (k->hasError) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), k->kanji.chr), pool.end());
            }
            // The two text objects are told apart by address; the casts bring both operands of the
            // conditional to one pointer type.
            EXPECT_EQ(q->txtSubject, k->hasError ? static_cast<engine::Graphic*>(q->TxtKanjiError())
                                                 : static_cast<engine::Graphic*>(q->TxtKanji()));
            EXPECT_EQ(q->score, seed == 0 ? 100 : 50);
            // The length follows from the drawn times: a start at 2 s, a movement of 1 s and a
            // wait of 0.5 s give 4.4 s. The upper limit of 12.1 s below therefore holds the three
            // drawn parts to 11.2 s together.
            EXPECT_NEAR(q->questionDuration, q->fTime + q->fDuration + q->fWait + 0.9f, 1e-5f);
            EXPECT_LE(q->questionDuration, 12.1f + 1e-4f);
            EXPECT_GE(q->fTime, 0.2f);
            EXPECT_LE(q->comTimeMin, q->comTimeMax);
            kinds.insert(q->stype);
            if (q->stype == QzSyunpatsu::SyunpatsuType::ZoomIn || q->stype == QzSyunpatsu::SyunpatsuType::ZoomOut) {
                EXPECT_EQ(q->start, engine::Vector3(20000, 0, 0));  // never seen before it starts
            }
        }
        flawedCounts.insert(flawed);
    }
    // Comparing whole sets demands that both 3 and 4 occur and that no other count does.
    EXPECT_EQ(flawedCounts, (std::set<int>{3, 4}));
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(Syunpatsu, ATooEarlyBuzzIsRefusedAndTheItemStillStartsAsDrawn) {
    QzSyunpatsu* q = PlayOne<QzSyunpatsu>(QzType::Syunpatsu);
    // With no computer in either slot, the presses made here are the only ones.
    gs->com = {nullptr, nullptr};
    // A sound item could be answered once started, so the refusal below is due to the timing and
    // not to the item.
    ASSERT_TRUE(RunToWaitingItem(q, false));
    const float fTime = q->fTime;
    const int item = q->qsNum;
    // Button numbers are ten times the player plus the key: 0 and 10 buzz for players 0 and 1, and
    // 1 to 4 or 11 to 14 pick a choice.
    mm->OnAnsBtnPressed(0);
    EXPECT_EQ(mm->Step(), STEP::ENTER_ANSWERING);
    RunFor(0.6f);
    EXPECT_EQ(mm->Step(), STEP::EXIT_ANSWERING);
    EXPECT_EQ(gs->wrongCnt[0], 1);
    EXPECT_TRUE(gs->IsLocked(0));
    EXPECT_EQ(q->txtMessage->text(), TextManager::Get(TextKey::too_fast));
    EXPECT_FALSE(q->go);
    // The refusal must not draw a new start time, or a player could shift an item by buzzing
    // early.
    EXPECT_FLOAT_EQ(q->fTime, fTime);
    ASSERT_TRUE(RunToStarted(q));
    // The same number shows that the refused item itself started, not the one after it.
    EXPECT_EQ(q->qsNum, item);
    EXPECT_GT(q->questionElapsedTime, fTime);
}

TEST_F(Syunpatsu, ADecoyIsRefusedARealKanjiOpensItsReadings) {
    QzSyunpatsu* q = PlayOne<QzSyunpatsu>(QzType::Syunpatsu);
    gs->com = {nullptr, nullptr};
    // A decoy: refused with its message, the item leaves 3 s of main phase later.
    ASSERT_TRUE(RunToWaitingItem(q, true));
    ASSERT_TRUE(RunToStarted(q));
    mm->OnAnsBtnPressed(10);
    RunFor(0.6f);
    EXPECT_EQ(gs->wrongCnt[1], 1);
    EXPECT_EQ(q->txtMessage->text(), Util::GetRubyBody(TextManager::Get(TextKey::wrong_kanji)));
    // The time left is compared, not the duration itself, because the elapsed time at the buzz
    // differs with the drawn start.
    EXPECT_NEAR(q->questionDuration - q->questionElapsedTime, 3, 0.05f);

    // A real kanji: four readings for the buzzing player, the right one scores 50.
    ASSERT_TRUE(RunToWaitingItem(q, false));
    // The buzz must wait for the start, otherwise it would be refused as too early even on a real
    // kanji.
    ASSERT_TRUE(RunToStarted(q));
    mm->OnAnsBtnPressed(0);
    RunFor(0.6f);
    ASSERT_EQ(mm->Step(), STEP::ANSWERING);
    const Question* qs = q->CurQs();
    const KanjiSub* k = q->CurKanjiSub();
    EXPECT_EQ(qs->choices[static_cast<size_t>(qs->collectAns)], k->Yomi());
    for (const std::string& c : qs->choices)
        if (c != k->Yomi()) {
            // An id of -1 means the kanji has no such reading, so no second choice could also
            // count as right.
            EXPECT_EQ(k->kanji.GetYomiId(c, false), -1) << c;
        }
    // Only the gain is checked, so points from earlier in the play do not matter.
    const int before = gs->score[0];
    // Choices count from 0 and their buttons from 1, so a right answer at index 2 is button 3.
    mm->OnAnsBtnPressed(1 + qs->collectAns);
    EXPECT_EQ(gs->score[0], before + 50);
}

TEST_F(Syunpatsu, AComputerChoosesAfterItsSpeedPlusOneAndAHalfSeconds) {
    QzSyunpatsu* q = Mode<QzSyunpatsu>(QzType::Syunpatsu);
    q->SetLevel(QzDat::instance().lvList[0], false);
    q->StartQz();
    q->qsNum = 0;
    q->InitQuestion();
    gs->com = {Com::list()[2], Com::list()[4]};
    // The two slots hold opponents of different speed, so using the wrong one would show. In the
    // Kanji list their factors are 0.72 and 0.32, giving waits of 2.22 s and 1.82 s; at 1.87 s
    // only player 1 has chosen.
    gs->ansPlayerId = 1;
    const float wait = Com::list()[4]->Time() + 1.5f;
    // -1 means no button yet. The 0.05 s on either side pins down the moment of the choice.
    EXPECT_EQ(q->ComThinkingAnswering(wait - 0.05f), -1);
    const int b = q->ComThinkingAnswering(wait + 0.05f);
    EXPECT_GE(b, 11);
    EXPECT_LE(b, 14);
}

TEST_F(Syunpatsu, EveryDecoyDrawsInTheFaceOfTheRealKanji) {
    QzSyunpatsu* q = PlayOne<QzSyunpatsu>(QzType::Syunpatsu);
    const engine::FontAsset* font = q->TxtKanjiError()->font();
    ASSERT_NE(font, nullptr);
    // Real kanji and decoys alike, so no item gives itself away by its look.
    EXPECT_EQ(q->TxtKanji()->font(), font);
    for (const auto* table : {&KanjiSub::missChr123, &KanjiSub::missChr456, &KanjiSub::missChr7})
        for (const std::string& chr : *table)
            for (char32_t c : engine::Utf::ToU32(chr)) {
                const engine::FontAsset::Glyph& g = font->GetGlyph(c);
                EXPECT_FALSE(g.missing) << chr;
                // A glyph borrowed from a fallback face would exist and still look different, so
                // the face is checked as well.
                EXPECT_EQ(g.face, font->primary()) << chr;
            }
}

TEST_F(Syunpatsu, Kanji2FlawedCompoundsOfferOnlyCompoundsThatDifferInThePartner) {
    KanjiDB& db = KanjiDB::instance();
    // Emptied first so that the database holds only what the two text files give; the combined
    // lists are built after both are read.
    db.Clear();
    const auto text = std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Text";
    db.ReadKanjiText(Read(text / "kanji.txt"));
    db.ReadKanjiText(Read(text / "kanji2.txt"));
    db.CreateKanjiAllDB();
    // The edition and its quiz list must be in place before the mode is fetched.
    PlayContext::Set(AppType::Kanji2, gs.get());
    QzDat::instance().Create(AppType::Kanji2);
    auto* q = Mode<QzSyunpatsu>(QzType::Syunpatsu);
    ASSERT_NE(q, nullptr);
    int flawedSeen = 0;
    for (int seed = 0; seed < 6; ++seed) {
        engine::Random::InitState(500 + seed);
        // Cycles through four levels: seeds 0 to 5 use levels 0, 1, 2, 3, 0 and 1.
        q->SetLevel(QzDat::instance().lvList[static_cast<size_t>(seed % 4)], false);
        q->StartQz();
        for (const auto& question : q->qs) {
            const auto* k = dynamic_cast<const KanjiSub*>(question->subjects.front().get());
            if (!k->hasError) continue;
            ++flawedSeen;
            // For a kanji A whose right compound is AB and whose flawed one is AX, c is AB, p is B
            // and w is X.
            const std::string c = k->expAllCollect;
            const std::string p = KanjiText::RemoveAll(c, k->kanji.chr);
            const std::string w = KanjiText::RemoveAll(k->exp, k->kanji.chr);
            EXPECT_NE(k->exp, c);
            EXPECT_EQ(question->choices[static_cast<size_t>(question->collectAns)], c);
            // A wrong choice made with one of these partners would be a real compound and thus a
            // second right answer.
            const auto partners = k->kanji.GetKanjisCanConsistJykugo();
            for (int i = 0; i < 4; ++i) {
                if (i == question->collectAns) continue;
                const std::string& choice = question->choices[static_cast<size_t>(i)];
                EXPECT_NE(choice.find(k->kanji.chr), std::string::npos) << choice;
                const std::string other = KanjiText::RemoveAll(choice, k->kanji.chr);
                EXPECT_NE(other, p) << choice;
                EXPECT_NE(other, w) << choice;
                EXPECT_EQ(std::find(partners.begin(), partners.end(), other), partners.end()) << choice;
            }
        }
    }
    // Makes sure the checks above ran on enough items, since sound ones are skipped.
    EXPECT_GT(flawedSeen, 10);
    // Data first, then the context, then the quiz list: the global state goes back to the Kanji
    // edition for later tests.
    db.Clear();
    LoadRealKanji();
    PlayContext::Set(AppType::Kanji, gs.get());
    QzDat::instance().Create(AppType::Kanji);
}

TEST_F(Syunpatsu, AWholeQuizBetweenTwoComputers) {
    // The slots are left as the fixture filled them, so the computers do all the buzzing.
    PlayOne<QzSyunpatsu>(QzType::Syunpatsu);
    const std::string trace = Play(200);
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT) << trace;
    EXPECT_NE(trace.find("ANSWERING"), std::string::npos) << trace;
    // Items count from 0, so 6 is the last of the seven.
    EXPECT_NE(trace.find("MAIN6"), std::string::npos) << trace;
}

}  // namespace
