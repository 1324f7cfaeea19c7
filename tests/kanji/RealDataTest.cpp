/*
 * Shows that the real kanji resource can serve each grade from 1 to 6 with enough subjects,
 * choices and decoys. A test describes its quiz in a Mode; EachGradeAndSeed reseeds the random
 * source for each run, Start builds the subjects and questions, and ExpectFull checks that nothing
 * is short. Several tests then make the further queries that a quiz needs after its start. Because
 * the expectations rest on the data, an edit to the resource can make a test fail just as a change
 * to the code can.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiText.h"
#include "kanji/QuestionKanji.h"
#include "support/TestLog.h"

// The queries that the eight quiz modes of the kanji edition make, over the committed Text/kanji,
// for every grade and several seeds.
namespace {

// Five seeds for six grades make thirty runs of each check.
constexpr int SEEDS = 5;

class RealData : public testing::Test {
  protected:
    void SetUp() override {
        KanjiDB& db = KanjiDB::instance();
        // The base is shared, so old rows have to go first. The cumulative tables are built from
        // the rows and therefore come after reading them.
        db.Clear();
        db.ReadKanji("Text/kanji");
        db.CreateKanjiAllDB();
        db.ReadBusyu("Text/busyu");
        db.ReadOkuriVariants("Text/okuri");
        // An exact count: adding or removing a kanji that this table covers means changing the
        // number.
        ASSERT_EQ(db.kanjiAll[9].size(), 1026u);
        // Any line logged while loading stops the test. The message is evaluated only on failure,
        // so front() is never called on an empty list.
        ASSERT_TRUE(TestLog::Lines().empty()) << TestLog::Lines().front().text;
    }

    // What the quiz-mode base builds at the start of a quiz.
    struct Mode {
        int qsCnt = 1;
        // How many of the qsCnt questions take their subjects from kcSubject2ndLevel instead; they
        // are the last ones.
        int qsCnt2ndLevel = 0;
        int subjectCntPerQs = 1;
        int choiceCnt = 0;
        bool isSubjectAnsUnique = true;
        ChoiceType choiceType = ChoiceType::Unique;
        KanjiProp kpExp = KanjiProp::Chr;
        KanjiProp kpExpAns = KanjiProp::Chr;
        KanjiCondition kcSubject, kcSubject2ndLevel, kcChoice;
    };
    struct Quiz {
        std::vector<std::shared_ptr<KanjiSub>> subjects;
        std::vector<QuestionKanji> qs;
    };

    // The mode is taken by value, so the grade set here does not reach the caller's conditions. A
    // test that uses them again has to set nen itself.
    static Quiz Start(Mode m, const LevelKanji& lv) {
        m.kcSubject.nen = m.kcSubject2ndLevel.nen = m.kcChoice.nen = lv.nen;
        Quiz quiz;
        // With five questions, one of them second level, and one subject each, this call makes
        // four subjects and the next one makes the fifth. Appending it gives it to the last
        // question. Uniqueness holds within one call, not across the two.
        quiz.subjects = KanjiSub::CreateKanjiSub(m.subjectCntPerQs * (m.qsCnt - m.qsCnt2ndLevel), &lv,
                                                 m.isSubjectAnsUnique, m.kcSubject, m.kpExp, m.kpExpAns);
        if (m.qsCnt2ndLevel > 0)
            for (auto& s :
                 KanjiSub::CreateKanjiSub(m.qsCnt2ndLevel * m.subjectCntPerQs, &lv, m.isSubjectAnsUnique,
                                          m.kcSubject2ndLevel, m.kpExp, m.kpExpAns))
                quiz.subjects.push_back(s);
        for (int i = 0; i < m.qsCnt; ++i) {
            std::vector<std::shared_ptr<Subject>> own;
            // With four subjects per question, question 1 takes subjects 4 to 7. The second bound
            // stops at the end of the list when fewer were created.
            for (int j = i * m.subjectCntPerQs;
                 j < (i + 1) * m.subjectCntPerQs && j < static_cast<int>(quiz.subjects.size()); ++j)
                own.push_back(quiz.subjects[static_cast<std::size_t>(j)]);
            quiz.qs.emplace_back(own, m.choiceCnt, &lv, m.choiceType, m.kcChoice, m.kpExp);
        }
        return quiz;
    }

    template <typename F>
    static void EachGradeAndSeed(F check) {
        for (int g = 1; g <= 6; ++g)
            for (int seed = 1; seed <= SEEDS; ++seed) {
                // The seed differs for each pair, since g stays below 100: seed 2 with grade 3
                // gives 203.
                engine::Random::InitState(seed * 100 + g);
                check(LevelKanji(g - 1, g, TextKey::grade_n), g);
            }
    }

    // Every subject distinct, of a kanji, and every choice filled, distinct, right at collectAns.
    static void ExpectFull(const Quiz& quiz, const Mode& m, bool uniqueSubjects, const std::string& where) {
        // A failed ASSERT leaves only this helper, skipping the checks below, and the calling test
        // goes on.
        ASSERT_EQ(quiz.subjects.size(), static_cast<std::size_t>(m.qsCnt * m.subjectCntPerQs)) << where;
        std::set<std::string> chars;
        for (const auto& s : quiz.subjects)
            chars.insert(s->kanji.chr);
        if (uniqueSubjects) {
            EXPECT_EQ(chars.size(), quiz.subjects.size()) << where;
        }
        for (const QuestionKanji& q : quiz.qs) {
            // The cast holds because Start puts nothing but KanjiSub objects into its questions.
            // With several subjects, the right choice is the text of the first.
            const auto& sub = static_cast<const KanjiSub&>(*q.subjects.front());
            // Custom questions leave their texts empty for the quiz to fill, so there is nothing
            // to compare.
            if (m.choiceType == ChoiceType::Custom) continue;
            EXPECT_EQ(q.choices[static_cast<std::size_t>(q.collectAns)], sub.exp) << where;
            const std::set<std::string> distinct(q.choices.begin(), q.choices.end());
            EXPECT_EQ(distinct.size(), q.choices.size()) << where << " " << sub.kanji.chr;
            // An empty text marks a place for which no wrong choice was found.
            EXPECT_EQ(distinct.count(""), 0u) << where << " " << sub.kanji.chr;
        }
    }
};

TEST_F(RealData, MarkingQuizFindsOkuriganaToSpoil) {
    Mode m;
    m.qsCnt = 20;
    m.choiceCnt = 1;
    m.isSubjectAnsUnique = false;
    m.kcSubject.minKunokuriCnt = 1;
    // The hyphen counts, so い-きる with its four characters just passes.
    m.kcSubject.minKunokuriLen = 4;
    m.kpExp = KanjiProp::ChrOkuri;
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        // Start sets the grade only on its own copy, so this direct query needs it set here.
        KanjiCondition own = m.kcSubject;
        own.nen = g;
        // Subjects may repeat in this quiz, so a full list of twenty would not show how few kanji
        // match; this asks for at least ten.
        EXPECT_GE(KanjiDB::instance().Get(true, own, 20).size(), 10u) << g;
        Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, false, "grade " + std::to_string(g));
        for (auto& s : quiz.subjects) {
            ASSERT_GE(s->expId, 0);
            s->MakeOkuriganaMiss();
            EXPECT_NE(s->expAll, s->expAllCollect);
            // Cutting off the bytes of the character leaves the okurigana: 生る gives る. That must
            // not be a spelling that is permitted as well.
            EXPECT_FALSE(s->kanji.IsAllowedOkurigana(s->expAll.substr(s->kanji.chr.size()))) << s->expAll;
        }
    });
}

TEST_F(RealData, WrongOkuriganaOfTheKanjiWithPermittedSpellings) {
    const KanjiDB& db = KanjiDB::instance();
    int tried = 0;
    for (const Kanji* k : db.kanjiAll[9]) {
        const auto it = db.okuriVariants.find(k->chr);
        if (it == db.okuriVariants.end()) continue;
        const std::vector<std::string>& allowed = it->second;
        const std::string& chr = k->chr;
        ++tried;
        for (int r = 0; r < static_cast<int>(k->kunokuri.size()); ++r)
            for (int seed = 0; seed < SEEDS * 4; ++seed) {
                engine::Random::InitState(seed);
                // The kunokuri readings follow the on and kun readings in the running index. With
                // two on readings and one kun reading, position 0 becomes index 3.
                int yomiId = r + static_cast<int>(k->on.size() + k->kun.size());
                const std::string wrong = k->GetOkuriganaWithWrong(yomiId);
                EXPECT_EQ(std::find(allowed.begin(), allowed.end(), wrong), allowed.end()) << chr << wrong;
                EXPECT_FALSE(k->IsCollectOkurigana(wrong)) << chr << wrong;
            }
    }
    // Without this count an empty table of permitted spellings would pass with nothing tried.
    EXPECT_GE(tried, 14);  // 行 表 生 終 起 and the others of grades 1 to 6
}

TEST_F(RealData, FlashQuizReadings) {
    Mode m;
    m.qsCnt = 7;
    m.choiceCnt = 4;
    m.kpExp = KanjiProp::OnKun;
    m.kcSubject.minOnKunCnt = 1;
    m.kcChoice.minOnKunCnt = 1;
    m.kcChoice.kpCheckDup = KanjiProp::OnKun;
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, true, "grade " + std::to_string(g));
        for (auto& s : quiz.subjects) {
            s->MakeStringMiss(g);
            EXPECT_NE(s->GetString(KanjiProp::Chr), s->expAllCollect);
        }
    });
}

TEST_F(RealData, HiddenSubjectQuizWithADifficultLastReading) {
    Mode m;
    m.qsCnt = 5;
    m.qsCnt2ndLevel = 1;
    m.choiceCnt = 4;
    m.kpExp = KanjiProp::OnKun;
    m.kcSubject.minOnKunCnt = 1;
    // The single second-level subject asks for a difficult reading.
    m.kcSubject2ndLevel.minNanOnKunCnt = 1;
    m.kcChoice.kpCheckDup = KanjiProp::OnKun;
    m.kcChoice.minOnKunCnt = 1;
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        const Quiz quiz = Start(m, lv);
        // The last subject comes from a separate call and may repeat a kanji of the first four, so
        // distinct subjects are not demanded.
        ExpectFull(quiz, m, false, "grade " + std::to_string(g));
        const auto& last = *quiz.subjects.back();
        EXPECT_GE(last.expId, 0);
        EXPECT_FALSE(last.Yomi().empty());
    });
}

TEST_F(RealData, MemoryQuizOfTwoKanaOnReadings) {
    Mode m;
    // Two questions of four subjects need eight different kanji in each run.
    m.qsCnt = 2;
    m.subjectCntPerQs = 4;
    m.choiceCnt = 4;
    // Equal bounds ask for an on reading of exactly two characters.
    m.kcSubject.minOnLen = 2;
    m.kcSubject.maxOnLen = 2;
    m.kcSubject.kpCheckDup = KanjiProp::On;
    m.kcChoice.kpCheckDup = KanjiProp::On;
    m.kpExpAns = KanjiProp::ChrYomi;
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        const Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, true, "grade " + std::to_string(g));
    });
}

TEST_F(RealData, FillTheHoleQuizSubjects) {
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        Mode m;
        m.qsCnt = 4;
        m.choiceCnt = 4;
        m.choiceType = ChoiceType::Custom;
        // Grade 1 uses 5 words, grade 2 uses 6, grade 3 uses 7, and grades 4 to 6 use 8.
        const int jyukugoCnt = std::min(g + 4, 8);
        // Grades 1 and 2 ask for three words more than the quiz shows: 8 for grade 1 and 9 for
        // grade 2, against 7 for grade 3.
        m.kcSubject.minLowerNenJyukugoCnt = g < 3 ? jyukugoCnt + 3 : jyukugoCnt;
        // This comes to 5 in each grade: 5 - 0, 6 - 1, 7 - 2, and then 8 - 3.
        m.kcSubject.minJyukugoECnt = jyukugoCnt - std::min(g - 1, 3);
        m.kcSubject.exceptKanji = Kanji::Texts{"東", "西", "南", "北", "左", "右"};
        const Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, true, "grade " + std::to_string(g));
        // The hardest jyukugoCnt - 3 hints find other characters of the play's grades that fill their
        // holes: at least two (the reviewed words of a first grader's kanji are few: 水田 and 水車
        // of 水 find 下 and 糸), the pool giving the other decoys.
        for (const auto& s : quiz.subjects) {
            const Kanji& k = s->kanji;
            std::vector<std::vector<std::string>> picked;
            int remaining = jyukugoCnt;
            // The lists are used from easy to difficult, each with its shorter words first, until
            // the count is reached. If 8 are wanted and E gives 5, the other lists supply the
            // remaining 3. The stable sort keeps the stored order among words of equal length.
            for (const Kanji::Texts* list : {&k.jyukugoE, &k.jyukugoD, &k.jyukugoEH, &k.jyukugoDH}) {
                Kanji::Texts sorted = *list;
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [](const std::string& a, const std::string& b) {
                                     return Utf16::Length(a) < Utf16::Length(b);
                                 });
                sorted.resize(std::min(sorted.size(), static_cast<std::size_t>(remaining)));
                remaining -= static_cast<int>(sorted.size());
                picked.push_back(sorted);
            }
            Kanji::Texts hints;
            // Going backwards puts the words of the most difficult list first, so the low indexes
            // of hints are the hardest ones.
            for (auto it = picked.rbegin(); it != picked.rend(); ++it)
                hints.insert(hints.end(), it->begin(), it->end());
            ASSERT_EQ(static_cast<int>(hints.size()), jyukugoCnt) << k.chr;
            KanjiCondition kc;
            kc.nen = g;
            kc.lowerNen = true;
            // Grade 5 takes kanji from grade 2 up. For grades 1 to 3 the bound is 0 or less, so it
            // excludes no grade.
            kc.minNen = g - 3;
            kc.exceptKanji = Kanji::Texts{k.chr};
            // Counts the different kanji that fit at least one of the hardest holes. It works on a
            // copy, so the same function serves both the play's grades and the wide query.
            auto othersFilling = [&](const KanjiCondition& c) {
                KanjiCondition q = c;
                std::set<std::string> others;
                // Covers jyukugoCnt - 3 hints: with 5 words these are indexes 0 and 1.
                for (int i = 0; i <= jyukugoCnt - 4; ++i) {
                    // Removing the kanji leaves what stands beside the hole: 水田 gives 田, and the
                    // query looks for other kanji that form a word with it.
                    q.jyukugoChr =
                        Kanji::Texts{KanjiText::RemoveAll(hints[static_cast<std::size_t>(i)], k.chr)};
                    for (const Kanji* o : KanjiDB::instance().Get(true, q, -1))
                        others.insert(o->chr);
                }
                return others.size();
            };
            // A kanji whose holes no other kanji of any grade fills (宇 of 宇宙) leaves the quiz
            // to fill its decoys from the pool, which the quiz's own tests cover.
            KanjiCondition anyGrade = kc;
            anyGrade.nen = 10;
            anyGrade.minNen = 0;
            anyGrade.lowerNenFallBack = false;
            if (othersFilling(anyGrade) < 3) continue;
            EXPECT_GE(othersFilling(kc), 2u) << "grade " << g << " " << k.chr;
        }
    });
}

TEST_F(RealData, BalloonQuizThemeAndOthers) {
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        Mode m;
        m.qsCnt = 52;
        m.choiceCnt = 1;
        m.isSubjectAnsUnique = false;
        m.kcSubject.minLowerNenJyukugoCnt = 14;
        // Without the fallback the theme has to come from the grade itself, which the check of
        // theme.nen relies on.
        m.kcSubject.lowerNenFallBack = false;
        m.kpExp = KanjiProp::OnKun;
        const Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, false, "grade " + std::to_string(g));
        const Kanji& theme = quiz.subjects.front()->kanji;
        EXPECT_EQ(theme.nen, g);
        std::set<std::string> partners;
        for (const std::string& w : theme.GetLowerNenJyukugo(2)) {
            const std::string p = KanjiText::RemoveAll(w, theme.chr);
            // A doubled word is empty once the kanji is removed, so its partner is the theme
            // itself.
            partners.insert(p.empty() ? theme.chr : p);
        }
        // At most 25 partners take part, and other kanji make up the 50: ten partners leave 40 to
        // find.
        const int mCnt = std::min(static_cast<int>(partners.size()), 25);
        KanjiCondition others;
        others.nen = g;
        others.lowerNen = true;
        // All partners are excluded, including those beyond the 25, so that none of the other
        // kanji forms one of these words with the theme.
        others.exceptKanji = Kanji::Texts(partners.begin(), partners.end());
        others.exceptKanji->push_back(theme.chr);
        EXPECT_GE(static_cast<int>(KanjiDB::instance().Get(true, others, 50 - mCnt).size()), 50 - mCnt) << g;
    });
}

TEST_F(RealData, DetectiveQuizSubjectAndWrongKanji) {
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        Mode m;
        m.choiceCnt = 18;
        m.choiceType = ChoiceType::Custom;
        m.kcSubject.minAllOnKunCnt = 2;
        m.kcSubject.minJyukugoECnt = 1;
        // Integer division gives 1 for grade 1, 2 for grades 2 and 3, 3 for grades 4 and 5, and 4
        // for grade 6.
        m.kcSubject.minSameOnKanji = g / 2 + 1;
        const Quiz quiz = Start(m, lv);
        ExpectFull(quiz, m, true, "grade " + std::to_string(g));
        const Kanji& k = quiz.subjects.front()->kanji;
        // At least one easy compound must show the kanji masked as ●.
        EXPECT_NE(k.GetHiddenJyukugoE().find("●"), std::string::npos);
        KanjiCondition wrong;
        wrong.nen = g;
        wrong.lowerNen = true;
        wrong.exceptKanji = Kanji::Texts{k.chr};
        // The 18 choices hold one right answer, which leaves 17 wrong ones to find.
        EXPECT_GE(KanjiDB::instance().Get(true, wrong, -1).size(), 17u);
    });
}

TEST_F(RealData, GridSearchPool) {
    EachGradeAndSeed([&](const LevelKanji& lv, int g) {
        Mode m;
        m.qsCnt = 3;
        m.choiceCnt = 1;
        m.choiceType = ChoiceType::NotUnique;
        m.isSubjectAnsUnique = false;
        m.kpExpAns = KanjiProp::OnKun;
        m.kcSubject.minOnCnt = 1;
        m.kcChoice.kpCheckDup = KanjiProp::On;
        ExpectFull(Start(m, lv), m, false, "grade " + std::to_string(g));
        // The grid's pool: that many different kanji, each with an on reading as its answer.
        const int poolCnt = g == 1 ? 79 : 150;
        // Start changed only its own copy, so the grade is set again for this direct call.
        m.kcSubject.nen = g;
        const auto pool =
            KanjiSub::CreateKanjiSub(poolCnt, &lv, true, m.kcSubject, KanjiProp::Chr, KanjiProp::OnKun);
        ASSERT_EQ(static_cast<int>(pool.size()), poolCnt) << g;
        std::set<std::string> chars;
        for (const auto& s : pool) {
            chars.insert(s->kanji.chr);
            EXPECT_FALSE(s->expAns.empty());
        }
        EXPECT_EQ(static_cast<int>(chars.size()), poolCnt);
    });
}

}  // namespace
