/*
 * Turns a right formula into wrong material: numbers for wrong choices, a changed answer, a
 * garbled text, and also longer expressions that still equal a given number. The choice methods
 * leave the formula alone and return cnt values. MakeMiss and MakeStringMiss overwrite it in place
 * and set hasError, the first by replacing c, the second by replacing parts of the text, so
 * choices drawn after MakeMiss avoid the wrong c. The upper bound of an integer Range is excluded:
 * Range(1, 10) yields 1 to 9.
 */
#include <algorithm>
#include <string>

#include "arithmetic/Formula.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/Util.h"

using engine::Decimal;
using engine::Random;

namespace {

float U() {
    return Random::Value();
}

bool Contains(const std::vector<Decimal>& values, const Decimal& x) {
    return std::find(values.begin(), values.end(), x) != values.end();
}

// Draws of a wrong answer before the fallback takes over; a range with any value besides c
// gives one long before this.
constexpr int MAX_WRONG_DRAWS = 1000;

}  // namespace

// Draws multiples of cUnit and redraws while the value equals c. The results may repeat one
// another. With m = 20 and cUnit = 0.1 the candidates are 0 to 1.9.
std::vector<Decimal> Formula::WrongChoices(int cnt) const {
    std::vector<Decimal> out;
    const int m = GetMaxAns(formulaType).ToInt();
    bool fellBack = false;
    for (int i = 0; i < cnt; ++i) {
        Decimal x = Random::Range(0, m) * cUnit;
        for (int t = 0; x == c; ++t) {
            // With m <= 1 a redraw could bring nothing new, so the loop gives up at once instead
            // of using up its draws.
            if (t == MAX_WRONG_DRAWS || m <= 1) {
                // The range holds nothing but c (a type without a range and c = 0).
                x = c + (cUnit.IsZero() ? Decimal(1) : cUnit);
                fellBack = true;
                break;
            }
            x = Random::Range(0, m) * cUnit;
        }
        out.push_back(x);
    }
    if (fellBack)
        engine::Log::Warning("WrongChoices: no wrong answer in range for " + expAll + "; used c + unit");
    return out;
}

std::vector<Decimal> Formula::UniqueWrongChoices(int cnt) const {
    return UniqueOtherNums({c}, cnt, GetMinAns(formulaType), GetMaxAns(formulaType), true, formulaType);
}

// Fills each slot by drawing until a value is neither in num nor in out. While ft is set, the
// first eleven draws take the answer or an operand of a freshly generated formula. After that, or
// at once for None, random whole numbers take over, because a type with few different results
// could repeat itself endlessly.
std::vector<Decimal> Formula::UniqueOtherNums(const std::vector<Decimal>& num, int cnt, Decimal minNum,
                                              Decimal maxNum, bool answer, FormulaType ft) {
    std::vector<Decimal> out;
    const Decimal first = num.empty() ? Decimal() : num[0];
    const int maxWhole = maxNum.ToInt();
    for (int i = 0; i < cnt; ++i) {
        // Restarts for each slot. With ft None, first = 7, maxWhole = 50 and i = 0 the draws come
        // from 0 to 13, then 1 to 14, and so on, so a late draw can exceed maxNum.
        int s = 0;
        for (int t = 0;; ++t) {
            Decimal x;
            if (ft != FormulaType::None && t <= 10) {
                if (answer) {
                    x = Formula(ft, minNum, maxNum, -1).c;
                } else {
                    const Formula f(ft, -1, maxNum.Truncate(), -1);
                    x = U() < 0.5f ? f.a : f.b;
                }
            } else {
                // Grows with every draw, so it passes every taken number in the end.
                x = Random::Range(0, std::min(maxWhole, 2 * (first + i).ToInt())) + s;
                ++s;
            }
            if (!Contains(num, x) && !Contains(out, x)) {
                out.push_back(x);
                break;
            }
        }
    }
    return out;
}

// A whole c never comes back: above 4 the result is smaller (10 gives 4 to 9), otherwise larger (3
// gives 4 to 6).
Decimal Formula::OtherNum(const Decimal& c) {
    const int n = c.ToInt();
    if (c > 4) return Random::Range(n / 2 - 1, n);
    return Random::Range(n + 1, n + 4);
}

