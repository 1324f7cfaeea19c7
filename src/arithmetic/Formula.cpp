/*
 * Turns an arithmetic equation into text and back, and decides whether it is true. Reading goes
 * from StripSideBrackets through Scan, which splits the text into numbers and symbols, to
 * ReadLeftSide or ReadEquation, which fill the operands, operations and result. BuildString goes
 * the other way, and Update must run after the numbers change so that the texts follow them.
 * Values are worked out twice where truth matters: in decimals, which may round a quotient, and as
 * fractions, which do not. An unreadable text ends in hasError, which makes IsCollect answer
 * false.
 */
#include "arithmetic/Formula.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/Util.h"

using engine::Decimal;

namespace {

// An exact value p / q, so that a quotient inside an equation is not rounded before the
// comparison (2÷3×6 is exactly 4).
struct Fraction {
    // q starts at 1, so Fraction{a} is the plain decimal a. Results are not reduced, and q can
    // turn negative after a division; a comparison by multiplying with q is not disturbed by
    // either.
    Decimal p, q = Decimal(1);
};

// None means a zero divisor or a product or sum that Decimal could not hold. Dividing multiplies
// by the reciprocal, so nothing is rounded: 2÷3 is kept as p 2, q 3, and times 6 it becomes p 12,
// q 3.
std::optional<Fraction> Combine(const Fraction& x, const Fraction& y, Op o) {
    auto mul = [](const Decimal& m, const Decimal& n) { return Decimal::Multiply(m, n); };
    switch (o) {
        case Op::Add:
        case Op::Sub: {
            const auto l = mul(x.p, y.q), r = mul(y.p, x.q), q = mul(x.q, y.q);
            if (!l || !r || !q) return std::nullopt;
            const auto p = o == Op::Add ? Decimal::Add(*l, *r) : Decimal::Subtract(*l, *r);
            if (!p) return std::nullopt;
            return Fraction{*p, *q};
        }
        case Op::Mul: {
            const auto p = mul(x.p, y.p), q = mul(x.q, y.q);
            if (!p || !q) return std::nullopt;
            return Fraction{*p, *q};
        }
        case Op::Div: {
            if (y.p.IsZero()) return std::nullopt;
            const auto p = mul(x.p, y.q), q = mul(x.q, y.p);
            if (!p || !q) return std::nullopt;
            return Fraction{*p, *q};
        }
        case Op::None:
            break;
    }
    return Fraction{Decimal(), Decimal(1)};
}

// One unit of the given decimal place: Step(2) is 0.01.
Decimal Step(int scale) {
    return Decimal::FromScaled(1, scale);
}

}  // namespace

// The texts are built anew from the numbers, so a changed text or a set hasError in f does not
// reach the copy.
Formula Formula::CopyOf(const Formula& f) {
    Formula g;
    g.a = f.a;
    g.b = f.b;
    g.c = f.c;
    g.op = f.op;
    g.sop = f.sop;
    g.aiss = f.aiss;
    g.sa = f.sa;
    g.sb = f.sb;
    g.Update();
    return g;
}

std::string Formula::NumText(const Decimal& d) {
    return Util::RemoveLastZero(d.ToString());
}

// The units are tried from the largest down and the first that divides c wins: 250 leaves 50 by
// 100 but nothing by 10, so cUnit is 10. A c of 0 is divisible by 100 and gets that. Step(3) stays
// when none fits.
void Formula::Update() {
    static const Decimal UNITS[] = {Decimal(100), Decimal(10), Decimal(1), Step(1), Step(2)};
    cUnit = Step(3);
    for (const Decimal& unit : UNITS) {
        if ((c % unit).IsZero()) {
            cUnit = unit;
            break;
        }
    }
    hasError = false;
    BuildString();
    // Must follow BuildString, which writes expAll but leaves expAllCollect alone; a later
    // BuildString by itself therefore changes the shown text and keeps this one.
    expAllCollect = expAll;
}

// With a sub-expression, the operand it stands for is written as sa sop sb, and the value stored
// in that operand is not shown.
void Formula::BuildString() {
    const bool hasSub = sop != Op::None;
    const std::string left = hasSub && aiss ? StringSub() : NumText(a);
    const std::string right = hasSub && !aiss ? StringSub() : NumText(b);
    exp = left + GetSymbol(op) + right;
    expAns = NumText(c);
    expAll = exp + "=" + expAns;
}

