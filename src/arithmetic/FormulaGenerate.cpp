/*
 * Draws random formulas and keeps the answer figures of the formula types. ChooseTypeAndCreate
 * picks a type whose answers can meet the wanted range, and Create calls that type's generator
 * from GENERATORS. The generator sets a, b, c and op so that the equation is true, often starting
 * from the answer. For the types with three numbers, CreateSub then rewrites one operand as a
 * small expression of equal value, and Update builds the texts last. CreateFormula repeats this to
 * fill a list while avoiding repeats.
 */
#include <cmath>
#include <iterator>
#include <string>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/SceneExtension.h"
#include "frame/Utf16.h"

using engine::Decimal;
using engine::Random;

namespace {

// Integer draw in [lo, hi) with decimal bounds cut toward zero; lo when hi is not above lo.
int R(const Decimal& lo, const Decimal& hi) {
    return Random::Range(lo.ToInt(), hi.ToInt());
}
float U() {
    return Random::Value();
}

// FIFTH is 0.2 and HALF is 0.5: the scaling loops below divide by 5 and by 2 by multiplying with
// them.
const Decimal TENTH = Decimal::FromScaled(1, 1);
const Decimal HUNDREDTH = Decimal::FromScaled(1, 2);
const Decimal THOUSANDTH = Decimal::FromScaled(1, 3);
const Decimal FIFTH = Decimal::FromScaled(2, 1);
const Decimal HALF = Decimal::FromScaled(5, 1);

// The two roots bound factors: CeilSqrt gives the smallest whole number whose square reaches d,
// FloorSqrt the largest whose square stays within it. For 20 that is 5 and 4. Callers replace
// negative bounds first, as these have no root.
int CeilSqrt(const Decimal& d) {
    return static_cast<int>(std::ceil(std::sqrt(d.ToFloat())));
}
int FloorSqrt(const Decimal& d) {
    return static_cast<int>(std::sqrt(d.ToFloat()));
}
bool HasFraction(const Decimal& d) {
    return !d.IsWhole();
}

// The loops that scale decimal operands into the answer range end for any range a mode asks
// for; the bound only guards against absurd bounds.
constexpr int MAX_SCALING_STEPS = 200;

}  // namespace

Formula::Formula(const LevelSansu& lv, Decimal min, Decimal max, int decDigits) {
    ChooseTypeAndCreate(lv, min, max, decDigits);
}

Formula::Formula(FormulaType ft, Decimal min, Decimal max, int decDigits) {
    Create(ft, min, max, decDigits);
}

void Formula::ChooseTypeAndCreate(const LevelSansu& lv, const Decimal& min, const Decimal& max,
                                  int decDigits) {
    // A type passes when its own answer range overlaps [min, max]. The smallest answers are 0 or
    // more, so with a negative max no type passes and the draw falls back to all of the level's
    // types.
    auto passes = [&](FormulaType t) { return GetMinAns(t) <= max && GetMaxAns(t) >= min; };
    int count = 0;
    for (FormulaType t : lv.formulaType)
        count += passes(t) ? 1 : 0;
    FormulaType ft = FormulaType::None;
    if (count > 0) {
        // Draws one of the passing types with equal chance without building a list: k counts down
        // on passing types only, because && skips the decrement for the others.
        int k = Random::Range(0, count);
        for (FormulaType t : lv.formulaType) {
            if (passes(t) && k-- == 0) {
                ft = t;
                break;
            }
        }
    } else {
        ft = SceneExtension::RandomElement(lv.formulaType);
    }
    Create(ft, min, max, decDigits);
}

// ---------------------------------------------------------------------------------------------
// One generator per formula type: each draws a, b, c and op for an answer range [min, max] (a
// negative bound stands for the type's own default).

namespace {

// Changes the caller's variable, which in the generators is their own copy of the bound.
void OrDefault(Decimal& bound, int value) {
    if (bound.IsNegative()) bound = value;
}

void Add10(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 2);
    f.a = Random::Range(1, 10);
    // Keeps the sum from min to 10: with min 8 and a 3, b is 5 to 7.
    f.b = R(Formula::Max(1, min - f.a), 11 - f.a);
    f.c = f.a + f.b;
    f.op = Op::Add;
}

