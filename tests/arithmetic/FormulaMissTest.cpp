#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "arithmetic/Formula.h"
#include "arithmetic/FormulaFixtures.h"
#include "engine/core/Random.h"
#include "frame/TextManager.h"
#include "support/TestLog.h"

using engine::Random;
using F = FormulaType;

namespace {

// Feeds these raw draws to the engine's generator, then zeros.
void Script(std::deque<std::uint32_t> draws) {
    Random::SetSource([q = std::move(draws)]() mutable {
        if (q.empty()) return 0u;
        const std::uint32_t v = q.front();
        q.pop_front();
        return v;
    });
}

std::set<std::string> Outcomes(int n, const std::function<std::string()>& draw) {
    std::set<std::string> seen;
    for (int i = 0; i < n; ++i)
        seen.insert(draw());
    return seen;
}

}  // namespace

TEST(FormulaMiss, OtherNumIsNearAndNeverTheWholePart) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"8", {"3", "4", "5", "6", "7"}}, {"3", {"4", "5", "6"}}, {"4", {"5", "6", "7"}},
        {"5", {"1", "2", "3", "4"}},      {"0", {"1", "2", "3"}}, {"4.5", {"1", "2", "3"}},
    };
    Random::InitState(1);
    for (const auto& [c, expected] : cases) {
        const Decimal v = D(c);
        EXPECT_EQ(Outcomes(300, [&] { return Formula::OtherNum(v).ToString(); }), expected) << c;
    }
}

TEST(FormulaMiss, WrongChoicesStayInTheTypesRangeAndAvoidTheAnswer) {
    Random::InitState(2);
    Formula mul = Make("7", Op::Mul, "8");
    mul.formulaType = F::Mul99;
    for (const Decimal& x : mul.WrongChoices(500)) {
        EXPECT_NE(x, 56);
        EXPECT_TRUE(x >= 0 && x <= 80 && x.IsWhole());
    }
    Formula tens = Make("6", Op::Mul, "5");  // c = 30: a unit of 10
    tens.formulaType = F::Mul99;
    std::set<std::string> seen;
    for (const Decimal& x : tens.WrongChoices(2000)) {
        EXPECT_NE(x, 30);
        EXPECT_TRUE((x % 10).IsZero() && x <= 800);
        seen.insert(x.ToString());
    }
    EXPECT_EQ(seen.size(), 80u);
    // A type without a range and an answer of 0: nothing else to draw, but the call returns.
    Formula zero = Make("3", Op::Sub, "3");
    const auto w = zero.WrongChoices(3);
    ASSERT_EQ(w.size(), 3u);
    for (const Decimal& x : w)
        EXPECT_NE(x, 0);
    EXPECT_TRUE(TestLog::Contains("WrongChoices"));
    // Without a range every wrong answer is 0.
    for (const Decimal& x : Make("3", Op::Add, "4").WrongChoices(4))
        EXPECT_EQ(x, 0);
}

TEST(FormulaMiss, UniqueOtherNumsAllDiffer) {
    Random::InitState(3);
    // Fresh Add10 formulas with a minimum of 10 only ever give 10: the fallback supplies numbers.
    const auto v = Formula::UniqueOtherNums({Decimal(10)}, 6, 10, 10, true, F::Add10);
    std::set<std::string> seen;
    for (const Decimal& x : v) {
        EXPECT_NE(x, 10);
        seen.insert(x.ToString());
    }
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 50; ++i) {
        Formula f(F::Mul99, -1, -1, -1);
        const auto u = f.UniqueWrongChoices(4);
        std::set<std::string> s;
        for (const Decimal& x : u) {
            EXPECT_NE(x, f.c);
            s.insert(x.ToString());
        }
        EXPECT_EQ(s.size(), 4u);
    }
    // Operands in place of answers, and no type at all.
    const auto ops = Formula::UniqueOtherNums({Decimal(3), Decimal(4)}, 3, -1, 9, false, F::Add10);
    EXPECT_EQ(std::set<std::string>({ops[0].ToString(), ops[1].ToString(), ops[2].ToString()}).size(), 3u);
    const auto plain = Formula::UniqueOtherNums({Decimal(1)}, 5, 0, 3, true, F::None);
    EXPECT_EQ(plain.size(), 5u);
    for (const Decimal& x : plain)
        EXPECT_NE(x, 1);
}