// Brackets appear only where reading without them would change the grouping or the value. On the
// left that is a sum or difference under × or ÷, as in (2+3)×4. On the right also 8-(5-2),
// 2+(5-3), 6×(4÷2) and whatever follows ÷, since operations of equal rank are read from the left.
std::string Formula::StringSub() const {
    const bool mulDiv = op == Op::Mul || op == Op::Div;
    const bool addSub = sop == Op::Add || sop == Op::Sub;
    bool bracket = mulDiv && addSub;
    if (!aiss) {
        bracket = bracket || (op == Op::Add && sop == Op::Sub) || (op == Op::Sub && addSub) ||
                  (op == Op::Mul && sop == Op::Div) || op == Op::Div;
    }
    const std::string inner = NumText(sa) + GetSymbol(sop) + NumText(sb);
    return bracket ? "(" + inner + ")" : inner;
}

std::optional<Decimal> Formula::TryEval(const Decimal& x, const Decimal& y, Op o) {
    switch (o) {
        case Op::Add:
            return x + y;
        case Op::Sub:
            return x - y;
        case Op::Mul:
            return x * y;
        case Op::Div:
            return Decimal::Divide(x, y);
        case Op::None:
            break;
    }
    return Decimal();
}

Decimal Formula::Eval(const Decimal& x, const Decimal& y, Op o) {
    const auto v = TryEval(x, y, o);
    if (v) return *v;
    engine::Log::Warning("Divided by zero!");
    return Decimal();
}

// The sub-expression's value overwrites a or b before op is applied, so the outer operation sees
// the current sa and sb. Because of this store, calling it, or IsCollect, modifies the formula.
std::optional<Decimal> Formula::TryEvalAB() {
    if (sop != Op::None) {
        const auto s = TryEval(sa, sb, sop);
        if (!s) return std::nullopt;
        (aiss ? a : b) = *s;
    }
    return TryEval(a, b, op);
}

Decimal Formula::EvalAB() {
    const auto v = TryEvalAB();
    if (v) return *v;
    engine::Log::Warning("Divided by zero!");
    return Decimal();
}

// Both ways of evaluating run: the rounded value is the fallback for when the fraction no longer
// fits into Decimal. A left side read alone stops at the first line, since its hasError stays set.
bool Formula::IsCollect() {
    if (hasError) return false;
    const auto rounded = TryEvalAB();
    if (!rounded) return false;
    // The operand that stands for the sub-expression, kept exact.
    Fraction left{a}, right{b};
    if (sop != Op::None) {
        const auto s = Combine(Fraction{sa}, Fraction{sb}, sop);
        if (!s) return false;
        (aiss ? left : right) = *s;
    }
    const auto v = Combine(left, right, op);
    if (!v) return *rounded == c;  // only when the exact form outgrows the decimal type
    if (v->q.IsZero()) return false;
    // Multiplying c by q avoids the division that would round. For 2÷3×6=4, p is 12 and q is 3,
    // and 4×3 is 12, so the equation holds.
    const auto cq = Decimal::Multiply(c, v->q);
    if (!cq) return *rounded == c;
    return v->p == *cq;
}

// For 3+4=7 the arrangement 4+3=7 is no alternative, as its result is the same. For 7-3=4 the
// first number decides, so 8-4=4 is one.
bool Formula::IsAltAns(const Decimal& _a, const Decimal&, const Decimal& _c) const {
    if (op == Op::Add || op == Op::Mul) return _c != c;
    return _a != a;
}

// False when f has the same operation and its first operand is either operand here: 3+4 rejects
// 4+5, because b is 4. With a sub-expression, sop must match too and sa or sb must meet f's sa. A
// subject that is not a Formula never clashes.
bool Formula::IsUnique(const Subject& f) const {
    const auto* o = dynamic_cast<const Formula*>(&f);
    if (o == nullptr) return true;
    if (sop == Op::None) return !(o->op == op && (a == o->a || b == o->a));
    return !(o->op == op && o->sop == sop && (a == o->a || b == o->a) && (sa == o->sa || sb == o->sa));
}

bool Formula::SwapAB() {
    if (op != Op::Add && op != Op::Mul) return false;
    std::swap(a, b);
    // aiss has to flip with the swap, or the sub-expression would be written in place of the wrong
    // operand: (2+3)×4 becomes 4×(2+3).
    if (sop != Op::None) aiss = !aiss;
    Update();
    return true;
}

std::string Formula::GetSymbol(Op o) {
    switch (o) {
        case Op::Add:
            return "+";
        case Op::Sub:
            return "-";
        case Op::Mul:
            return "×";
        case Op::Div:
            return "÷";
        case Op::None:
            break;
    }
    return "";
}

// "=" and unknown symbols give None, which the readers below rely on to notice a second "=" where
// an operation should be.
Op Formula::GetOp(std::string_view symbol) {
    if (symbol == "+") return Op::Add;
    if (symbol == "-") return Op::Sub;
    if (symbol == "×") return Op::Mul;
    if (symbol == "÷") return Op::Div;
    return Op::None;
}