void Formula::MakeMiss() {
    if (a.IsWhole() && b.IsWhole()) {
        if (sop == Op::None) {
            // A product goes wrong through one factor, as in a misremembered table row: 6×7 with 6
            // replaced by 5 gives 35.
            if (op == Op::Mul) {
                if (U() < 0.5f)
                    c = OtherNum(a) * b;
                else
                    c = a * OtherNum(b);
            } else {
                c = OtherNum(c);
            }
        } else {
            // The same three numbers in the other grouping.
            std::optional<Decimal> v;
            // (10-4)-3 = 3 is regrouped as 10-(4-3) = 9 when the sub-expression is on the left,
            // and the reverse when it is on the right.
            if (aiss) {
                const auto inner = TryEval(sb, b, op);
                if (inner) v = TryEval(sa, *inner, sop);
            } else {
                const auto inner = TryEval(a, sa, op);
                if (inner) v = TryEval(*inner, sb, sop);
            }
            if (!v) {
                engine::Log::Warning("Divided by zero!");
                v = OtherNum(c);
            }
            // Regrouping may change nothing, as in a pure sum, or give a fraction, zero or a
            // negative number; then a number near c is used instead.
            if (*v != c && v->IsWhole() && *v > 0)
                c = *v;
            else
                c = OtherNum(c);
        }
    } else {
        const Decimal right = c;
        const float u = U();
        // Either the decimal point slips or the answer is off by 2, 4, 6 or 8 units: with cUnit
        // 0.1, 2.4 becomes 0.24, 24 or 2.6 to 3.2.
        if (u < 0.18f)
            c = c * Decimal::FromScaled(1, 1);
        else if (u < 0.36f)
            c = c * 10;
        else
            c = c + 2 * cUnit * Random::Range(1, 5);
        if (c == right) c = c + 2 * (cUnit.IsZero() ? Decimal(1) : cUnit);  // c was 0: a tenth of it is 0 too
    }
    // Must follow the change of c, or the text would be built from the old answer.
    BuildString();
    hasError = true;
}

// Garbles the text while a, b, op and c keep their values, so the printed answer is still that of
// c.
void Formula::MakeStringMiss() {
    const bool hasSub = sop != Op::None;
    std::string left = hasSub && aiss ? StringSub() : NumText(a);
    std::string symbol = GetSymbol(op);
    std::string right = hasSub && !aiss ? StringSub() : NumText(b);
    // v selects one part that is replaced for certain; each other part has a further chance of one
    // in ten. With v = 0.5 that is the symbol.
    const float v = U();
    if (v < 0.333f || U() < 0.1f) left = GetMissNum();
    if ((v >= 0.333f && v < 0.666f) || U() < 0.1f) symbol = GetMissOp();
    if (v >= 0.666f || U() < 0.1f) right = GetMissNum();
    exp = left + symbol + right;
    expAns = NumText(c);
    expAll = exp + "=" + expAns;
    hasError = true;
}

std::string Formula::GetMissNum() const {
    return SceneExtension::RandomElement(TextManager::IsJp() ? missNum : missNumEn);
}

std::string Formula::GetMissOp() const {
    return SceneExtension::RandomElement(TextManager::IsJp() ? missOp : missOpEn);
}

std::string Formula::ObfuscateNumber(const Decimal& n, float level) {
    // The factor just below 10 maps level 1 to 9 instead of 10; level 0.5 gives 4.
    const int k = static_cast<int>(std::clamp(level, 0.0f, 1.0f) * 9.99999f);
    auto t = [](const Decimal& d) { return d.ToString(); };
    switch (k) {
        case 0: {
            const int r = Random::Range(1, 10);
            return t(n - r) + "+" + t(r);
        }
        case 1: {
            const int r = Random::Range(11, 20);
            return t(n + r) + "-" + t(r);
        }
        case 2: {
            const int r = Random::Range(11, 20);
            return t(n * r) + "÷" + t(r);
        }
        case 3: {
            const int r1 = Random::Range(1, 10), r2 = Random::Range(1, 10);
            return t(n - r1 + r2) + "+" + t(r1) + "-" + t(r2);
        }
        case 4: {
            // A product of a scaled-up number and a small decimal: 7 gives 140×0.05.
            const Decimal ten = n * 10;
            int d = 1;
            // Searching downwards finds the largest divisor of ten below n: for 7, 70 % 6 leaves 4
            // and 70 % 5 leaves 0, so d is 5. If the loop finds none, d stays 1.
            for (int k2 = n.ToInt() - 1; k2 >= 1; --k2) {
                if ((ten % k2).IsZero()) {
                    d = k2;
                    break;
                }
            }
            const Decimal p = Random::Range(1, 3) == 1 ? Decimal(10) : Decimal(100);
            return NumText(ten / d * p) + "×" + NumText(d * Decimal::FromScaled(1, 1) / p);
        }
        case 5: {
            const int r1 = Random::Range(2, 10), r2 = Random::Range(2, 10);
            // A negative rest brings its own minus sign, so a plus is added just for the others: 7
            // with 3×4 gives 3×4-5.
            const Decimal rest = n - r1 * r2;
            return std::to_string(r1) + "×" + std::to_string(r2) + (rest >= 0 ? "+" : "") + t(rest);
        }
        case 6: {
            const int r = Random::Range(100, 1000);
            return t(n - r) + "+" + t(r);
        }
        case 7: {
            const int r1 = Random::Range(2, 10), r2 = Random::Range(2, 10);
            // r1 and r2 cancel out: 7 with 3 and 4 gives 21×4÷12.
            return t(n * r1) + "×" + t(r2) + "÷" + t(r1 * r2);
        }
        case 8: {
            const int r = Random::Range(21, 100);
            return t(n * r) + "÷" + t(r);
        }
        default: {
            const int r1 = Random::Range(11, 20), r2 = Random::Range(11, 20);
            return t(n * r1) + "×" + t(r2) + "÷" + t(r1 * r2);
        }
    }
}