TEST(FormulaMiss, MakeMissExamples) {
    Random::InitState(4);
    auto missed = [](Formula f) {
        f.MakeMiss();
        return f;
    };
    // The other grouping of the three numbers.
    EXPECT_EQ(missed(MakeSub("3", Op::Add, "4", true, Op::Mul, "2")).expAll, "(3+4)×2=11");
    EXPECT_EQ(missed(MakeSub("4", Op::Mul, "2", false, Op::Add, "3")).expAll, "3+4×2=14");
    // Same value in the other grouping: a nearby number instead.
    const Formula same = MakeSub("2", Op::Add, "3", true, Op::Add, "4");
    EXPECT_EQ(Outcomes(300, [&] { return missed(same).expAns; }),
              (std::set<std::string>{"3", "4", "5", "6", "7", "8"}));
    // A product shows the product with one factor moved.
    const Formula mul = Make("7", Op::Mul, "8");
    EXPECT_EQ(Outcomes(400, [&] { return missed(mul).expAns; }),
              (std::set<std::string>{"16", "24", "32", "40", "48", "21", "28", "35", "42", "49"}));
    // Decimal operands: a shifted point or a few units of the last digit.
    const Formula dec = Make("1.5", Op::Add, "2.25");
    EXPECT_EQ(Outcomes(400, [&] { return missed(dec).expAns; }),
              (std::set<std::string>{"0.375", "37.5", "3.77", "3.79", "3.81", "3.83"}));
    // The other grouping divides by zero: logged, and a nearby number instead.
    const Formula zero = MakeSub("8", Op::Div, "2", true, Op::Sub, "2");  // 8÷2-2=2
    const Formula z = missed(zero);
    EXPECT_TRUE(TestLog::Contains("Divided by zero!"));
    EXPECT_TRUE(z.c >= 3 && z.c <= 5) << z.expAll;
}

TEST(FormulaMiss, MakeMissNeverShowsTheRightValue) {
    Random::InitState(5);
    for (int t = 1; t <= 18; ++t) {
        for (int i = 0; i < 200; ++i) {
            Formula f(static_cast<FormulaType>(t), -1, -1, -1);
            const std::string right = f.expAll;
            f.MakeMiss();
            EXPECT_TRUE(f.hasError);
            EXPECT_EQ(f.expAllCollect, right);
            EXPECT_NE(f.expAll, right);
            EXPECT_NE(f.c, f.EvalAB()) << f.expAll;
            EXPECT_FALSE(f.IsCollect());
            EXPECT_FALSE(Formula(f.expAll).IsCollect()) << f.expAll;
        }
    }
}

TEST(FormulaMiss, MakeStringMissReplacesParts) {
    const Formula base = MakeSub("3", Op::Add, "4", true, Op::Mul, "2");  // (3+4)×2=14
    {
        Script({0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 5});  // v = 1: only the right number
        Formula f = base;
        f.MakeStringMiss();
        EXPECT_EQ(f.expAll, "(3+4)×" + Formula::missNum[5] + "=14");
    }
    {
        Script({0x7FFFFFFFu, 0xFFFFFFFFu, 2, 0xFFFFFFFFu});  // v = 0.5: only the operator
        Formula f = base;
        f.MakeStringMiss();
        EXPECT_EQ(f.exp, "(3+4)" + Formula::missOp[2] + "2");
    }
    {
        Script({0, 7, 0, 1, 0, 2});  // v = 0, then fresh draws below 0.1: all three
        Formula f = base;
        f.MakeStringMiss();
        EXPECT_EQ(f.exp, Formula::missNum[7] + Formula::missOp[1] + Formula::missNum[2]);
        EXPECT_EQ(f.expAns, "14");
        EXPECT_EQ(f.expAllCollect, "(3+4)×2=14");
        EXPECT_EQ(f.c, 14);
        EXPECT_TRUE(f.hasError);
    }
    Random::SetSource({});
    Random::InitState(6);
    for (int i = 0; i < 300; ++i) {
        Formula f(F::Add20, -1, -1, -1);
        const std::string right = f.expAll;
        f.MakeStringMiss();
        EXPECT_NE(f.exp, right.substr(0, right.find('=')));
        EXPECT_EQ(f.expAll.substr(f.expAll.size() - f.expAns.size() - 1), "=" + f.expAns);
        EXPECT_EQ(f.expAllCollect, right);
    }
}

