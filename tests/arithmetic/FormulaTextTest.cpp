/*
 * Pins down how Formula writes itself as text and how it answers questions about swapping,
 * uniqueness and alternative answers. Make and MakeSub build a formula from decimal strings, and
 * the tests then read expAll, where operands, brackets and result appear as one string. Expected
 * texts are written out in full, so a change in number format, symbol or bracket rule shows up as
 * a plain string difference. Each test builds its own formulas and depends on no other test.
 */
#include <gtest/gtest.h>

#include "arithmetic/Formula.h"
#include "arithmetic/FormulaFixtures.h"
#include "support/TestLog.h"

// Zeros go only after a decimal point. Cutting every trailing zero would turn 50+50=100 into
// 5+5=1, which is why whole numbers ending in zero are among the cases.
TEST(FormulaText, NumbersLoseTrailingFractionZeros) {
    EXPECT_EQ(Make("0.5", Op::Mul, "3.0").expAll, "0.5×3=1.5");  // c is 1.50
    EXPECT_EQ(Make("1.5", Op::Add, "2.25").expAll, "1.5+2.25=3.75");
    EXPECT_EQ(Make("12.0", Op::Add, "6").expAll, "12+6=18");  // c is 18.0
    EXPECT_EQ(Make("50", Op::Add, "50").expAll, "50+50=100");
    EXPECT_EQ(Make("0.03", Op::Add, "0.02").expAll, "0.03+0.02=0.05");
    EXPECT_EQ(Make("12", Op::Add, "5").expAll, "12+5=17");
    EXPECT_EQ(Make("7", Op::Mul, "8").expAll, "7×8=56");
}

TEST(FormulaText, UnitOfTheLastDigit) {
    // Each pair is a result and the place value of its last non-zero digit: 250 gives 10 and 0.25
    // gives 0.01. Written scale does not count, so 7.00 gives 1 like 7, and the sign is ignored.
    // Zero has no such digit and is fixed at 100.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "100"},   {"250", "10"},  {"300", "100"},   {"7", "1"},         {"7.00", "1"},
        {"2.5", "0.1"}, {"0.5", "0.1"}, {"0.25", "0.01"}, {"0.125", "0.001"}, {"-30", "10"},
    };
    for (const auto& [c, unit] : cases) {
        Formula f;
        // Only c is set, so Update has to derive cUnit without any operands having been given.
        f.c = D(c);
        f.Update();
        EXPECT_EQ(f.cUnit, D(unit)) << c;
    }
}

