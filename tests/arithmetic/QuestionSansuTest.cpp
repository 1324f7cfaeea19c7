/*
 * Checks the answer choices that QuestionSansu builds for a formula, and the level table those
 * questions draw on. A question gets its subjects, a choice count, a pointer to a level and a
 * choice type, and then offers texts in choices with collectAns as the index of the right one.
 * Choices are drawn at random, so tests seed Random first and repeat the drawing many times. The
 * level list must outlive the questions, which keep a pointer into it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "arithmetic/Formula.h"
#include "arithmetic/FormulaFixtures.h"
#include "arithmetic/LevelSansu.h"
#include "arithmetic/QuestionSansu.h"
#include "engine/core/Random.h"
#include "support/TestLog.h"

using engine::Random;
using F = FormulaType;

namespace {

// Wraps a copy of the formula, so the caller's object is not shared with the question.
std::vector<std::shared_ptr<Subject>> One(const Formula& f) {
    return {std::make_shared<Formula>(f)};
}

// Changes only its by-value parameter; the formula passed in keeps its type.
Formula Typed(Formula f, FormulaType t) {
    f.formulaType = t;
    return f;
}

}  // namespace

TEST(QuestionSansu, UniqueChoicesHoldTheAnswerOnce) {
    const auto levels = LevelSansu::CreateLevels();
    Random::InitState(1);
    const Formula f = Typed(Make("7", Op::Mul, "8"), F::Mul99);
    for (int i = 0; i < 50; ++i) {
        const QuestionSansu q(One(f), 4, &levels[2], ChoiceType::Unique, -1, -1);
        ASSERT_EQ(q.choices.size(), 4u);
        EXPECT_TRUE(q.collectAns >= 0 && q.collectAns < 4);
        EXPECT_EQ(q.choices[q.collectAns], "56");
        // A set drops duplicates, so four entries mean four different texts, and 56 can occur only
        // once.
        EXPECT_EQ(std::set<std::string>(q.choices.begin(), q.choices.end()).size(), 4u);
        EXPECT_EQ(q.lv, &levels[2]);
        EXPECT_EQ(q.subjects.size(), 1u);
    }
}

TEST(QuestionSansu, ExactlyOneRightChoiceForEveryLevel) {
    Random::InitState(2);
    // The level list lives as long as the loop, so &lv stays valid for every question built inside
    // it.
    for (const LevelSansu& lv : LevelSansu::CreateLevels()) {
        for (ChoiceType ct : {ChoiceType::Unique, ChoiceType::NotUnique}) {
            for (int i = 0; i < 40; ++i) {
                const auto subjects = Formula::CreateFormula(2, lv, false, false, -1, -1, -1, 0);
                const QuestionSansu q({subjects[0], subjects[1]}, 3, &lv, ct, -1, -1);
                // The right text comes from the first subject alone, although the question holds
                // two. Comparing texts rather than numbers tests what is displayed.
                const std::string right = Formula::NumText(subjects[0]->c);
                int rightCount = 0;
                for (const std::string& c : q.choices)
                    rightCount += c == right ? 1 : 0;
                EXPECT_EQ(rightCount, 1) << subjects[0]->expAll;
                EXPECT_EQ(q.choices[q.collectAns], right);
            }
        }
    }
}

TEST(QuestionSansu, ChoiceTexts) {
    const auto levels = LevelSansu::CreateLevels();
    Random::InitState(3);
    // One choice: only the right answer.
    const Formula add = Typed(Make("3", Op::Add, "4"), F::Add10);
    const QuestionSansu one(One(add), 1, &levels[0], ChoiceType::Unique, -1, -1);
    EXPECT_EQ(one.collectAns, 0);
    EXPECT_EQ(one.choices, std::vector<std::string>{"7"});
    // A right answer with scale is shown without its trailing zero.
    const Formula dec = Typed(Make("1.50", Op::Mul, "3"), F::DecMul);  // c = 4.50
    const QuestionSansu d(One(dec), 4, &levels[8], ChoiceType::NotUnique, -1, -1);
    EXPECT_EQ(d.choices[d.collectAns], "4.5");
    for (const std::string& c : d.choices) {
        // Only texts with a decimal point are tested, because a whole number such as 40 may
        // rightly end in zero.
        if (c.find('.') != std::string::npos) {
            EXPECT_NE(c.back(), '0') << c;
        }
    }
    // Custom: no choices, the right place is still drawn.
    const QuestionSansu custom(One(add), 5, &levels[0], ChoiceType::Custom, -1, -1);
    // Here collectAns lies in 0..4 while choices is empty, so it must not be used as an index for
    // a Custom question.
    EXPECT_TRUE(custom.choices.empty());
    EXPECT_TRUE(custom.collectAns >= 0 && custom.collectAns < 5);
    // A first subject that is no formula is reported, not followed.
    TestLog::Expect("no formula");
    const QuestionSansu none({}, 4, &levels[0], ChoiceType::Unique, -1, -1);
    EXPECT_TRUE(none.choices.empty());
}

TEST(LevelSansu, TableOfLevels) {
    const auto levels = LevelSansu::CreateLevels();
    ASSERT_EQ(levels.size(), 11u);
    const TextKey names[] = {TextKey::lv1, TextKey::lv2,  TextKey::lv3, TextKey::lv4,
                             TextKey::lv5, TextKey::lv6,  TextKey::lv7, TextKey::lv8,
                             TextKey::lv9, TextKey::lv10, TextKey::lv11};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The index field must equal the position in the list, so inserting or moving a level
        // means renumbering those behind it.
        EXPECT_EQ(levels[i].index, static_cast<int>(i));
        EXPECT_EQ(levels[i].nameKey, names[i]);
        EXPECT_FALSE(levels[i].formulaType.empty());
    }
    EXPECT_EQ(levels[0].nameKey, TextKey::lv1);
    EXPECT_EQ(levels[0].disc, TextKey::lv1sub);
    EXPECT_EQ(levels[6].disc, TextKey::lv7sub);
    EXPECT_EQ(levels[7].disc, TextKey::none);
    EXPECT_EQ(levels[10].nameKey, TextKey::lv11);
    EXPECT_EQ(levels[4].formulaType.size(), 4u);
    EXPECT_EQ(levels[10].formulaType.size(), 10u);
    EXPECT_FLOAT_EQ(levels[2].difficulity, 0.96f);
    EXPECT_FLOAT_EQ(levels[9].invisibility, 2.9f);
    Random::InitState(4);
    for (int i = 0; i < 100; ++i) {
        // Both levels must give one and the same type on all hundred draws, whatever else is
        // drawn.
        EXPECT_EQ(Formula(levels[2], 21, 160, -1).formulaType, F::Mul99);
        EXPECT_EQ(Formula(levels[3], -1, -1, -1).formulaType, F::Div99);
    }
}