TextKey Formula::GetInstruction(Op o) {
    switch (o) {
        case Op::Add:
            return TextKey::op_add;
        case Op::Sub:
            return TextKey::op_sub;
        case Op::Mul:
            return TextKey::op_mul;
        case Op::Div:
            return TextKey::op_div;
        case Op::None:
            break;
    }
    return TextKey::none;
}

// --- Parse ---

Formula::Formula(std::string_view text) {
    Parse(text);
}

namespace {

bool IsSymbol(std::string_view ch) {
    return ch == "+" || ch == "-" || ch == "×" || ch == "÷" || ch == "=";
}

// One UTF-8 character from position i.
std::string_view NextChar(std::string_view text, std::size_t i) {
    // i must be inside the text. The lead byte tells the length: × and ÷ start with 0xC3 and take
    // two bytes.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // A character cut off at the end of the text yields just the bytes that are left.
    return text.substr(i, std::min(n, text.size() - i));
}

// A bracket round a whole side changes nothing, so it is dropped before reading: (2+4×3)=14 is
// as true as 2+4×3=14.
std::string StripSideBrackets(std::string_view text) {
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t eq = text.find('=', from);
        std::string_view side = text.substr(from, eq == std::string_view::npos ? eq : eq - from);
        // Repeats so that ((2+3)) loses both pairs. A side is unwrapped only if its first bracket
        // closes at the very end: in (2+3)×(4+5) it closes at index 4, so both pairs stay. close
        // can use 0 for "not found" because index 0 holds the opening bracket.
        while (side.size() >= 2 && side.front() == '(' && side.back() == ')') {
            int depth = 0;
            std::size_t close = 0;
            for (std::size_t i = 0; i < side.size() && close == 0; ++i) {
                depth += side[i] == '(' ? 1 : side[i] == ')' ? -1 : 0;
                if (depth == 0) close = i;
            }
            if (close != side.size() - 1) break;
            side = side.substr(1, side.size() - 2);
        }
        out += side;
        if (eq == std::string_view::npos) return out;
        out += '=';
        from = eq + 1;
    }
}

// The numbers and symbols of an equation's text, in their order; error for a text no reading
// can take (see Formula::Parse).
struct Tokens {
    // Views into the scanned text, which must outlive the Tokens. Without an error there is one
    // number more than there are symbols, and syms[i] stands between nums[i] and nums[i + 1].
    std::string_view syms[3];
    bool inBracket[3] = {false, false, false};
    Decimal nums[4];
    int symCnt = 0, numCnt = 0;
    bool error = false;

    bool HasEquals() const { return std::find(syms, syms + symCnt, "=") != syms + symCnt; }
};

// Characters gather in cur until a symbol or the end of the text turns them into a number; a
// closing bracket alone does not. "(3+4)×2" gives the numbers 3, 4, 2 and the symbols + (in a
// bracket) and × (outside).
Tokens Scan(std::string_view text) {
    Tokens t;
    bool bracket = false, justClosed = false;
    int opsInBracket = 0;
    std::string cur;
    auto takeNumber = [&] {
        const auto v = Decimal::Parse(cur);
        if (!v || t.numCnt >= 4)
            t.error = true;
        else
            t.nums[t.numCnt++] = *v;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = NextChar(text, i);
        i += ch.size();
        if (ch == "(") {
            if (bracket || !cur.empty() || justClosed) t.error = true;
            bracket = true;
            opsInBracket = 0;
            justClosed = false;
        } else if (ch == ")") {
            if (!bracket || cur.empty()) {
                t.error = true;
            } else {
                if (opsInBracket > 1) t.error = true;
                bracket = false;
                justClosed = true;
            }
        } else if (IsSymbol(ch)) {
            justClosed = false;
            // syms holds three entries, so a fourth symbol has to end the scan. Other errors let
            // it run on, but no further numbers are stored, and the caller must check error before
            // using any.
            if (t.symCnt == 3) {
                t.error = true;
                break;
            }
            if (bracket) {
                if (ch == "=") t.error = true;
                ++opsInBracket;
            }
            t.syms[t.symCnt] = ch;
            t.inBracket[t.symCnt] = bracket;
            ++t.symCnt;
            if (!t.error) takeNumber();
            cur.clear();
        } else {
            if (justClosed) t.error = true;
            cur += ch;
        }
    }
    if (bracket) t.error = true;
    if (!t.error) takeNumber();
    return t;
}

// A zero divisor marks the formula unreadable and yields 0, so the reader can carry on filling in
// fields.
Decimal EvalOrFail(Formula& f, const Decimal& x, const Decimal& y, Op o) {
    const auto v = Formula::TryEval(x, y, o);
    if (!v) f.hasError = true;
    return v.value_or(Decimal());
}