void Add20(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 2);
    f.a = Random::Range(2, 10);
    // Without a min both terms are 2 to 9. With min 15 and a 8, b is 7 to 9; when a is so small
    // that no b below 10 would do, R gives its lower bound and the sum is exactly min.
    f.b = R(Formula::Max(2, min - f.a), 10);
    f.c = f.a + f.b;
    f.op = Op::Add;
}

void Sub10(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 1);
    // a starts one above min so that taking away at least 1 still leaves min. With min 3 and a 8,
    // b is 1 to 5 and c 3 to 7.
    f.a = R(min + 1, 11);
    f.b = R(1, f.a - min + 1);
    f.c = f.a - f.b;
    f.op = Op::Sub;
}

void Sub20(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 1);
    // As b is at least 2 here, a has to start two above min.
    f.a = R(min + 2, 20);
    f.b = R(2, f.a - min + 1);
    f.c = f.a - f.b;
    f.op = Op::Sub;
}

// Both factors from one range, so that the product meets [min, max].
void Mul99From(Formula& f, Decimal min, Decimal max, int defaultMin) {
    OrDefault(min, defaultMin);
    OrDefault(max, 99);
    // If both factors are at least the root of min and at most the root of max, so is their
    // product within the bounds. The defaults 2 and 99 give factors 2 to 9; a default min of 4
    // gives the same lower factor 2. hi is exclusive.
    const int lo = CeilSqrt(min), hi = FloorSqrt(max) + 1;
    f.a = Random::Range(lo, hi);
    f.b = Random::Range(lo, hi);
    f.c = f.a * f.b;
    f.op = Op::Mul;
}

void Mul99(Formula& f, Decimal min, Decimal max, int) {
    Mul99From(f, min, max, 2);
}

void Mul99_3(Formula& f, Decimal min, Decimal max, int) {
    Mul99From(f, min, max, 4);
}

void Div99(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 2);
    // Divisor and quotient are drawn and the dividend is their product, so the division leaves no
    // remainder.
    f.b = Random::Range(2, 10);
    f.c = R(min, 10);
    f.a = f.b * f.c;
    f.op = Op::Div;
}

void Add99(Formula& f, Decimal, Decimal max, int) {
    OrDefault(max, 99);
    // a stops early enough to leave room for a b of at least 10. With max 99, a is 10 to 89, and
    // an a of 40 allows b from 10 to 59, so c stays within 99.
    f.a = R(10, Formula::Min(90, max - 10 + 1));
    f.b = R(10, Formula::Min(100, max + 1) - f.a);
    f.c = f.a + f.b;
    f.op = Op::Add;
}

void Sub99(Formula& f, Decimal, Decimal max, int) {
    OrDefault(max, 99);
    f.a = Random::Range(20, 100);
    // The lower bound of b keeps c from exceeding max, the upper one keeps c at 10 or more: with
    // max 30 and a 90, b is 60 to 79 and c 11 to 30.
    f.b = R(Formula::Max(10, f.a - max), f.a - 10);
    f.c = f.a - f.b;
    f.op = Op::Sub;
}

void Mul400(Formula& f, Decimal min, Decimal max, int) {
    OrDefault(min, 100);
    OrDefault(max, 400);
    // One factor starts at m, the other at 2, and v decides which. With the defaults m is 10 and
    // hi is 21, so the products run from 20 to 400. min bounds only the one factor, not the
    // product.
    const int m = std::max(10, CeilSqrt(min)), hi = FloorSqrt(max) + 1;
    const bool v = U() < 0.5f;
    const int minA = v ? 2 : m, minB = v ? m : 2;
    f.a = Random::Range(minA, hi);
    f.b = Random::Range(minB, hi);
    engine::Log::Info("minA=" + std::to_string(minA) + ", minB=" + std::to_string(minB) +
                      ", max=" + std::to_string(hi));
    f.c = f.a * f.b;
    f.op = Op::Mul;
}

