#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "arithmetic/Formula.h"
#include "arithmetic/FormulaFixtures.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "frame/Utf16.h"
#include "support/TestLog.h"

using engine::Random;
using F = FormulaType;

namespace {

constexpr int DRAWS = 400;

int FractionDigits(const Decimal& d) {
    const std::string t = Formula::NumText(d);
    const auto dot = t.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
}

LevelSansu LevelOf(std::vector<FormulaType> types) {
    return LevelSansu(0, TextKey::lv1, TextKey::none, std::move(types), 1, 1);
}

}  // namespace

TEST(FormulaGenerate, EveryTypeGivesTrueEquationsInItsRange) {
    // The answer range each type keeps with the default bounds.
    struct Range {
        FormulaType type;
        const char *lo, *hi;
    };
    const Range ranges[] = {
        {F::Add10, "2", "10"},       {F::Add20, "4", "18"},   {F::Add20_3, "4", "18"},
        {F::Sub10, "1", "9"},        {F::Sub20, "1", "17"},   {F::Sub20_3, "1", "17"},
        {F::Mul99, "4", "81"},       {F::Mul99_3, "4", "81"}, {F::Div99, "2", "9"},
        {F::Div99_3, "2", "9"},      {F::Add99, "20", "99"},  {F::Sub99, "10", "89"},
        {F::Mul400, "20", "400"},    {F::Div400, "11", "20"}, {F::DecAdd, "0.001", "199"},
        {F::DecSub, "0.001", "199"}, {F::DecMul, "2", "99"},  {F::DecDiv, "2", "99"},
    };
    Random::InitState(11);
    for (const Range& r : ranges) {
        const bool integerType = r.type < F::DecAdd;
        const bool threeNumbers =
            r.type == F::Add20_3 || r.type == F::Sub20_3 || r.type == F::Mul99_3 || r.type == F::Div99_3;
        int withSub = 0;
        for (int i = 0; i < DRAWS; ++i) {
            Formula f(r.type, -1, -1, -1);
            const std::string text = f.expAll;
            EXPECT_EQ(f.formulaType, r.type);
            EXPECT_FALSE(f.hasError);
            EXPECT_EQ(f.expAllCollect, text);
            EXPECT_GE(f.c, D(r.lo)) << text;
            EXPECT_LE(f.c, D(r.hi)) << text;
            if (integerType) {
                EXPECT_TRUE(f.a.IsWhole() && f.b.IsWhole() && f.c.IsWhole()) << text;
                EXPECT_TRUE(f.sa.IsWhole() && f.sb.IsWhole()) << text;
            }
            if (f.op == Op::Div) {
                EXPECT_EQ(Decimal::Divide(f.a, f.b), f.c) << text;  // no rounding anywhere
            }
            if (f.sop == Op::Div) {
                EXPECT_TRUE(Decimal::Divide(f.sa, f.sb)->IsWhole()) << text;
            }
            if (f.sop != Op::None) {
                ++withSub;
                EXPECT_TRUE(threeNumbers);
                EXPECT_EQ(Formula::Eval(f.sa, f.sb, f.sop), f.aiss ? f.a : f.b) << text;
                EXPECT_GT(f.sa, 0) << text;
                EXPECT_GT(f.sb, 0) << text;
            }
            EXPECT_TRUE(f.IsCollect()) << text;
            EXPECT_EQ(f.expAll, text);  // judging does not change the formula
        }
        if (threeNumbers) {
            EXPECT_GT(withSub, DRAWS * 9 / 10) << static_cast<int>(r.type);
        }
    }
}

TEST(FormulaGenerate, DecimalDigitsOfTheAnswer) {
    Random::InitState(5);
    for (FormulaType t : {F::DecAdd, F::DecSub, F::DecMul, F::DecDiv}) {
        for (int i = 0; i < DRAWS; ++i) {
            const Formula whole(t, -1, -1, 0);
            EXPECT_TRUE(whole.c.IsWhole()) << whole.expAll;
            const Formula dd(t, -1, -1, -1);
            EXPECT_TRUE(!dd.a.IsWhole() || !dd.b.IsWhole() || t == F::DecMul) << dd.expAll;
            if (t == F::DecDiv) {
                EXPECT_TRUE(!dd.c.IsWhole() || !dd.b.IsWhole()) << dd.expAll;
            }
            // A product may reach 3 digits with 2 asked; a quotient follows no digit count.
            for (int digits : {1, 2, 3}) {
                if (t == F::DecDiv || (t == F::DecMul && digits == 2)) continue;
                const Formula f(t, D("0.01"), -1, digits);
                EXPECT_LE(FractionDigits(f.c), digits) << f.expAll;
            }
        }
    }
}