// x s1 y s2 z from the tokens' number `first` on, with the pair that binds first chosen by
// brackets and precedence: it becomes the sub-expression.
void ReadThree(Formula& f, const Tokens& t, int first) {
    // Needs two symbols and three numbers from first on.
    const Decimal &x = t.nums[first], &y = t.nums[first + 1], &z = t.nums[first + 2];
    const std::string_view s1 = t.syms[first], s2 = t.syms[first + 1];
    const bool b1 = t.inBracket[first], b2 = t.inBracket[first + 1];
    const bool addSub1 = s1 == "+" || s1 == "-";
    const bool mulDiv2 = s2 == "×" || s2 == "÷";
    // The right pair binds first when it is bracketed, as in 8-(5-2), or when × or ÷ follows an
    // unbracketed + or -: 2+3×4 gives a 2 and b 12. Otherwise the left pair does, so 12÷3×2 gives
    // a 4 and b 2.
    if (b2 || (mulDiv2 && addSub1 && !b1)) {
        f.op = Formula::GetOp(s1);
        f.a = x;
        f.sop = Formula::GetOp(s2);
        f.sa = y;
        f.sb = z;
        f.aiss = false;
        f.b = EvalOrFail(f, y, z, f.sop);
    } else {
        f.sop = Formula::GetOp(s1);
        f.sa = x;
        f.sb = y;
        f.op = Formula::GetOp(s2);
        f.a = EvalOrFail(f, x, y, f.sop);
        f.b = z;
        f.aiss = true;
    }
    if (f.sop == Op::None) f.hasError = true;
}

// A left side alone ("3+4", "(3+4)×2", as a choice button shows it) is read for its value:
// EvalAB gives it, and it is never taken for a true equation.
void ReadLeftSide(Formula& f, const Tokens& t) {
    if (t.symCnt == 1) {
        f.a = t.nums[0];
        f.b = t.nums[1];
        f.op = Formula::GetOp(t.syms[0]);
    } else {
        ReadThree(f, t, 0);
    }
    // Comes last because the text claims no result: c was not read and must not be compared.
    f.hasError = true;
}

// An equation with its result on either side, or two sides of one operation each.
void ReadEquation(Formula& f, const Tokens& t) {
    const auto& syms = t.syms;
    const auto& nums = t.nums;
    if (t.symCnt == 2 && syms[0] == "=") {
        f.c = nums[0];
        f.a = nums[1];
        f.b = nums[2];
        f.op = Formula::GetOp(syms[1]);
    } else if (t.symCnt == 2) {
        f.a = nums[0];
        f.b = nums[1];
        f.c = nums[2];
        f.op = Formula::GetOp(syms[0]);  // syms[1] is "=": a text without one is a left side
    } else if (t.symCnt == 3 && syms[0] == "=") {
        f.c = nums[0];
        ReadThree(f, t, 1);
    } else if (t.symCnt == 3 && syms[2] == "=") {
        f.c = nums[3];
        ReadThree(f, t, 0);
    } else if (t.symCnt == 3 && syms[1] == "=") {
        // Both sides have one operation. The left one fills a, b and op, the right one is worked
        // out into c: 3+4=2+5 gives c 7.
        f.op = Formula::GetOp(syms[0]);
        f.a = nums[0];
        f.b = nums[1];
        const Op right = Formula::GetOp(syms[2]);
        if (right == Op::None) f.hasError = true;  // 3-3=5=5 is no equation either
        f.c = EvalOrFail(f, nums[2], nums[3], right);
    } else {
        f.hasError = true;
    }
    if (f.op == Op::None) f.hasError = true;
    // Checks b after it was filled in, so a sub-expression worth 0 after ÷ is caught as well:
    // 6÷(3-3)=1.
    if (f.op == Op::Div && f.b.IsZero()) f.hasError = true;
}

}  // namespace

// Brackets must each enclose one operand pair "(x op y)" or one number, open where a number starts,
// close right after a number, not nest, and leave the text balanced (a bracket round a whole
// side aside); a number never continues across a bracket. Anything else is unreadable, so that
// tiles laid as 5+(7-1)2=0 or 5(7-1)=30 are not read as some other equation.
void Formula::Parse(std::string_view whole) {
    // Kept in a local because the tokens point into it until the readers are done.
    const std::string stripped = StripSideBrackets(whole);
    op = Op::None;
    hasError = false;
    const Tokens t = Scan(stripped);
    if (t.error) {
        hasError = true;
        return;
    }
    // A bare number has no symbol and so goes to ReadEquation, which finds no form for it and sets
    // hasError.
    if (!t.HasEquals() && (t.symCnt == 1 || t.symCnt == 2))
        ReadLeftSide(*this, t);
    else
        ReadEquation(*this, t);
}