TEST(FormulaMiss, WordListsFollowTheLanguage) {
    EXPECT_EQ(Formula::missNum.size(), 114u);
    EXPECT_EQ(Formula::missNumEn.size(), 49u);
    EXPECT_EQ(Formula::missOp.size(), 78u);
    EXPECT_EQ(Formula::missOpEn.size(), 52u);
    EXPECT_EQ(Formula::missNumEn[16], "TV ");
    EXPECT_EQ(Formula::missNumEn[18], " House");
    TestLog::Expect("Text/lang");  // the text table itself is not needed here
    TextManager::Init(LANGUAGE::ENGLISH);
    Script({3, 4});
    const Formula f;
    EXPECT_EQ(f.GetMissNum(), "Koala");
    EXPECT_EQ(f.GetMissOp(), "Taps");
    TextManager::Init(LANGUAGE::JAPANESE);
    Script({3, 4});
    EXPECT_EQ(f.GetMissNum(), "て");
    EXPECT_EQ(f.GetMissOp(), "なぐる");
    Random::SetSource({});
}

TEST(FormulaMiss, EveryDisguiseEvaluatesBackToItsNumber) {
    Random::InitState(7);
    const char* numbers[] = {"0", "1", "7", "12", "56", "100", "2.5", "0.05", "3.75", "18.0", "0.125", "399"};
    for (int form = 0; form < 10; ++form) {
        const float level = (static_cast<float>(form) + 0.5f) / 10.0f;
        for (const char* n : numbers) {
            for (int i = 0; i < 20; ++i) {
                const std::string text = Formula::ObfuscateNumber(D(n), level);
                const auto v = EvalExpression(text);
                ASSERT_TRUE(v.has_value()) << text;
                EXPECT_EQ(*v, D(n)) << n << " as " << text;
            }
        }
    }
}

TEST(FormulaMiss, DisguiseForms) {
    Random::InitState(8);
    const auto form4 = [](const char* n) {
        return Outcomes(100, [&] { return Formula::ObfuscateNumber(D(n), 0.45f); });
    };
    EXPECT_EQ(form4("7"), (std::set<std::string>{"140×0.05", "1400×0.005"}));
    EXPECT_EQ(form4("12"), (std::set<std::string>{"120×0.1", "1200×0.01"}));
    EXPECT_EQ(form4("1"), (std::set<std::string>{"100×0.01", "1000×0.001"}));
    // Numbers keep their scale in the other forms; negative operands keep their sign.
    Script({1});
    EXPECT_EQ(Formula::ObfuscateNumber(D("2.5"), 0.25f), "30.0÷12");
    Script({200});
    EXPECT_EQ(Formula::ObfuscateNumber(D("5"), 0.65f), "-295+300");
    Script({2, 3});
    EXPECT_EQ(Formula::ObfuscateNumber(D("10"), 0.55f), "4×5-10");
    Script({2, 3});
    EXPECT_EQ(Formula::ObfuscateNumber(D("30"), 0.55f), "4×5+10");
    Random::SetSource({});
    // Level 0.1 or below picks the first form, 1 or above the last.
    for (float level : {-1.0f, 0.0f, 0.1f}) {
        const std::string t = Formula::ObfuscateNumber(7, level);
        const auto plus = t.find('+');
        ASSERT_NE(plus, std::string::npos) << t;
        const int r = std::stoi(t.substr(plus + 1));
        EXPECT_TRUE(r >= 1 && r <= 9) << t;
        EXPECT_EQ(std::stoi(t.substr(0, plus)), 7 - r) << t;
    }
    for (float level : {1.0f, 3.0f}) {
        const std::string t = Formula::ObfuscateNumber(7, level);
        EXPECT_NE(t.find("×"), std::string::npos) << t;
        EXPECT_NE(t.find("÷"), std::string::npos) << t;
        const int r2 = std::stoi(t.substr(t.find("×") + 2));
        EXPECT_TRUE(r2 >= 11 && r2 <= 19) << t;
    }
}