TEST(FormulaGenerate, DecimalOperandsWithWholeAnswers) {
    Random::InitState(9);
    for (int i = 0; i < DRAWS; ++i) {
        for (const char* min : {"-1", "4"}) {
            const Formula add(F::DecAdd, D(min), -1, 0);
            EXPECT_EQ(add.a.Scale(), 1) << add.expAll;
            EXPECT_EQ(add.b.Scale(), 1) << add.expAll;
            EXPECT_FALSE(add.a.IsWhole()) << add.expAll;
            EXPECT_FALSE(add.b.IsWhole()) << add.expAll;
            EXPECT_TRUE(add.c.IsWhole()) << add.expAll;
            const Formula sub(F::DecSub, D(min), -1, 0);
            EXPECT_TRUE(sub.c.IsWhole()) << sub.expAll;
            EXPECT_FALSE(sub.b.IsWhole()) << sub.expAll;
        }
    }
}

TEST(FormulaGenerate, BoundsOfTheIntegerTypes) {
    Random::InitState(3);
    for (int i = 0; i < DRAWS; ++i) {
        EXPECT_EQ(Formula(F::Add10, 10, -1, -1).c, 10);
        EXPECT_GE(Formula(F::Sub99, 50, -1, -1).c, 10);  // 10 only from 20-10: its range for b is empty
        EXPECT_GE(Formula(F::Add99, 1, -1, -1).c, 20);
        const Formula lowMax(F::Add99, -1, 40, -1);
        EXPECT_LE(lowMax.c, 40);
        for (FormulaType t : {F::Mul99, F::Mul99_3}) {
            const Formula f(t, -1, -1, -1);
            EXPECT_TRUE(f.a >= 2 && f.a <= 9 && f.b >= 2 && f.b <= 9) << f.expAll;
        }
        const Formula m(F::Mul400, 21, 160, -1);
        EXPECT_TRUE(m.a >= 2 && m.a <= 12 && m.b >= 2 && m.b <= 12) << m.expAll;
        EXPECT_TRUE(m.a >= 10 || m.b >= 10) << m.expAll;
    }
    EXPECT_TRUE(TestLog::Contains("minA="));
}

TEST(FormulaGenerate, TypesWithoutGeneratorStayEmpty) {
    for (FormulaType t : {F::None, F::Add1000}) {
        const Formula f(t, -1, -1, -1);
        EXPECT_EQ(f.op, Op::None);
        EXPECT_EQ(f.a, 0);
        EXPECT_EQ(f.expAll, "00=0");
        EXPECT_EQ(Formula::GetMaxAns(t), 0);
        EXPECT_EQ(Formula::GetMinAns(t), 0);
    }
    EXPECT_EQ(Formula::GetMinAns(F::DecAdd).ToString(), "0.001");
    EXPECT_EQ(Formula::GetMinAns(F::DecDiv).ToString(), "0.01");
    EXPECT_EQ(Formula::GetMaxOperand(F::Div400), 400);
    EXPECT_EQ(Formula::GetMidAns(F::Mul400), 225);
}

