/*
 * Checks how QuestionKanji fills the choices for a subject: the right answer sits at collectAns,
 * and the wrong ones come from the shared KanjiDB under the given condition. Each test starts from
 * the same six grade 1 kanji, of which 日 and 火 share the kun reading ひ. Where an exact order is
 * asserted, the random sources are replaced by fixed ones, which TearDown removes. The other
 * checks hold for whatever is drawn, and some are repeated to cover many draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "kanji/KanjiRows.h"
#include "kanji/QuestionKanji.h"
#include "support/TestLog.h"

namespace {

KanjiCondition Grade(int nen) {
    KanjiCondition kc;
    kc.nen = nen;
    return kc;
}

class QuestionKanjiTest : public testing::Test {
  protected:
    void SetUp() override {
        LoadBase({K(1, "日").On("ニチ|ジツ").Kun("ひ"), K(2, "火").On("カ").Kun("ひ"),
                  K(3, "水").On("スイ").Kun("みず"), K(4, "木").On("モク").Kun("き"),
                  K(5, "金").On("キン").Kun("かね"), K(6, "土").On("ド").Kun("つち")});
    }
    void TearDown() override {
        engine::Random::SetSource({});
        engine::Random::SetIdSource({});
    }
    // A question takes a list of subjects, so the single one is wrapped in a vector. The character
    // must be in the loaded base.
    std::vector<std::shared_ptr<Subject>> SubjectOf(const std::string& chr, KanjiProp kp) {
        return {std::make_shared<KanjiSub>(*KanjiDB::instance().GetOne(chr), Grade(1), kp, KanjiProp::Chr)};
    }
};

TEST_F(QuestionKanjiTest, OneChoiceAndCustomChoices) {
    const QuestionKanji one(SubjectOf("日", KanjiProp::Chr), 1, nullptr, ChoiceType::Unique, Grade(1),
                            KanjiProp::Chr);
    EXPECT_EQ(one.choices, std::vector<std::string>{"日"});
    EXPECT_EQ(one.collectAns, 0);
    EXPECT_FALSE(one.finished);

    for (int i = 0; i < 20; ++i) {
        // A custom question only draws the place of the right answer and leaves all four texts
        // empty. The loop covers many draws of that place.
        const QuestionKanji custom(SubjectOf("日", KanjiProp::Chr), 4, nullptr, ChoiceType::Custom, Grade(1),
                                   KanjiProp::Chr);
        EXPECT_EQ(custom.choices, std::vector<std::string>(4));
        EXPECT_GE(custom.collectAns, 0);
        EXPECT_LT(custom.collectAns, 4);
    }
}

TEST_F(QuestionKanjiTest, RightAnswerAtItsPlaceAndWrongOnesInMakerOrder) {
    std::uint64_t id = 0;
    engine::Random::SetIdSource([&id] { return id++; });  // random orders keep stored order
    // The constant draw puts the right answer at 0 or 3. The others are 日, 火 and 木 in stored order
    // both times, as 水 itself is skipped; only the gap left for the answer moves.
    for (std::uint32_t place : {0u, 3u}) {
        engine::Random::SetSource([place] { return place; });
        const QuestionKanji q(SubjectOf("水", KanjiProp::Chr), 4, nullptr, ChoiceType::Unique, Grade(1),
                              KanjiProp::Chr);
        EXPECT_EQ(q.collectAns, static_cast<int>(place));
        const std::vector<std::string> expected = place == 0
                                                      ? std::vector<std::string>{"水", "日", "火", "木"}
                                                      : std::vector<std::string>{"日", "火", "木", "水"};
        EXPECT_EQ(q.choices, expected);
    }
}

TEST_F(QuestionKanjiTest, WrongChoicesExcludeTheSubjectAndItsReadings) {
    KanjiCondition kc = Grade(1);
    // Without 日 itself and 火, which shares ひ, four kanji are left for three wrong places: 水, 木, 金
    // and 土.
    kc.kpCheckDup = KanjiProp::Kun;
    kc.exceptKanji = Kanji::Texts{"土"};  // the mode's own exclusion is replaced by the subject's character
    for (int i = 0; i < 20; ++i) {
        const QuestionKanji q(SubjectOf("日", KanjiProp::Chr), 4, nullptr, ChoiceType::Unique, kc,
                              KanjiProp::Chr);
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), "日"), 1);
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), "火"), 0);  // read ひ like 日
        EXPECT_EQ(q.choices[static_cast<std::size_t>(q.collectAns)], "日");
    }
    bool sawEarth = false;
    // With an even draw of three from those four, 土 is missing from one question in four, so forty
    // questions without it would practically mean that it was excluded.
    for (int i = 0; i < 40 && !sawEarth; ++i) {
        const QuestionKanji q(SubjectOf("日", KanjiProp::Chr), 4, nullptr, ChoiceType::Unique, kc,
                              KanjiProp::Chr);
        sawEarth = std::count(q.choices.begin(), q.choices.end(), "土") > 0;
    }
    EXPECT_TRUE(sawEarth);
}

TEST_F(QuestionKanjiTest, RepeatingChoicesAndTooFewChoices) {
    KanjiCondition two = Grade(1);
    // Only 金 has キン and no other grade may help out, so all three wrong places take the same
    // kanji, which NotUnique permits.
    two.onKun = Kanji::Texts{"キン"};
    two.lowerNenFallBack = false;
    const QuestionKanji repeated(SubjectOf("日", KanjiProp::Chr), 4, nullptr, ChoiceType::NotUnique, two,
                                 KanjiProp::Chr);
    EXPECT_EQ(std::count(repeated.choices.begin(), repeated.choices.end(), "金"), 3);

    // An on-reading question with only two other on readings around: the rest stay empty.
    KanjiCondition reading = Grade(1);
    // ひ lets 火 match too, but 火 shares that reading with the subject, so カ is not offered. Two
    // texts are left for three places and one stays empty.
    reading.onKun = Kanji::Texts{"スイ", "モク", "ひ"};
    const QuestionKanji q(SubjectOf("日", KanjiProp::On), 4, nullptr, ChoiceType::Unique, reading,
                          KanjiProp::On);
    std::multiset<std::string> texts(q.choices.begin(), q.choices.end());
    EXPECT_EQ(texts, (std::multiset<std::string>{"", "スイ", "モク",
                                                 q.choices[static_cast<std::size_t>(q.collectAns)]}));
    // 日 has two on readings and the condition does not choose between them, so either may be the
    // answer.
    EXPECT_TRUE(q.choices[static_cast<std::size_t>(q.collectAns)] == "ニチ" ||
                q.choices[static_cast<std::size_t>(q.collectAns)] == "ジツ");

    // A choice query that matches nothing at all.
    KanjiCondition nothing = Grade(1);
    // Rows made by K have kaku 5, so none reaches 99. Both wrong places stay empty while the right
    // answer keeps its own.
    nothing.minKaku = 99;
    const QuestionKanji empty(SubjectOf("日", KanjiProp::Chr), 3, nullptr, ChoiceType::Unique, nothing,
                              KanjiProp::Chr);
    EXPECT_EQ(std::count(empty.choices.begin(), empty.choices.end(), ""), 2);
    EXPECT_TRUE(TestLog::Contains("Not enough Choices!"));
}

}  // namespace