void Div400(Formula& f, Decimal min, Decimal, int) {
    OrDefault(min, 11);
    // With the default min both divisor and quotient are 11 to 20, so the dividend is 121 to 400.
    f.b = Random::Range(11, 21);
    f.c = R(min, 21);
    f.a = f.b * f.c;
    f.op = Op::Div;
}

// Two decimal operands of the places decDigits asks for (0: tenths, with a whole sum or
// minuend), in either order: the terms of DecAdd, the subtrahend and difference of DecSub.
void DecimalTerms(Formula& f, int decDigits) {
    // First come whole digits, a with one or two and b with one digit or a multiple of ten; they
    // are then moved behind the point. With decDigits 2, a 47, b 30 and w 0.5 the terms are 0.47
    // and either 3 or 0.3. decDigits 2 still gives tenths when w is below 0.4, and values above 2
    // can lead to thousandths.
    const float u = U();
    const int n = Random::Range(1, 10);
    f.a = u <= 0.7f ? n : n + 10 * Random::Range(1, 10);
    f.b = Random::Range(1, 10);
    if (U() > 0.5f) f.b *= 10;
    const float w = U();
    if (decDigits == 0 || decDigits == 1 || w < 0.4f) {
        f.a *= TENTH;
        f.b *= TENTH;
    } else if (decDigits == 2 || w < 0.8f) {
        f.a *= HUNDREDTH;
        f.b *= U() < 0.3f ? TENTH : HUNDREDTH;
    } else {
        f.a *= THOUSANDTH;
        f.b *= U() < 0.3f ? TENTH : THOUSANDTH;
    }
    if (U() < 0.5f) std::swap(f.a, f.b);
}

void DecAdd(Formula& f, Decimal min, Decimal, int decDigits) {
    DecimalTerms(f, decDigits);
    if (decDigits == 0) {
        // A whole a first gets a fraction, then b is raised until the sum is whole: 0.7 and 0.5
        // make 1.2, so b gains 0.8 and the sum is 2. A sum already whole grows by 1.
        if (f.a.IsWhole()) f.a += Random::Range(1, 10) * TENTH;
        f.b += 1 - ((f.a + f.b) % 1);
    }
    // A negative min needs no default here, since the terms are positive and the test then fails.
    // Half of min goes to each term, which is enough to lift the sum to min or above.
    if (f.a + f.b < min) {
        f.a += min / 2;
        f.b += min / 2;
    }
    f.c = f.a + f.b;
    f.op = Op::Add;
}

void DecSub(Formula& f, Decimal min, Decimal, int decDigits) {
    DecimalTerms(f, decDigits);
    // What was made as a becomes the difference.
    if (decDigits == 0) {
        // The subtrahend keeps a fraction while the difference is made whole: 0.7 and 0.5 become 1
        // and 0.5, and the question is 1.5-0.5=1.
        if (f.b.IsWhole()) f.b += Random::Range(1, 10) * TENTH;
        f.a += 1 - (f.a % 1);
    }
    if (f.a < min) f.a += min;
    f.c = f.a;
    // Needs c in place first, because a changes here from difference to minuend.
    f.a = f.c + f.b;
    f.op = Op::Sub;
}

