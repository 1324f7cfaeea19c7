/*
 * Checks KanjiSub, a quiz subject that joins a kanji with the text asked and the text expected as
 * the answer, on small bases of a few rows. The tests cover the wrong choices offered beside a
 * subject, the lists of subjects made for a quiz, and the reading that a condition picks together
 * with the texts built from it. Grade and SubOf shorten the setup; SubOf reads the shared base, so
 * LoadBase has to run before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "kanji/KanjiRows.h"
#include "kanji/KanjiSub.h"
#include "support/TestLog.h"

namespace {

using Texts = std::set<std::string>;

Texts AsSet(const std::vector<std::string>& v) {
    return Texts(v.begin(), v.end());
}

KanjiCondition Grade(int nen) {
    KanjiCondition kc;
    kc.nen = nen;
    return kc;
}

// The result of GetOne is dereferenced at once, so chr must be in the loaded base.
KanjiSub SubOf(const std::string& chr, KanjiProp kp, const KanjiCondition& kc = Grade(1),
               KanjiProp kpAns = KanjiProp::Chr) {
    return KanjiSub(*KanjiDB::instance().GetOne(chr), kc, kp, kpAns);
}

TEST(KanjiSub, ReadingChoicesComeFromKanjiSharingNoReading) {
    LoadBase({K(1, "山").On("サン").Kun("やま"), K(2, "耳").On("ジ").Kun("みみ"),
              K(3, "三").On("サン").Kun("み"),                            // shares サン with the subject
              K(4, "目").On("モク|ボク").Kun("め"), K(5, "字").On("ジ"),  // same first on reading as 耳
              K(6, "森").Kun("もり")});
    KanjiSub sub = SubOf("山", KanjiProp::OnKun);
    KanjiCondition kc = Grade(1);
    kc.minOnKunCnt = 1;

    // The kind of the chosen reading decides the kind of the choices: やま is a kun reading, so kun
    // readings are expected. 字 has none, and 三 stays out because of its サン although its み differs.
    sub.expId = sub.kanji.GetYomiId("やま", false);
    EXPECT_EQ(AsSet(sub.UniqueWrongChoices(5, nullptr, kc)), (Texts{"みみ", "め", "もり"}));
    // With サン the choices are on readings: 目 gives only its first one, 森 has none, and 耳 and 字
    // both stand for ジ. Five are requested and two different texts remain.
    sub.expId = sub.kanji.GetYomiId("サン", false);
    EXPECT_EQ(AsSet(sub.UniqueWrongChoices(5, nullptr, kc)), (Texts{"ジ", "モク"}));
    EXPECT_EQ(sub.UniqueWrongChoices(1, nullptr, kc).size(), 1u);
    EXPECT_FALSE(TestLog::Contains("Not enough Choices!"));  // reading questions return fewer silently
}

TEST(KanjiSub, ShortCharacterSearchIsRelaxedOnce) {
    // Grade 1 cannot widen: the easy-compound partner list becomes an any-compound list.
    LoadBase({K(1, "火").E("火山", "かざん"), K(2, "水").E("水山", "すいざん"),
              K(3, "木").D("木山", "きやま"), K(4, "金").E("金星", "きんせい")});
    KanjiSub sub = SubOf("火", KanjiProp::Chr);
    KanjiCondition kc = Grade(1);
    kc.jyukugoEChr = Kanji::Texts{"山"};
    // 水 has 水山 in its easy list and passes the strict search. 木 has 木山 only in the D list, so it
    // needs the relaxed one, and 金 has no word with 山 at all.
    EXPECT_EQ(AsSet(sub.UniqueWrongChoices(3, nullptr, kc)), (Texts{"水", "木"}));
    EXPECT_TRUE(TestLog::Contains("Not enough Choices!水"));

    // Grade 2: the knowledge base has already widened to grade 1; the relaxed search does it
    // again without the kanji found, and finds nothing more.
    LoadBase({K(1, "一", 1), K(2, "二", 1), K(3, "国", 2), K(4, "家", 2)});
    // The first half has already logged this message, so without clearing the last check would
    // prove nothing.
    TestLog::Clear();
    KanjiSub g2 = SubOf("国", KanjiProp::Chr, Grade(2));
    EXPECT_EQ(AsSet(g2.UniqueWrongChoices(4, nullptr, Grade(2))), (Texts{"家", "一", "二"}));
    EXPECT_TRUE(TestLog::Contains("Not enough Choices!"));
}

TEST(KanjiSub, CreateKanjiSubWithAndWithoutUniqueAnswers) {
    LoadBase({K(1, "一").On("イチ"), K(2, "二").On("ニ"), K(3, "三").On("サン")});
    const auto repeated =
        KanjiSub::CreateKanjiSub(7, nullptr, false, Grade(1), KanjiProp::Chr, KanjiProp::On);
    ASSERT_EQ(repeated.size(), 7u);
    std::multiset<std::string> chars;
    for (const auto& s : repeated)
        chars.insert(s->kanji.chr);
    EXPECT_EQ(chars.count("一") + chars.count("二") + chars.count("三"), 7u);
    // Seven subjects over three kanji make two full rounds plus one, so 一 comes at least twice
    // whichever kanji gets the extra place.
    EXPECT_GE(chars.count("一"), 2u);

    const auto unique = KanjiSub::CreateKanjiSub(2, nullptr, true, Grade(1), KanjiProp::Chr, KanjiProp::On);
    ASSERT_EQ(unique.size(), 2u);
    EXPECT_NE(unique[0]->kanji.chr, unique[1]->kanji.chr);
    EXPECT_EQ(unique[0]->expAns, unique[0]->kanji.on[0]);

    // Fewer different kanji than asked: what exists, reported.
    const auto few = KanjiSub::CreateKanjiSub(5, nullptr, true, Grade(1), KanjiProp::Chr, KanjiProp::On);
    EXPECT_EQ(few.size(), 3u);
    EXPECT_TRUE(TestLog::Contains("CreateKanjiSub : only 3 of 5"));
    KanjiCondition grade2 = Grade(2);
    // The base holds only grade 1. With the fallback to lower grades off, a grade 2 request gives
    // an empty list.
    grade2.lowerNenFallBack = false;
    EXPECT_TRUE(KanjiSub::CreateKanjiSub(3, nullptr, true, grade2, KanjiProp::Chr, KanjiProp::On).empty());
}

TEST(KanjiSub, ChosenReadingAndTexts) {
    LoadBase({K(1, "生")
                  .On("セイ|ショウ")
                  .Kun("い|う")
                  .Okuri("い-きる|う-む")
                  .NanOn("ジョウ")
                  .NanKun("なま")
                  .E("生徒|一生", "せいと|いっしょう")});
    KanjiCondition two = Grade(1);
    // Lengths count characters: セイ has two and drops out, ショウ has three and stays. ジョウ has three
    // as well, but it is a nanon reading and is not picked here.
    two.minOnLen = 3;
    two.maxOnLen = 3;
    KanjiSub onSub = SubOf("生", KanjiProp::On, two);
    EXPECT_EQ(onSub.Yomi(), "ショウ");
    EXPECT_EQ(onSub.exp, "ショウ");

    KanjiCondition longOkuri = Grade(1);
    // The hyphen counts towards this length: い-きる has four characters and う-む three, so only the
    // first qualifies.
    longOkuri.minKunokuriLen = 4;
    KanjiSub okuri = SubOf("生", KanjiProp::ChrOkuri, longOkuri, KanjiProp::ChrYomiOkuri);
    EXPECT_EQ(okuri.exp, "生きる");
    EXPECT_EQ(okuri.expAns, "[生:い]きる");
    // The full texts start out equal to exp; they differ only once an error has been put into the
    // subject.
    EXPECT_EQ(okuri.expAll, okuri.exp);
    EXPECT_EQ(okuri.expAllCollect, okuri.exp);

    KanjiCondition rare = Grade(1);
    rare.minNanOnKunCnt = 1;
    rare.maxOnLen = 2;  // drops ジョウ: only the difficult kun reading is left
    EXPECT_EQ(SubOf("生", KanjiProp::OnKun, rare).Yomi(), "なま");

    KanjiSub chrYomi = SubOf("生", KanjiProp::ChrYomi);
    EXPECT_EQ(chrYomi.expId, 0);
    EXPECT_EQ(chrYomi.exp, "[生:セイ]");
    EXPECT_EQ(chrYomi.Exp(KanjiProp::OnKun), "セイ");

    KanjiSub word = SubOf("生", KanjiProp::Jyukugo);
    // Either word may be drawn, but the reading has to belong to the word that was.
    EXPECT_TRUE(word.exp == "生徒" || word.exp == "一生");
    EXPECT_EQ(word.Yomi(), word.exp == "生徒" ? "せいと" : "いっしょう");
    EXPECT_EQ(SubOf("生", KanjiProp::None).Yomi(), "");

    KanjiCondition none = Grade(1);
    // No reading has five characters, so no index is chosen and expId is -1, while the text still
    // falls back to the first on reading.
    none.minOnLen = 5;
    KanjiSub noReading = SubOf("生", KanjiProp::On, none);
    EXPECT_EQ(noReading.expId, -1);
    EXPECT_EQ(noReading.exp, "セイ");
}

}  // namespace
