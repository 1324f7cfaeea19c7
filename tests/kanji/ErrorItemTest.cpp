/*
 * Checks how a KanjiSub is turned into an item with a deliberate mistake. Each test loads a small
 * base with LoadBase, builds a KanjiSub from one record and a condition, and then calls
 * MakeStringMiss or MakeOkuriganaMiss on it. The mistake ends up in some of the expression fields
 * while others keep the correct text, and the tests pin down which. Since the choice of a mistake
 * is random, they either fix the draw or repeat the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frame/ArrayExtensions.h"
#include "kanji/KanjiRows.h"
#include "kanji/KanjiSub.h"
#include "support/TestLog.h"

namespace {

// Sets the grade and leaves the other tests of the condition at their defaults.
KanjiCondition Grade(int nen) {
    KanjiCondition kc;
    kc.nen = nen;
    return kc;
}

TEST(ErrorItems, DecoyTablesAndPools) {
    EXPECT_EQ(KanjiSub::missChr123.size(), 162u);
    EXPECT_EQ(KanjiSub::missChr456.size(), 287u);
    EXPECT_EQ(KanjiSub::missChr7.size(), 77u);
    EXPECT_EQ(KanjiSub::missJyukugoNgChr.size(), 131u);
    // The table repeats some characters: 162 entries, 157 different ones. Indices 22 and 25 below
    // are one such pair.
    EXPECT_EQ(std::set<std::string>(KanjiSub::missChr123.begin(), KanjiSub::missChr123.end()).size(), 157u);
    EXPECT_EQ(KanjiSub::missChr123[22], "㳂");
    EXPECT_EQ(KanjiSub::missChr123[25], "㳂");
    // Pools grow with the grade. Up to grade 3 the table is used as it is, repeats included; the
    // wider pools hold each character once: 157 + 287 = 444, and 77 more make 521.
    for (const auto& [nen, size] :
         {std::pair{1, 162u}, {3, 162u}, {4, 444u}, {6, 444u}, {7, 521u}, {10, 521u}})
        EXPECT_EQ(KanjiSub::MissPool(nen).size(), size) << nen;
    const auto& all = KanjiSub::MissPool(7);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

TEST(ErrorItems, CharacterDecoyFromTheGradesPool) {
    LoadBase({K(1, "犬").On("ケン").Kun("いぬ")});
    for (const auto& [nen, pool] : {std::pair{3, &KanjiSub::missChr123}, {10, &KanjiSub::missChr7}}) {
        // Pin the draw to the last entry of the pool.
        const int last = static_cast<int>(KanjiSub::MissPool(nen).size()) - 1;
        // Ignores the bound it is given, so the chosen decoy is known in advance. The last entry
        // of a wider pool comes from the table added last, which is why the grade 10 case compares
        // with missChr7.
        ArrayExtensions::SetDraw([last](int) { return last; });
        KanjiSub sub(*KanjiDB::instance().GetOne("犬"), Grade(1), KanjiProp::Chr, KanjiProp::On);
        sub.MakeStringMiss(nen);
        EXPECT_TRUE(sub.hasError);
        // The decoy replaces the character inside the item, while exp and expAllCollect keep the
        // right one as the answer.
        EXPECT_EQ(sub.GetString(KanjiProp::Chr), pool->back());
        EXPECT_EQ(sub.exp, "犬");
        EXPECT_EQ(sub.expAllCollect, "犬");
        EXPECT_EQ(sub.Exp(KanjiProp::ChrYomi), "[" + pool->back() + ":ケン]");
        EXPECT_EQ(KanjiDB::instance().GetOne("犬")->chr, "犬");  // the base's record is untouched
    }
    // The replaced draw is shared, so the random one has to come back for the other tests.
    ArrayExtensions::SetDraw({});
}

TEST(ErrorItems, CompoundPartnerSwappedForAKanjiOfItsReading) {
    // 学校: partner 校 (コウ). 光 reads コウ and fits; 交 reads コウ but makes a compound with
    // 学 already; 江 reads コウ but is a character never used; 公 reads コウ but is grade 10.
    LoadBase({K(1, "学", 1).On("ガク").E("学校", "がっこう").D("交学", "こうがく"),
              K(2, "校", 1).On("コウ").E("学校", "がっこう"), K(3, "光", 2).On("コウ").Kun("ひかり"),
              K(4, "交", 2).On("コウ"), K(5, "江", 3).On("コウ"), K(6, "公", 10).On("コウ"),
              K(7, "草", 1).On("ソウ")});
    // The other candidates are ruled out one by one, so ten random choices must all end at 光.
    for (int i = 0; i < 10; ++i) {
        KanjiSub sub(*KanjiDB::instance().GetOne("学"), Grade(1), KanjiProp::Jyukugo, KanjiProp::Chr);
        ASSERT_EQ(sub.exp, "学校");
        sub.MakeStringMiss(1);
        // Here the mistake goes into exp, and expAll and expAllCollect keep the real compound. The
        // subject 学 is never the one swapped.
        EXPECT_EQ(sub.exp, "学光");
        EXPECT_EQ(sub.expAll, "学校");
        EXPECT_EQ(sub.expAllCollect, "学校");
        EXPECT_EQ(sub.kanji.chr, "学");
        EXPECT_TRUE(sub.hasError);
    }

    // No other kanji of that reading in grades 1 to 9: any kanji outside the lists (the subject's
    // own character is not among them).
    LoadBase({K(1, "学", 1).On("ガク").E("学校", "がっこう"), K(2, "校", 1).On("コウ"),
              K(3, "江", 3).On("コウ"), K(4, "草", 1).On("ソウ")});
    for (int i = 0; i < 10; ++i) {
        KanjiSub sub(*KanjiDB::instance().GetOne("学"), Grade(1), KanjiProp::Jyukugo, KanjiProp::Chr);
        sub.MakeStringMiss(1);
        // 校 is the right partner and 江 is on the list of unused characters, which leaves 草 and 学.
        EXPECT_TRUE(sub.exp == "学草" || sub.exp == "学学") << sub.exp;
    }
}

TEST(ErrorItems, PartnerMissingFromTheBase) {
    LoadBase({K(1, "学", 1).On("ガク").E("学院", "がくいん"), K(2, "草", 1).On("ソウ")});
    // Without a record for 院 there is no reading to match, so the miss is logged and the choice
    // falls back to the free one used above.
    TestLog::Expect("DB doen't has 院");
    KanjiSub sub(*KanjiDB::instance().GetOne("学"), Grade(1), KanjiProp::Jyukugo, KanjiProp::Chr);
    sub.MakeStringMiss(1);
    EXPECT_TRUE(sub.exp == "学草" || sub.exp == "学学") << sub.exp;
    EXPECT_TRUE(TestLog::Contains("DB doen't has 院"));

    // A compound subject without a compound has nothing to swap.
    LoadBase({K(1, "一", 1).On("イチ")});
    KanjiSub none(*KanjiDB::instance().GetOne("一"), Grade(1), KanjiProp::Jyukugo, KanjiProp::Chr);
    none.MakeStringMiss(1);
    // The item is still marked as wrong, although its expression stays empty.
    EXPECT_TRUE(none.hasError);
    EXPECT_EQ(none.exp, "");
}

TEST(ErrorItems, WrongOkurigana) {
    LoadBase({K(1, "集", 1).On("シュウ").Kun("つど").Okuri("あつ-まる|あつ-める|つど-う")});
    KanjiCondition kc = Grade(1);
    // The length counts the hyphen: あつ-まる and あつ-める have 5 characters, つど-う only 4, so it stays
    // below the bound.
    kc.minKunokuriLen = 5;
    for (int i = 0; i < 20; ++i) {
        KanjiSub sub(*KanjiDB::instance().GetOne("集"), kc, KanjiProp::ChrOkuri, KanjiProp::ChrOkuri);
        const std::string shown = sub.exp;
        sub.MakeOkuriganaMiss();
        EXPECT_TRUE(sub.hasError);
        // Unlike the swaps above, the shown text stays correct, and the mistake goes into expAll
        // and expAns.
        EXPECT_EQ(sub.exp, shown);
        EXPECT_EQ(sub.expAllCollect, shown);
        EXPECT_NE(sub.expAll, sub.expAllCollect);
        EXPECT_EQ(sub.expAll.rfind("集", 0), 0u);
        // The ending after the kanji must not be one that the kanji really has: 集める differs from
        // 集まる but would be no mistake. The cut is in bytes, hence the size of the string.
        EXPECT_FALSE(sub.kanji.IsCollectOkurigana(sub.expAll.substr(std::string("集").size())));
        EXPECT_EQ(sub.expAns, sub.expAll);
        EXPECT_EQ(sub.kanji.GetProp(sub.expId), KanjiProp::KunOkuri);
    }
}

}  // namespace