// A whole and a decimal factor from the range's square roots, moved by powers of ten to the
// places decDigits asks for (whole products when it is 0 or min is above 1), in either order.
void DecimalFactors(Formula& f, const Decimal& min, const Decimal& max, int decDigits) {
    const int lo = CeilSqrt(min) + 1, hi = FloorSqrt(max) + 1;
    f.a = Random::Range(lo, hi);
    f.b = Random::Range(lo, hi) * TENTH;
    // Starting from 7 and 0.6, the whole products are 70×0.6 or 700×0.06, both 42. Otherwise
    // 7×0.6, 0.7×0.6 or 7×0.006 can also come out. decDigits 1 stops at 7×0.6, the branch left
    // empty because nothing has to move. v is drawn once and compared in rising steps, so the
    // order of the tests sets the chances.
    const float v = U();
    const bool wholeWanted = decDigits == 0 || min > 1;
    if (v < 0.2f) {
        f.a *= 10;
    } else if (wholeWanted && U() < 0.5f) {
        f.a *= 10;
    } else if (v < 0.4f || wholeWanted) {
        f.a *= 100;
        f.b *= TENTH;
    } else if (decDigits == 1 || v < 0.6f) {
    } else if (v < 0.8f) {
        f.a *= TENTH;
    } else {
        f.b *= HUNDREDTH;
    }
    if (U() < 0.5f) std::swap(f.a, f.b);
}

void DecMul(Formula& f, Decimal min, Decimal max, int decDigits) {
    OrDefault(min, 2);
    OrDefault(max, 99);
    DecimalFactors(f, min, max, decDigits);
    Decimal& a = f.a;
    Decimal& b = f.b;
    // Grows by 5 and then, only if still needed, by 2, so a full round is a factor of ten and the
    // digits change little. The whole factor is preferred: multiplying the other could remove its
    // fraction. 0.7×0.6 with min 1 becomes 0.7×3.
    for (int i = 0; a * b < min && i < MAX_SCALING_STEPS; ++i) {
        Decimal& x = a.IsWhole() ? a : b;
        x *= 5;
        if (a * b < min) x *= 2;
    }
    // The mirror image: the larger factor shrinks to a fifth, then to half of that if the product
    // is still above max.
    for (int i = 0; a * b > max && i < MAX_SCALING_STEPS; ++i) {
        Decimal& x = a > b ? a : b;
        x *= FIFTH;
        if (a * b > max) x *= HALF;
    }
    f.c = a * b;
    f.op = Op::Mul;
}

void DecDiv(Formula& f, Decimal min, Decimal max, int decDigits) {
    OrDefault(min, 2);
    OrDefault(max, 99);
    DecimalFactors(f, min, max, decDigits);
    // a is the quotient until the end.
    Decimal& a = f.a;
    Decimal& b = f.b;
    // Brings the quotient into the range, then makes sure that quotient or divisor has a fraction.
    // With the default bounds, 0.6 and 70 go to 6 and 70, both whole, so both drop to a tenth and
    // the quotient is raised again; after a second round 6 and 0.7 remain, which gives 4.2÷0.7=6.
    for (int i = 0; i < MAX_SCALING_STEPS; ++i) {
        if (a < min) {
            a *= 2;
            if (a < min) a *= 5;
            // Tests a against min again before max is looked at.
            continue;
        }
        for (int j = 0; a > max && j < MAX_SCALING_STEPS; ++j) {
            a *= FIFTH;
            if (a > max) a *= HALF;
        }
        if (HasFraction(a) || HasFraction(b)) break;
        a *= TENTH;
        b *= TENTH;
    }
    f.c = a;
    f.a = f.c * b;
    f.op = Op::Div;
}

// The generator of each type, indexed by the type; None and Add1000 have none.
using Generator = void (*)(Formula& f, Decimal min, Decimal max, int decDigits);
// The entries must stand in the order of the enum's values. A type with three numbers shares the
// generator of its plain form, except Mul99_3, which has its own.
constexpr Generator GENERATORS[] = {
    nullptr, Add10, Add20, Add20,  Sub10,  Sub20,  Sub20,  Mul99,  Mul99_3, Div99,
    Div99,   Add99, Sub99, Mul400, Div400, DecAdd, DecSub, DecMul, DecDiv,  nullptr,
};
// Catches a missing or extra entry, but not two in the wrong order.
static_assert(std::size(GENERATORS) == static_cast<size_t>(FormulaType::Add1000) + 1, "one per type");

}  // namespace