TEST(FormulaText, SubExpressionBrackets) {
    struct Case {
        Formula f;
        const char* expAll;
    };
    // MakeSub takes the inner expression first, then true for left or false for right, then the
    // outer operator and the remaining operand: 7, Sub, 2, false, Add, 5 reads 5+(7-2). Brackets
    // on the right are not limited to where the value needs them: 5+(7-2) and 2×(6÷3) keep theirs,
    // while 5+2+3 and 2×3×4 have none.
    const Case cases[] = {
        // on the left only a sum or difference under a product or quotient is bracketed
        {MakeSub("3", Op::Add, "4", true, Op::Mul, "2"), "(3+4)×2=14"},
        {MakeSub("8", Op::Sub, "2", true, Op::Div, "3"), "(8-2)÷3=2"},
        {MakeSub("3", Op::Mul, "4", true, Op::Add, "2"), "3×4+2=14"},
        {MakeSub("8", Op::Div, "2", true, Op::Mul, "3"), "8÷2×3=12"},
        {MakeSub("2", Op::Add, "3", true, Op::Add, "4"), "2+3+4=9"},
        {MakeSub("9", Op::Sub, "2", true, Op::Sub, "3"), "9-2-3=4"},
        // on the right
        {MakeSub("2", Op::Mul, "3", false, Op::Add, "5"), "5+2×3=11"},
        {MakeSub("7", Op::Sub, "2", false, Op::Add, "5"), "5+(7-2)=10"},
        {MakeSub("2", Op::Add, "3", false, Op::Add, "5"), "5+2+3=10"},
        {MakeSub("2", Op::Add, "3", false, Op::Sub, "9"), "9-(2+3)=4"},
        {MakeSub("3", Op::Sub, "1", false, Op::Sub, "9"), "9-(3-1)=7"},
        {MakeSub("2", Op::Mul, "3", false, Op::Sub, "9"), "9-2×3=3"},
        {MakeSub("6", Op::Div, "3", false, Op::Mul, "2"), "2×(6÷3)=4"},
        {MakeSub("3", Op::Mul, "4", false, Op::Mul, "2"), "2×3×4=24"},
        {MakeSub("2", Op::Mul, "3", false, Op::Div, "24"), "24÷(2×3)=4"},
        {MakeSub("2", Op::Add, "3", false, Op::Div, "20"), "20÷(2+3)=4"},
        {MakeSub("2", Op::Add, "3", false, Op::Mul, "4"), "4×(2+3)=20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.f.expAll, c.expAll);
        EXPECT_EQ(c.f.expAllCollect, c.expAll);
        EXPECT_FALSE(c.f.hasError);
        // An inner expression counts as two operands, so these formulas have three and a plain one
        // has two.
        EXPECT_EQ(c.f.NumOfFactor(), 3);
    }
    EXPECT_EQ(Make("3", Op::Add, "4").NumOfFactor(), 2);
}

TEST(FormulaText, SwapExchangesOnlySumsAndProducts) {
    Formula sub = Make("9", Op::Sub, "4");
    // A refused swap must also leave the formula untouched, since 4-9 would no longer give 5.
    EXPECT_FALSE(sub.SwapAB());
    EXPECT_EQ(sub.expAll, "9-4=5");
    Formula div = Make("8", Op::Div, "2");
    EXPECT_FALSE(div.SwapAB());
    EXPECT_EQ(div.expAll, "8÷2=4");

    Formula mul = Make("6", Op::Mul, "7");
    EXPECT_TRUE(mul.SwapAB());
    EXPECT_EQ(mul.expAll, "7×6=42");
    Formula add = Make("12", Op::Add, "5");
    EXPECT_TRUE(add.SwapAB());
    EXPECT_EQ(add.expAll, "5+12=17");
    // The sub-expression goes along with its operand.
    Formula three = MakeSub("2", Op::Add, "3", true, Op::Add, "4");
    EXPECT_TRUE(three.SwapAB());
    EXPECT_EQ(three.expAll, "4+2+3=9");
    // The inner expression was built on the left with true; after the swap it stands on the right
    // and aiss is false.
    EXPECT_FALSE(three.aiss);
    EXPECT_TRUE(three.IsCollect());
    Formula product = MakeSub("3", Op::Add, "4", true, Op::Mul, "2");
    EXPECT_TRUE(product.SwapAB());
    // The text is rebuilt under the rules for the new side, so the sum keeps its brackets.
    EXPECT_EQ(product.expAll, "2×(3+4)=14");
}

TEST(FormulaText, UniqueComparesWithTheOthersFirstOperandOnly) {
    // A clash needs the same operator and the other formula's first operand equal to either
    // operand of f. 3×4 therefore passes against 3+4 despite equal numbers.
    const Formula f = Make("3", Op::Add, "4");
    EXPECT_FALSE(f.IsUnique(Make("3", Op::Add, "9")));
    EXPECT_FALSE(f.IsUnique(Make("4", Op::Add, "1")));  // f's b is the other's a
    EXPECT_TRUE(f.IsUnique(Make("5", Op::Add, "3")));   // the other's b is not compared
    EXPECT_TRUE(f.IsUnique(Make("3", Op::Mul, "4")));
    EXPECT_TRUE(f.IsUnique(Make("3.0", Op::Sub, "1")));

    // With inner expressions both levels must clash: the outer operand, and the inner operator
    // together with the first inner operand. 5+4×2 shares the 5 but its inner 4 is neither 2 nor
    // 3, so it counts as unique, as does 5+6, which has no inner part.
    const Formula s = MakeSub("2", Op::Mul, "3", false, Op::Add, "5");          // 5+2×3
    EXPECT_FALSE(s.IsUnique(MakeSub("3", Op::Mul, "4", false, Op::Add, "6")));  // 6 = b of s, 3 = sb
    EXPECT_TRUE(s.IsUnique(MakeSub("4", Op::Mul, "2", false, Op::Add, "5")));   // only sb matches sa
    EXPECT_TRUE(s.IsUnique(MakeSub("2", Op::Div, "3", false, Op::Add, "5")));   // another sop
    EXPECT_TRUE(s.IsUnique(Make("5", Op::Add, "6")));
}

TEST(FormulaText, AlternativeAnswers) {
    const Formula add = Make("12", Op::Add, "5");
    // The result is false when the three numbers restate the formula's own fact, as 5+12=17 does
    // for 12+5=17 or 12-7=5 for 12-5=7. It is true for a different fact such as 12+6=18. Values
    // are compared, not their scale, so 12.0 matches 12.
    EXPECT_FALSE(add.IsAltAns(D("5"), D("12"), D("17")));
    EXPECT_TRUE(add.IsAltAns(D("12"), D("6"), D("18")));
    const Formula sub = Make("12", Op::Sub, "5");
    EXPECT_FALSE(sub.IsAltAns(D("12"), D("7"), D("5")));
    EXPECT_TRUE(sub.IsAltAns(D("13"), D("5"), D("8")));
    const Formula mul = Make("3", Op::Mul, "4");
    EXPECT_FALSE(mul.IsAltAns(D("4"), D("3"), D("12.0")));
}

TEST(FormulaText, SymbolsAndInstructions) {
    const std::pair<Op, const char*> ops[] = {
        {Op::None, ""}, {Op::Add, "+"}, {Op::Sub, "-"}, {Op::Mul, "×"}, {Op::Div, "÷"}};
    for (const auto& [op, symbol] : ops) {
        EXPECT_EQ(Formula::GetSymbol(op), symbol);
        EXPECT_EQ(Formula::GetOp(symbol), op);
    }
    EXPECT_EQ(Formula::GetOp("="), Op::None);
    // The product sign is ×, so the letter x is an unknown symbol and gives None, as does any text
    // outside the table that is tried here.
    EXPECT_EQ(Formula::GetOp("x"), Op::None);
    EXPECT_EQ(Formula::GetInstruction(Op::Add), TextKey::op_add);
    EXPECT_EQ(Formula::GetInstruction(Op::Div), TextKey::op_div);
    EXPECT_EQ(Formula::GetInstruction(Op::None), TextKey::none);
}

TEST(FormulaText, CopyKeepsNumbersNotType) {
    Formula f(FormulaType::Mul99_3, -1, -1, -1);
    f.MakeMiss();
    // The copy is taken after MakeMiss, so it must carry c and expAll as f holds them at that
    // moment, yet count as free of error, with expAllCollect equal to its own expAll.
    const Formula g = Formula::CopyOf(f);
    EXPECT_EQ(g.formulaType, FormulaType::None);
    EXPECT_EQ(g.c, f.c);
    EXPECT_EQ(g.expAll, f.expAll);
    EXPECT_FALSE(g.hasError);
    EXPECT_EQ(g.expAllCollect, g.expAll);
}