TEST(FormulaGenerate, SubExpressions) {
    Formula f;
    f.CreateSub(12, 2);
    EXPECT_EQ(f.sop, Op::Mul);
    EXPECT_EQ(f.sa, 6);
    EXPECT_EQ(f.sb, 2);
    f.CreateSub(3, 0);
    EXPECT_EQ(std::make_pair(f.sa, f.sb), std::make_pair(Decimal(2), Decimal(1)));
    f.CreateSub(2, 0);
    EXPECT_EQ(std::make_pair(f.sa, f.sb), std::make_pair(Decimal(1), Decimal(1)));
    Random::InitState(1);
    for (int i = 0; i < 50; ++i) {
        Formula p;
        p.CreateSub(7, 2);  // a prime: a sum or a difference instead
        EXPECT_TRUE(p.sop == Op::Add || p.sop == Op::Sub);
        EXPECT_EQ(Formula::Eval(p.sa, p.sb, p.sop), 7);
        Formula q;
        q.CreateSub(6, 3);
        EXPECT_EQ(q.sop, Op::Div);
        EXPECT_EQ(Formula::Eval(q.sa, q.sb, q.sop), 6);
        EXPECT_TRUE(q.sb >= 2 && q.sb <= 10);
    }
    Formula none;
    none.CreateSub(6, 4);
    EXPECT_EQ(none.sop, Op::None);
    // Equal values: the second one.
    EXPECT_EQ(Formula::Max(D("2.0"), 2).ToString(), "2");
    EXPECT_EQ(Formula::Min(D("2.0"), 2).ToString(), "2");
    EXPECT_EQ(Formula::Max(3, D("2.5")).ToString(), "3");
    EXPECT_EQ(Formula::Min(3, D("2.5")).ToString(), "2.5");
}

TEST(FormulaGenerate, LevelTypesPassTheAnswerRange) {
    Random::InitState(2);
    const LevelSansu lv7 = LevelOf({F::Mul400, F::Div400});
    std::set<FormulaType> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Formula(lv7, 21, 160, -1).formulaType, F::Mul400);
        seen.insert(Formula(lv7, -1, -1, -1).formulaType);  // nothing passes: any of the list
    }
    EXPECT_EQ(seen.size(), 2u);
    // A range that no type meets falls back to the whole list too.
    const LevelSansu dec = LevelOf({F::DecAdd});
    EXPECT_EQ(Formula(dec, 500, 600, -1).formulaType, F::DecAdd);
}

TEST(FormulaGenerate, CreateFormulaHonoursItsChecks) {
    Random::InitState(4);
    const auto levels = LevelSansu::CreateLevels();
    for (const LevelSansu& lv : levels) {
        const auto fs = Formula::CreateFormula(8, lv, true, true, -1, -1, -1, 12);
        ASSERT_EQ(fs.size(), 8u);
        std::set<std::string> answers, operands;
        for (const auto& f : fs) {
            EXPECT_LE(Utf16::Length(f->expAll), 12) << f->expAll;
            answers.insert(f->c.ToString());
            operands.insert(f->a.ToString() + "," + f->b.ToString());
        }
        EXPECT_EQ(answers.size(), 8u) << lv.index;
        EXPECT_EQ(operands.size(), 8u) << lv.index;
    }
}

TEST(FormulaGenerate, CreateFormulaWithoutChecksDrawsEachSlotOnce) {
    const LevelSansu lv = LevelSansu::CreateLevels()[10];
    Random::InitState(8);
    std::vector<std::string> direct;
    for (int i = 0; i < 12; ++i)
        direct.push_back(Formula(lv, -1, -1, -1).expAll);
    Random::InitState(8);
    const auto fs = Formula::CreateFormula(12, lv, false, false, -1, -1, -1, 0);
    ASSERT_EQ(fs.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fs[i]->expAll, direct[i]);
    EXPECT_TRUE(Formula::CreateFormula(0, lv, true, true, -1, -1, -1, 0).empty());
}

TEST(FormulaGenerate, CreateFormulaEndsWhenTheLevelCannotDeliver) {
    Random::InitState(6);
    const LevelSansu lv = LevelOf({F::Div99});  // eight answers at most
    const auto fs = Formula::CreateFormula(12, lv, true, false, -1, -1, -1, 0);
    EXPECT_EQ(fs.size(), 12u);
    std::set<std::string> answers;
    for (const auto& f : fs)
        answers.insert(f->c.ToString());
    EXPECT_EQ(answers.size(), 8u);
    EXPECT_TRUE(TestLog::Contains("CreateFormula"));
    // No formula is short enough: every slot keeps a candidate.
    EXPECT_EQ(Formula::CreateFormula(3, lv, false, false, -1, -1, -1, 2).size(), 3u);
}