void Formula::Create(FormulaType ft, Decimal min, Decimal max, int decDigits) {
    using F = FormulaType;
    formulaType = ft;
    const auto i = static_cast<size_t>(ft);
    // A type without a generator leaves the numbers as they were, and Update still builds the
    // texts.
    if (i < std::size(GENERATORS) && GENERATORS[i]) GENERATORS[i](*this, min, max, decDigits);
    if (ft == F::Add20_3 || ft == F::Sub20_3 || ft == F::Mul99_3 || ft == F::Div99_3) {
        aiss = U() < 0.5f;
        // Has to follow the generator, as CreateSub reads op and needs the operand's final value.
        // The operand keeps that value, so c stays right.
        CreateSub(aiss ? a : b, -1);
    }
    Update();
}

void Formula::CreateSub(Decimal x, int rop) {
    if (rop < 0) {
        // Three times in four the sub-expression is of the other kind than op: a product or
        // quotient inside a sum or difference, and the reverse. The rest of the draws take any of
        // the four.
        const float v = U(), w = U();
        if (v < 0.75f)
            rop = static_cast<int>(2 * w) + (op == Op::Add || op == Op::Sub ? 2 : 0);
        else
            rop = static_cast<int>(4 * w);
    }
    switch (rop) {
        case 0:
            sop = Op::Add;
            // From 3 up the first term is at least 2: for 7 it is 2 to 5. For 3 the range is empty
            // and R gives 2, leaving 1.
            sa = x >= 3 ? R(2, x - 1) : R(1, x);
            sb = x - sa;
            break;
        case 1:
            sop = Op::Sub;
            // Difference and quotient start from the second number and work back: 5 with sb 3
            // becomes 8-3 here and 15÷3 in case 3.
            sb = Random::Range(2, 11);
            sa = x + sb;
            break;
        case 2: {
            // The largest proper divisor; x is a whole operand of an integer type here.
            const std::int64_t n = x.IsWhole() ? x.ToInt64() : 0;
            // Counting down makes the first hit the largest divisor: 12 becomes 6×2. A prime such
            // as 7, or a value that is not whole, finds none.
            for (std::int64_t d = n - 1; d >= 2; --d) {
                if (n % d == 0) {
                    sop = Op::Mul;
                    sa = d;
                    sb = x / d;
                    return;
                }
            }
            // Asks for a sum or a difference only, so this call cannot come back to the product
            // case.
            CreateSub(x, Random::Range(0, 2));
            break;
        }
        case 3:
            sop = Op::Div;
            sb = Random::Range(2, 11);
            sa = x * sb;
            break;
        default:  // a draw of exactly 1 can give 4: no sub-expression
            break;
    }
}

std::vector<std::shared_ptr<Formula>> Formula::CreateFormula(int cnt, const LevelSansu& lv, bool hasUniqueAns,
                                                             bool uniqueFormula, Decimal min, Decimal max,
                                                             int decDigits, int maxExpAllLength) {
    std::vector<std::shared_ptr<Formula>> slots;
    if (cnt <= 0) return slots;
    slots.reserve(static_cast<std::size_t>(cnt));
    bool gaveUp = false;
    for (int i = 0; i < cnt; ++i) {
        std::shared_ptr<Formula> f;
        for (int tries = 0;; ++tries) {
            f = std::make_shared<Formula>(lv, min, max, decDigits);
            bool redo = maxExpAllLength >= 1 && Utf16::Length(f->expAll) > maxExpAllLength;
            for (std::size_t j = 0; !redo && j < slots.size(); ++j) {
                const Formula& e = *slots[j];
                // Only the numbers in their places count, not the operation: 3+4 and 4+3 may both
                // stand, while 6-2 and 6÷2 count as repeated.
                if (uniqueFormula && e.a == f->a && e.b == f->b) redo = true;
                if (hasUniqueAns && e.c == f->c) redo = true;
            }
            if (!redo) break;
            // Without this limit, a level with fewer distinct formulas than cnt would loop
            // forever. The first draw is number 0, so a slot sees up to 201 candidates, and the
            // last one is kept even if it repeats.
            if (tries == MAX_REDRAWS) {
                gaveUp = true;
                break;
            }
        }
        slots.push_back(std::move(f));
    }
    if (gaveUp)
        engine::Log::Warning("CreateFormula: level " + std::to_string(lv.index) +
                             " gave too few distinct formulas for " + std::to_string(cnt) +
                             "; kept repeated or long ones");
    return slots;
}

