/*
 * Tests the memory quiz on pairs of synonyms and antonyms, in which one compound of a pair is
 * flashed and its partner must be chosen. The fixture swaps the knowledge base and the quiz
 * catalogue to the Kanji2 edition and puts the Kanji ones back afterwards. Some tests call StartQz
 * and InitQuestion by hand to inspect the drawn pairs, their order and the texts; others let the
 * whole screen run to a given step. The pair lists in KanjiDB are shared state, which OnlyPairs
 * replaces to create shortages.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include "ColorContrast.h"
#include "ModeScreenFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "modes/QzKioku2.h"
#include "support/TestLog.h"

namespace {

// The Kanji2 edition's catalogue on the game's kanji data and pair lists.
class Kioku2 : public ModeScreenTest {
  protected:
    void SetUp() override {
        // The base runs first because gs and mainRoot, used below, come from it.
        ModeScreenTest::SetUp();
        const auto text = std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Text";
        KanjiDB& db = KanjiDB::instance();
        // Reading adds to the lists, so the database is emptied first; otherwise the pairs would
        // join whatever was loaded before.
        db.Clear();
        db.ReadKanjiText(Read(text / "kanji.txt"));
        db.ReadKanjiText(Read(text / "kanji2.txt"));
        db.CreateKanjiAllDB();
        db.ReadRuitaiText(Read(text / "ruigi.txt"), false);
        db.ReadRuitaiText(Read(text / "taigi.txt"), true);
        PlayContext::Set(AppType::Kanji2, gs.get());
        // The catalogue is created before the mode is fetched, since both the levels and the quiz
        // behind QzType::Kioku depend on the edition.
        QzDat::instance().Create(AppType::Kanji2);
        q = Mode<QzKioku2>(QzType::Kioku);
        ASSERT_NE(q, nullptr) << "the Kanji2 list plays its own memory quiz";
        q->Init({mainRoot});
    }
    // The base is torn down last, as gs is still needed to set the Kanji context again.
    void TearDown() override {
        KanjiDB::instance().Clear();
        LoadRealKanji();
        PlayContext::Set(AppType::Kanji, gs.get());
        QzDat::instance().Create(AppType::Kanji);
        ModeScreenTest::TearDown();
    }
    // Binary mode keeps the bytes as they are on every platform. A file that can't be opened gives
    // an empty string, not an error.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Only these pairs in the knowledge base (rows "compound,compound,grade").
    static void OnlyPairs(const std::string& synonyms) {
        // Only the pair lists of all grades are emptied; the kanji stay loaded.
        KanjiDB& db = KanjiDB::instance();
        for (auto& list : db.ruitaiPair)
            list.clear();
        db.ReadRuitaiText(synonyms, false);
    }
    // Pairs(2, 9) gives the rows A0,B0,9 and A1,B1,9. Another value for first keeps a second batch
    // from repeating the compounds of the first.
    static std::string Pairs(int count, int grade, int first = 0) {
        std::string out;
        for (int i = first; i < first + count; ++i)
            out += "A" + std::to_string(i) + ",B" + std::to_string(i) + "," + std::to_string(grade) + "\n";
        return out;
    }
    // Each question asks another pair; its choices are the partners of distinct pairs, the
    // asked one's at collectAns.
    void ExpectSoundQuestions(int questions, int choices) {
        // The size is asserted because the loop below indexes by it. A failed assertion leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(q->qs.size(), static_cast<size_t>(questions));
        EXPECT_EQ(q->qsCnt, questions);
        EXPECT_EQ(q->txtCnt, questions);
        // order[i] is the place in the watch at which question i's compound is flashed. Sorted, it
        // must read 0, 1, 2, 3, so that each place belongs to exactly one question, as in 2, 0, 3,
        // 1.
        std::vector<int> places = q->order;
        std::sort(places.begin(), places.end());
        std::vector<int> want(static_cast<size_t>(questions));
        std::iota(want.begin(), want.end(), 0);
        EXPECT_EQ(places, want);
        std::set<std::string> asked;
        for (int i = 0; i < questions; ++i) {
            const Question& question = *q->qs[static_cast<size_t>(i)];
            ASSERT_EQ(question.choices.size(), static_cast<size_t>(choices));
            // A set drops duplicates, so an equal size means that all choices differ.
            EXPECT_EQ(std::set<std::string>(question.choices.begin(), question.choices.end()).size(),
                      static_cast<size_t>(choices));
            const RuitaiPair* pair = q->AskedPair(i);
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(question.choices[static_cast<size_t>(question.collectAns)], pair->jyukugo2);
            asked.insert(pair->jyukugo1);
        }
        EXPECT_EQ(asked.size(), static_cast<size_t>(questions));
    }
    QzKioku2* q = nullptr;
};

TEST_F(Kioku2, EveryGradeFillsFourQuestionsFromItsOwnPairs) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // Levels 0 to 3 stand for grades 7 to 10, and the list of a grade lies at its number less
        // one: level 1 is grade 8 at index 7.
        const int nen = level + 7;
        std::set<std::string> ofGrade;
        for (const RuitaiPair& p : KanjiDB::instance().ruitaiPair[static_cast<size_t>(nen - 1)])
            ofGrade.insert(p.jyukugo2);
        q->SetLevel(QzDat::instance().lvList[static_cast<size_t>(level)], false);
        q->StartQz();
        ExpectSoundQuestions(4, 4);
        // Four questions of four choices use 16 pairs, so no partner needs to appear twice in the
        // quiz.
        ASSERT_EQ(q->rp.size(), 16u);
        std::set<std::string> partners;
        for (const RuitaiPair& p : q->rp) {
            EXPECT_TRUE(ofGrade.count(p.jyukugo2)) << p.jyukugo2;
            partners.insert(p.jyukugo2);
        }
        EXPECT_EQ(partners.size(), 16u) << "16 different pairs";
    }
}

TEST_F(Kioku2, TheQuestionNamesThePlaceAndTheKindAndThePresentationTheShownCompound) {
    TextManager::Init(LANGUAGE::ENGLISH);
    q->SetLevel(QzDat::instance().lvList[1], false);
    q->StartQz();
    for (int i = 0; i < 4; ++i) {
        q->qsNum = i;
        q->InitQuestion();
        const RuitaiPair& pair = *q->AskedPair(i);
        const std::string kind = KanjiDB::GetRuitaiString(pair.taigi);
        // Places count from 0 but are named from 1, so the compound flashed first is asked for as
        // number 1.
        EXPECT_NE(q->introThisPlay.find(TextManager::GetJyosyu(q->order[static_cast<size_t>(i)] + 1)),
                  std::string::npos)
            << q->introThisPlay;
        EXPECT_NE(q->introThisPlay.find(kind), std::string::npos) << q->introThisPlay;
        // A brace left in the text would mean a placeholder that was not filled in.
        EXPECT_EQ(q->introThisPlay.find('{'), std::string::npos) << q->introThisPlay;
        EXPECT_EQ(q->ColAns(), pair.jyukugo2);
        EXPECT_NE(q->ColAnsInfo().find(pair.jyukugo1), std::string::npos) << q->ColAnsInfo();
        EXPECT_NE(q->ColAnsInfo().find(kind), std::string::npos) << q->ColAnsInfo();
        // The kanji of the answer are the question's items.
        EXPECT_EQ(q->GetItemId().size(), 2u);
    }
    TextManager::Init(LANGUAGE::JAPANESE);
}

TEST_F(Kioku2, FewerThanSixteenPairsAreDecidedBeforeAnyIndexing) {
    struct Case {
        const char* what;
        std::string pairs;
        int level, questions, choices;
        const char* log;
    };
    const std::vector<Case> cases = {
        // Grade 8 lacks pairs: the grade below fills them up.
        {"from the grade below", Pairs(5, 8) + Pairs(20, 7, 100), 1, 4, 4,
         "grade 8 has 5 of the 16 pairs a quiz needs; 11 from"},
        // Not 16 in all: the wrong choices come round again, each question still of its own pair.
        {"repeated wrong choices", Pairs(5, 8) + Pairs(3, 7, 100), 1, 4, 4, "only 8 pairs up to grade 8"},
        {"just four", Pairs(4, 10), 3, 4, 4, "only 4 pairs up to grade 10"},
        {"fewer than four", Pairs(2, 9), 2, 2, 2, "only 2 pairs up to grade 9: 2 questions of 2 choices"},
    };
    // With 16 pairs or more, no partner repeats. From 4 to 15, there are still four questions of
    // four choices. Below 4, both numbers drop to the count of pairs, as 2 pairs give 2 questions
    // of 2 choices.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyPairs(c.pairs);
        TestLog::Expect("QzKioku2 : ");
        // The log is emptied for each case, so that the check after the seeds can't be met by a
        // message from an earlier one.
        TestLog::Clear();
        q->SetLevel(QzDat::instance().lvList[static_cast<size_t>(c.level)], false);
        for (int seed = 0; seed < 5; ++seed) {
            engine::Random::InitState(300 + seed);
            q->StartQz();
            ExpectSoundQuestions(c.questions, c.choices);
        }
        EXPECT_TRUE(TestLog::Contains(c.log));
    }
    // From the grade below only what is missing, and the grade's own pairs all come.
    OnlyPairs(Pairs(5, 8) + Pairs(20, 7, 100));
    q->StartQz();
    int own = 0;
    // The length tells the two batches apart: A0 to A4 have two characters, A100 to A119 have
    // four. All five short ones must be among the 16.
    for (const RuitaiPair& p : q->rp)
        own += p.jyukugo1.size() < 3 ? 1 : 0;
    EXPECT_EQ(own, 5);
}

// With no pair at all, the quiz must still reach the result screen, skipping the watch and leaving
// both scores at 0.
TEST_F(Kioku2, AQuizWithoutPairsEndsWithoutAQuestion) {
    OnlyPairs("");
    TestLog::Expect("QzKioku2 : ");
    PlayOne<QzKioku2>(QzType::Kioku, 0);
    const std::string trace = Play(120);
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT) << trace;
    EXPECT_EQ(trace.find("WATCH"), std::string::npos) << "nothing to watch: " << trace;
    EXPECT_EQ(gs->score[0] + gs->score[1], 0);
}

TEST_F(Kioku2, TheCompoundsFlashOneEveryThreeAndAHalfSecondsInTheirPlaces) {
    PlayOne<QzKioku2>(QzType::Kioku, 2);
    ASSERT_TRUE(RunTo(STEP::WATCH, 40));
    for (int place = 0; place < 4; ++place) {
        SCOPED_TRACE(place);
        // The first look comes 0.2 s into the watch and the others 3.5 s apart, at 3.7, 7.2 and
        // 10.7 s, so each falls 0.2 s after a change of compound.
        RunFor(place == 0 ? 0.2f : 3.5f);
        // Looks up order backwards, from place to question: with 2, 0, 3, 1, place 0 belongs to
        // question 1.
        const int asked =
            static_cast<int>(std::find(q->order.begin(), q->order.end(), place) - q->order.begin());
        // Converted to UTF-16 so that each label's character can be taken by index; in UTF-8 a
        // kanji takes several bytes.
        const std::u16string chars = Utf16::FromUtf8(q->AskedPair(asked)->jyukugo1);
        for (size_t k = 0; k < 2; ++k) {
            engine::Label* l = q->txtChr[k];
            EXPECT_TRUE(l->gameObject()->activeSelf());
            EXPECT_EQ(l->text(), Utf16::ToUtf8(chars.substr(k, 1)));
            EXPECT_EQ(l->fontSize(), 240);
        }
        EXPECT_LT(q->txtChr[0]->transform()->localPosition().x, q->txtChr[1]->transform()->localPosition().x);
        // There are four labels, but a compound of two characters fills just the first two.
        EXPECT_FALSE(q->txtChr[2]->gameObject()->activeSelf());
        EXPECT_FALSE(q->txtChr[3]->gameObject()->activeSelf());
    }
    ASSERT_TRUE(RunTo(STEP::START_QZ_0, 5));
    for (engine::Label* l : q->txtChr)
        EXPECT_FALSE(l->gameObject()->activeSelf());
}

TEST_F(Kioku2, TheJitterNeverRestartsAScaleAnimationThatStillPlays) {
    q->SetLevel(QzDat::instance().lvList[0], false);
    q->StartQz();
    q->StartWatch();
    q->ShowCompound(0);
    // The handles are copied so that a later comparison shows whether a label still has the same
    // animation or a new one.
    const std::array<engine::Tween, 4> punches = q->tweenScale;
    ASSERT_TRUE(punches[0].IsPlaying());
    // A generator whose every draw is 0: the jitter always picks label 0 and always wants to
    // start.
    engine::Random::SetSource([] { return 0u; });
    q->UpdateWatch(-1);
    EXPECT_TRUE(q->tweenScale[0] == punches[0]);
    engine::Random::SetSource({});
    RunFor(0.4f);  // the punch is over
    ASSERT_FALSE(q->tweenScale[0].IsPlaying());
    engine::Random::SetSource([] { return 0u; });
    // The draws are the same as before, so only the end of the punch can explain that a new
    // animation starts now.
    q->UpdateWatch(-1);
    engine::Random::SetSource({});
    EXPECT_TRUE(q->tweenScale[0].IsPlaying());
    EXPECT_FALSE(q->tweenScale[0] == punches[0]);
}

// The flickering compounds stay readable: on the game's dark backdrop, at the faintest the
// jitter draws (every draw 0), white at that alpha holds 4.5:1.
TEST_F(Kioku2, TheFlickerKeepsTheCompoundsReadable) {
    q->SetLevel(QzDat::instance().lvList[0], false);
    q->StartQz();
    q->StartWatch();
    q->ShowCompound(0);
    engine::Random::SetSource([] { return 0u; });
    q->UpdateWatch(-1);
    engine::Random::SetSource({});
    const float a = q->txtChr[0]->color().a;
    const engine::Color back(0.05f, 0.08f, 0.16f);
    // White laid over the backdrop at alpha a. At 0.5, for example, the seen colour would be
    // 0.525, 0.54, 0.58.
    const engine::Color seen(a + (1 - a) * back.r, a + (1 - a) * back.g, a + (1 - a) * back.b);
    EXPECT_GE(testsupport::Contrast(seen, back), 4.5) << a;
}

TEST_F(Kioku2, AWholeQuizBetweenTwoComputers) {
    PlayOne<QzKioku2>(QzType::Kioku, 3);
    const std::string trace = Play(200);
    EXPECT_EQ(links->screens.back(), ScreenMode::RESULT) << trace;
    EXPECT_NE(trace.find("WATCH"), std::string::npos) << trace;
    // Questions count from 0, so MAIN3 shows that the fourth and last one was played.
    EXPECT_NE(trace.find("MAIN3"), std::string::npos) << trace;
    ASSERT_FALSE(links->music.empty());
    EXPECT_EQ(links->music.front(), "two_dimensions");
    // Right answers are worth 50 each and nothing shrinks.
    EXPECT_EQ(gs->score[0] % 50, 0);
    EXPECT_EQ(gs->score[1] % 50, 0);
    // Zero would pass the two checks above, so this one makes sure that some answer was right.
    EXPECT_GT(gs->score[0] + gs->score[1], 0);
}

}  // namespace
