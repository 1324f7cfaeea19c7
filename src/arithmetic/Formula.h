#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/FormulaType.h"
#include "arithmetic/Op.h"
#include "engine/math/Decimal.h"
#include "frame/Subject.h"
#include "frame/TextKey.h"

class LevelSansu;

// The subject of an arithmetic question: a op b = c in exact decimal arithmetic, where one
// operand may stand for a sub-expression sa sop sb (aiss: it stands for a). Texts are written
// without spaces with "+", "-", "×", "÷" and "=", numbers without trailing fraction zeros.
class Formula : public Subject {
  public:
    using Decimal = engine::Decimal;

    // Nonsense words that stand in for a number or an operator in a wrong text, shown as they
    // stand. Shared by every formula.
    static const std::vector<std::string> missNum;
    static const std::vector<std::string> missNumEn;
    static const std::vector<std::string> missOp;
    static const std::vector<std::string> missOpEn;

    FormulaType formulaType = FormulaType::None;  // None after parsing and copying
    Decimal a, b, c;
    Decimal cUnit;  // place value of c's last significant digit: 100 ... 0.001 (set by Update)
    Op op = Op::None;
    Op sop = Op::None;  // None: no sub-expression
    bool aiss = false;
    Decimal sa, sb;

    // A fresh formula: every number 0, no operation, no texts.
    Formula() = default;
    // A random formula of one of the level's types whose answer range meets [min, max] (a
    // negative bound stands for the type's own default); ends with Update.
    Formula(const LevelSansu& lv, Decimal min, Decimal max, int decDigits);
    // A random formula of the type; ends with Update.
    Formula(FormulaType ft, Decimal min, Decimal max, int decDigits);
    // Reads an equation a player arranged ("3+4=7", "7=3+4", "(3+4)×2=14", "3+4=2+5"). Never
    // fails outright: an unreadable text sets hasError. A left side alone ("(3+4)×2") is read
    // for EvalAB but keeps hasError. Builds no texts (cUnit stays 0).
    explicit Formula(std::string_view text);
    // The numbers and operations of f, with formulaType None, then Update.
    static Formula CopyOf(const Formula& f);

    // cUnit, hasError = false, the texts, and expAllCollect = expAll.
    void Update();
    void BuildString();
    std::string StringSub() const;

    // x o y; 0 for None. TryEval gives none for a zero divisor, Eval then logs
    // "Divided by zero!" and gives 0.
    static std::optional<Decimal> TryEval(const Decimal& x, const Decimal& y, Op o);
    static Decimal Eval(const Decimal& x, const Decimal& y, Op o);
    // The left side's value; first stores the sub-expression's value into the operand it
    // stands for. TryEvalAB gives none for a zero divisor and then changes nothing.
    std::optional<Decimal> TryEvalAB();
    Decimal EvalAB();

    // The equation is true. Exact: the sides are compared as fractions, so 2÷3×6=4 is true.
    // False for an unreadable or wrong formula and for any zero divisor.
    bool IsCollect();
    // Whether a right arrangement (its operands and result as the parse read them) differs
    // from this formula: for Add and Mul by the result, otherwise by the first operand.
    bool IsAltAns(const Decimal& _a, const Decimal& _b, const Decimal& _c) const;
    // Whether f may stand in one group with this formula (see the definition for the rule).
    bool IsUnique(const Subject& f) const override;
    // Exchanges the operands of a sum or product (the sub-expression goes along) and updates;
    // false and no change for other operations.
    bool SwapAB();
    int NumOfFactor() const { return sop != Op::None ? 3 : 2; }
    std::string ToString() const { return expAll; }

    static std::string GetSymbol(Op o);
    static Op GetOp(std::string_view symbol);
    static TextKey GetInstruction(Op o);
    // The number text: plain text without trailing fraction zeros (2.50 -> 2.5, 18.0 -> 18).
    static std::string NumText(const Decimal& d);

    // --- Generation ---

    // Sets formulaType, draws the numbers of the type and ends with Update.
    void Create(FormulaType ft, Decimal min, Decimal max, int decDigits);
    // Writes a sub-expression of value x: rop 0 sum, 1 difference, 2 product, 3 quotient,
    // negative: drawn; a product of a number without a proper divisor becomes a sum or a
    // difference; any other rop writes none.
    void CreateSub(Decimal x, int rop);
    // a when a > b, else b; a when a < b, else b (equal values give the second).
    static Decimal Max(const Decimal& a, const Decimal& b) { return a > b ? a : b; }
    static Decimal Min(const Decimal& a, const Decimal& b) { return a < b ? a : b; }
    // cnt formulas of the level. A new one is drawn again (at most MAX_REDRAWS times per slot,
    // then the last candidate stays and a warning is logged) while its expAll is longer than
    // maxExpAllLength (when that is 1 or more, counted in 16-bit units), or it has the a and b
    // of an earlier one (uniqueFormula), or its c (hasUniqueAns).
    static std::vector<std::shared_ptr<Formula>> CreateFormula(int cnt, const LevelSansu& lv,
                                                               bool hasUniqueAns, bool uniqueFormula,
                                                               Decimal min, Decimal max, int decDigits,
                                                               int maxExpAllLength);
    static constexpr int MAX_REDRAWS = 200;

    // The answer range of each type; 0 for None and Add1000.
    static Decimal GetMinAns(FormulaType l);
    static Decimal GetMaxAns(FormulaType l);
    static Decimal GetMidAns(FormulaType l);
    static int GetMaxOperand(FormulaType l);

    // --- Wrong answers and disguises ---

    // cnt wrong answers k × cUnit (k from 0 below the type's largest answer), never c; they
    // may repeat. When the range holds nothing but c, c + cUnit stands in (logged).
    std::vector<Decimal> WrongChoices(int cnt) const;
    // cnt wrong answers that all differ and are not c.
    std::vector<Decimal> UniqueWrongChoices(int cnt) const;
    static std::vector<Decimal> UniqueOtherNums(const std::vector<Decimal>& num, int cnt, Decimal minNum,
                                                Decimal maxNum, bool answer, FormulaType ft);
    // A whole number near c that differs from c's whole part.
    static Decimal OtherNum(const Decimal& c);
    // Makes the shown equation wrong by changing c; expAllCollect keeps the right text.
    void MakeMiss();
    // Replaces the left number, the operator or the right number of the shown text (one
    // always, each other with a chance of 1 in 10) by a nonsense word.
    void MakeStringMiss() override;
    std::string GetMissNum() const;
    std::string GetMissOp() const;
    // An expression of random operands whose value is n; level 0..1 picks one of ten forms.
    static std::string ObfuscateNumber(const Decimal& n, float level);

  private:
    void Parse(std::string_view text);
    void ChooseTypeAndCreate(const LevelSansu& lv, const Decimal& min, const Decimal& max, int decDigits);
};