// Together with GetMaxAns this decides in ChooseTypeAndCreate which types suit a range, so
// changing a figure changes which types are drawn, not the numbers a generator makes.
Decimal Formula::GetMinAns(FormulaType l) {
    using F = FormulaType;
    switch (l) {
        case F::Add10:
            return 2;
        case F::Add20:
        case F::Add20_3:
            return 4;
        case F::Sub10:
        case F::Sub20:
        case F::Sub20_3:
            return 1;
        case F::Mul99:
        case F::Mul99_3:
        case F::Div99:
        case F::Div99_3:
            return 2;
        case F::Add99:
            return 20;
        case F::Sub99:
            return 1;
        case F::Mul400:
            return 20;
        case F::Div400:
            return 2;
        case F::DecAdd:
        case F::DecSub:
            return THOUSANDTH;
        case F::DecMul:
        case F::DecDiv:
            return HUNDREDTH;
        default:
            return 0;
    }
}

// Figures for the type as a whole. They do not cap a generator, which goes by the min and max
// handed to it.
Decimal Formula::GetMaxAns(FormulaType l) {
    using F = FormulaType;
    switch (l) {
        case F::Add10:
            return 10;
        case F::Add20:
        case F::Add20_3:
            return 20;
        case F::Sub10:
            return 9;
        case F::Sub20:
        case F::Sub20_3:
            return 19;
        case F::Mul99:
        case F::Mul99_3:
            return 81;
        case F::Div99:
        case F::Div99_3:
            return 9;
        case F::Add99:
            return 99;
        case F::Sub99:
            return 98;
        case F::Mul400:
            return 400;
        case F::Div400:
            return 20;
        case F::DecAdd:
        case F::DecSub:
            return 199;
        case F::DecMul:
        case F::DecDiv:
            return 81;
        default:
            return 0;
    }
}

// Set by hand for each type, not worked out from the two bounds: Sub99 gives 49, while Mul99 gives
// 2 although its answers reach 81.
Decimal Formula::GetMidAns(FormulaType l) {
    using F = FormulaType;
    switch (l) {
        case F::Add10:
            return 4;
        case F::Add20:
        case F::Add20_3:
            return 10;
        case F::Sub10:
            return 3;
        case F::Sub20:
        case F::Sub20_3:
            return 9;
        case F::Mul99:
        case F::Mul99_3:
            return 2;
        case F::Div99:
        case F::Div99_3:
            return 5;
        case F::Add99:
            return 50;
        case F::Sub99:
            return 49;
        case F::Mul400:
            return 225;
        case F::Div400:
            return 15;
        case F::DecAdd:
        case F::DecSub:
            return 50;
        case F::DecMul:
        case F::DecDiv:
            return 10;
        default:
            return 0;
    }
}

// For the divisions this is the dividend, the largest number in the equation: 9×9 is 81 and 20×20
// is 400.
int Formula::GetMaxOperand(FormulaType l) {
    using F = FormulaType;
    switch (l) {
        case F::Add10:
        case F::Add20:
        case F::Add20_3:
            return 9;
        case F::Sub10:
            return 10;
        case F::Sub20:
        case F::Sub20_3:
            return 19;
        case F::Mul99:
        case F::Mul99_3:
            return 9;
        case F::Div99:
        case F::Div99_3:
            return 81;
        case F::Add99:
            return 99;
        case F::Sub99:
            return 98;
        case F::Mul400:
            return 20;
        case F::Div400:
            return 400;
        case F::DecAdd:
        case F::DecSub:
            return 99;
        case F::DecMul:
        case F::DecDiv:
            return 90;
        default:
            return 0;
    }
}
