/*
 * Checks the queries of KanjiDB on a base of eight kanji in three grades. A KanjiCondition
 * describes what is wanted; Select returns the matches in stored order, and Get builds on a
 * selection to deliver a requested number, shuffled or not, repeated or widened to lower grades
 * when it is too short. Further tests cover lookups by character and id, random picks, and pairs
 * by radical or meaning. Results are mostly compared as one string of characters, so order counts
 * wherever Chars is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiRows.h"
#include "kanji/LangFixture.h"
#include "support/TestLog.h"

namespace {

// Drops the order but keeps repeats, for results that are shuffled and may hold the same kanji
// more than once.
std::multiset<std::string> Bag(const KanjiDB::KanjiList& list) {
    std::multiset<std::string> out;
    for (const Kanji* k : list)
        out.insert(k->chr);
    return out;
}

// Other tests of the condition keep their defaults, so a case shows the effect of just the field
// it sets.
KanjiCondition Grade(int nen) {
    KanjiCondition kc;
    kc.nen = nen;
    return kc;
}

// Grade 1: 一 二 三; grade 2: 四 五; grade 3: 六 七 八. Readings, compounds and radicals vary
// so that each test of a query keeps a different subset of grade 3 (or grades 1 to 3).
class KanjiQuery : public testing::Test {
  protected:
    void SetUp() override {
        LoadBase({
            K(1, "一", 1).On("イチ|イツ").Kun("ひと").Okuri("ひと-つ").E("一月", "いちがつ"),
            K(2, "二", 1).On("ニ").Kun("ふた").Okuri("ふた-つ"),
            K(3, "三", 1).On("サン").Kun("み").E("三月", "さんがつ"),
            K(4, "四", 2).On("シ").Kun("よ|よん"),
            K(5, "五", 2).On("ゴ"),
            K(6, "六", 3)
                .On("ロク")
                .Kun("む")
                .Okuri("む-っつ")
                .E("六月|六人", "ろくがつ|ろくにん")
                .Kaku(4)
                .Busyu("八"),
            K(7, "七", 3).On("シチ").NanOn("シツ").Okuri("な-つ").D("七夕", "たなばた").Kaku(2).Busyu("一"),
            K(8, "八", 3)
                .Kun("や")
                .NanKun("よう")
                .E("八月", "はちがつ")
                .DH("八百", "やお")
                .Kaku(2)
                .Busyu("八"),
        });
    }
    // A test may install an id source that refers to its own local variable, which is gone once
    // the test ends.
    void TearDown() override { engine::Random::SetIdSource({}); }
    KanjiDB& db = KanjiDB::instance();
};

TEST_F(KanjiQuery, GradeAndLowerGrades) {
    KanjiCondition kc = Grade(3);
    EXPECT_EQ(Chars(db.Select(kc)), "六七八");
    kc.lowerNen = true;
    // The asked grade comes first, then the lower ones from grade 1 up.
    EXPECT_EQ(Chars(db.Select(kc)), "六七八一二三四五");
}

TEST_F(KanjiQuery, EachTestKeepsItsKanji) {
    using Set = std::function<void(KanjiCondition&)>;
    // The counts follow from the base. Two on and kun readings leave 六 (ロク, む); with the rarer
    // readings added, 七 (シチ, シツ) and 八 (や, よう) reach two as well. The longest length of 99 means
    // no test, while anything lower also drops 八, which has no on reading to measure.
    const std::pair<Set, std::string> cases[] = {
        {[](KanjiCondition& kc) { kc.minOnCnt = 1; }, "六七"},
        {[](KanjiCondition& kc) { kc.minKunCnt = 1; }, "六八"},
        {[](KanjiCondition& kc) { kc.minKunokuriCnt = 1; }, "六七"},
        {[](KanjiCondition& kc) { kc.minJyukugoECnt = 2; }, "六"},
        {[](KanjiCondition& kc) { kc.lowerNen = true, kc.minNen = 2; }, "六七八四五"},
        {[](KanjiCondition& kc) { kc.minOnLen = 2, kc.maxOnLen = 2; }, "六七"},
        {[](KanjiCondition& kc) { kc.maxOnLen = 98; }, "六七"},  // the length test drops 八
        {[](KanjiCondition& kc) { kc.maxOnLen = 99; }, "六七八"},
        {[](KanjiCondition& kc) { kc.minOnKunCnt = 2; }, "六"},
        {[](KanjiCondition& kc) { kc.minNanOnKunCnt = 1; }, "七八"},
        {[](KanjiCondition& kc) { kc.minAllOnKunCnt = 2; }, "六七八"},
        {[](KanjiCondition& kc) { kc.minKunokuriLen = 4; }, "六"},
        {[](KanjiCondition& kc) { kc.minLowerNenJyukugoCnt = 1; }, "六七八"},
        {[](KanjiCondition& kc) { kc.minKaku = 3; }, "六"},
        {[](KanjiCondition& kc) { kc.maxKaku = 3; }, "七八"},
        {[](KanjiCondition& kc) { kc.busyu = "八"; }, "六八"},
        {[](KanjiCondition& kc) { kc.exceptBusyu = "八"; }, "七"},
        {[](KanjiCondition& kc) {
             // An excluded character that is not in the base, such as 九, has no effect.
             kc.exceptKanji = Kanji::Texts{"九", "七"};
         },
         "六八"},
        {[](KanjiCondition& kc) {
             // The rarer readings count here too: シツ removes 七 and む removes 六.
             kc.exceptOnKun = Kanji::Texts{"シツ", "む"};
         },
         "八"},
        {[](KanjiCondition& kc) {
             // One matching reading is enough, of any kind: よう is a rarer kun reading, ロク a plain
             // on reading. An empty list that is set, as in the next case, matches nothing; it
             // differs from a list left unset.
             kc.onKun = Kanji::Texts{"よう", "ロク"};
         },
         "六八"},
        {[](KanjiCondition& kc) { kc.onKun = Kanji::Texts{}; }, ""},
        {[](KanjiCondition& kc) { kc.jyukugoEChr = Kanji::Texts{"月"}; }, "六八"},
        {[](KanjiCondition& kc) { kc.jyukugoEChr = Kanji::Texts{"百"}; }, ""},
        {[](KanjiCondition& kc) {
             // Looks through the compounds of every list, so 百 is found in 八百 and 夕 in 七夕. The two
             // cases before see only the E list, where 百 does not occur.
             kc.jyukugoChr = Kanji::Texts{"百", "夕"};
         },
         "七八"},
    };
    int i = 0;
    for (const auto& [set, expected] : cases) {
        // A new condition for each case, so no setting carries over.
        KanjiCondition kc = Grade(3);
        set(kc);
        EXPECT_EQ(Chars(db.Select(kc)), expected) << "case " << i++;
    }
}

TEST_F(KanjiQuery, SharedOnReadings) {
    LoadBase({K(1, "火", 1).On("カ"), K(2, "花", 1).On("カ"), K(3, "水", 1).On("スイ"),
              K(4, "下", 2).On("カ|ゲ"), K(5, "森", 2).On("シン")});
    KanjiCondition kc = Grade(1);
    // Keeps only kanji whose on reading no other one shares: 火 and 花 both read カ, so 水 is left.
    kc.kpCheckDup = KanjiProp::On;
    EXPECT_EQ(Chars(db.Select(kc)), "水");
    // Counted over grades 1 to nen, the kanji itself included.
    KanjiCondition same = Grade(2);
    // カ occurs three times in grades 1 and 2 (火, 花, 下), so 下 passes 2 but not 4. シン occurs once,
    // in 森 itself, which therefore passes only the minimum of 1.
    same.minSameOnKanji = 2;
    EXPECT_EQ(Chars(db.Select(same)), "下");
    same.minSameOnKanji = 4;
    EXPECT_EQ(Chars(db.Select(same)), "");
    same.minSameOnKanji = 1;
    EXPECT_EQ(Chars(db.Select(same)), "下森");
}

TEST_F(KanjiQuery, GetCountsAndOrders) {
    // Ids fall from 100, so the last kanji gets the smallest one and sorting by id turns the order
    // round.
    std::uint64_t next = 100;
    engine::Random::SetIdSource([&next] { return next--; });  // reverses every random order
    KanjiCondition kc = Grade(3);
    // With the fallback on, asking for more than three would bring in lower grades.
    kc.lowerNenFallBack = false;
    // With true the whole selection comes back in stored order, and the number asked for plays no
    // part.
    EXPECT_EQ(Chars(db.Get(true, kc, 2)), "六七八");
    EXPECT_EQ(Chars(db.Get(true, kc, 5)), "六七八");
    EXPECT_EQ(Chars(db.Get(true, kc, 0)), "六七八");
    EXPECT_EQ(Chars(db.Get(false, kc, 0)), "");
    // A negative number asks for the whole selection, shuffled, whereas 0 asks for nothing.
    EXPECT_EQ(Chars(db.Get(false, kc, -1)), "八七六");
    EXPECT_EQ(Chars(db.Get(false, kc, 2)), "八七");
    // Seven out of three takes two full rounds and one more, and the shuffle runs over the
    // repeated list.
    EXPECT_EQ(Chars(db.Get(false, kc, 7)), "六八七六八七六");  // 六七八六七八六 reversed
}

TEST_F(KanjiQuery, ShortSelectionFallsBackToLowerGrades) {
    // Three of grade 3 for five: five different kanji of grades 1 to 3.
    KanjiCondition kc = Grade(3);
    // Widening to grades 1 to 3 gives eight candidates, enough for five without a repeat.
    const KanjiDB::KanjiList five = db.Get(false, kc, 5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(std::set<const Kanji*>(five.begin(), five.end()).size(), 5u);
    // The widening must not show in the caller's condition, which may be used again.
    EXPECT_FALSE(kc.lowerNen);

    // Nothing of grade 3 and two of grades 1 to 3: the two repeated.
    KanjiCondition few = Grade(3);
    // イチ matches only 一 of grade 1 and ゴ only 五 of grade 2, so grade 3 alone gives nothing.
    few.onKun = Kanji::Texts{"イチ", "ゴ"};
    // Going round two kanji up to five takes 一 three times and 五 twice.
    EXPECT_EQ(Bag(db.Get(false, few, 5)), (std::multiset<std::string>{"一", "一", "一", "五", "五"}));
    EXPECT_EQ(Chars(db.Get(true, few, 5)), "一五");  // the wider selection, in stored order
    few.lowerNenFallBack = false;
    // An empty selection has nothing to repeat, so the result is empty in spite of the number
    // asked for.
    EXPECT_EQ(Chars(db.Get(false, few, 5)), "");
}

TEST_F(KanjiQuery, QueryWithoutGradeSelectsNothing) {
    // A default condition carries no grade, and 11 lies past the last table; neither may be used
    // as an index.
    EXPECT_TRUE(db.Select(KanjiCondition()).empty());
    EXPECT_TRUE(db.Get(false, Grade(11), 3).empty());
    EXPECT_TRUE(TestLog::Contains("no grade set"));
}

TEST_F(KanjiQuery, Lookups) {
    EXPECT_EQ(db.GetOne("七")->id, 7);
    TestLog::Expect("DB doen't has 九");
    EXPECT_EQ(db.GetOne("九"), nullptr);
    EXPECT_EQ(db.GetOneById(5)->chr, "五");

    KanjiCondition kc = Grade(3);
    kc.minKunCnt = 1;
    // The pick is random, so it is repeated; any result must still meet the condition.
    for (int i = 0; i < 10; ++i) {
        const Kanji* k = db.GetOne(kc);
        EXPECT_TRUE(k->chr == "六" || k->chr == "八");
    }
    // No kanji has nine kun readings, and the answer is then a null pointer that callers have to
    // check.
    kc.minKunCnt = 9;
    EXPECT_EQ(db.GetOne(kc), nullptr);

    // The grades are 1, 3 and 2, and the highest counts.
    EXPECT_EQ(db.MaxNen("一七五"), 3);
    // The result follows the order of the characters asked for, not that of the base.
    EXPECT_EQ(Chars(KanjiDB::GetKanjisFromChrs({"四", "一"})), "四一");
}

TEST_F(KanjiQuery, RandomOneOutsideTheExclusions) {
    // Leaves a single candidate, so the random pick has a known result.
    const Kanji::Texts allButFive = {"一", "二", "三", "四", "六", "七", "八"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(db.GetRandomOne(&allButFive)->chr, "五");
    Kanji::Texts all = allButFive;
    all.push_back("五");
    // With every kanji excluded the search must end with null rather than keep drawing; the empty
    // base below is the same case without a list.
    EXPECT_EQ(db.GetRandomOne(&all), nullptr);
    EXPECT_NE(db.GetRandomOne(), nullptr);
    db.Clear();
    EXPECT_EQ(db.GetRandomOne(), nullptr);
}

TEST_F(KanjiQuery, TwoOfTheSameRadical) {
    // In grade 3 only 六 and 八 share a radical; 七 has one of its own.
    const auto two = db.GetTwoHasSameBusyu(3);
    // ASSERT, because the next lines look inside the optional.
    ASSERT_TRUE(two);
    EXPECT_EQ(two->first->busyu, two->second->busyu);
    EXPECT_NE(two->first, two->second);
    // Grade 9 has no kanji, so there is no pair to return.
    EXPECT_EQ(db.GetTwoHasSameBusyu(9), std::nullopt);
}

TEST_F(KanjiQuery, SynonymAndAntonymPairs) {
    db.ReadRuitaiText("上下,左右,2\n前後,後前,2\n", false);
    // A second read adds to the grade's pairs and does not replace the first, so synonyms and
    // antonyms lie together.
    db.ReadRuitaiText("高低,低高,2\n", true);
    // Asks for ten where three exist: the number is an upper limit, and pairs are not repeated to
    // reach it.
    const auto pairs = db.GetRandomRuitai(2, 10);
    std::set<std::string> firsts;
    for (const RuitaiPair& p : pairs)
        firsts.insert(p.jyukugo1);
    EXPECT_EQ(firsts, (std::set<std::string>{"上下", "前後", "高低"}));
    EXPECT_EQ(db.GetRandomRuitai(2, 1).size(), 1u);
    EXPECT_TRUE(db.GetRandomRuitai(5, 3).empty());

    // The names come from the text table of the current language, so one must be in place before
    // the calls.
    LangFixture lang("antonyms,対義語,Antonyms\nsynonyms,類義語,Synonyms\n");
    EXPECT_EQ(KanjiDB::GetRuitaiString(true), "対義語");
    EXPECT_EQ(KanjiDB::GetRuitaiString(false), "類義語");
}

}  // namespace
