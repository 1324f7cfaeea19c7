#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/Formula.h"
#include "engine/math/Decimal.h"

using engine::Decimal;

inline Decimal D(std::string_view text) {
    const auto v = Decimal::Parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

// a op b with c computed, as a generator leaves it.
inline Formula Make(std::string_view a, Op op, std::string_view b) {
    Formula f;
    f.a = D(a);
    f.b = D(b);
    f.op = op;
    f.c = f.EvalAB();
    f.Update();
    return f;
}

// A formula whose operand on the aiss side stands for sa sop sb.
inline Formula MakeSub(std::string_view sa, Op sop, std::string_view sb, bool aiss, Op op,
                       std::string_view other) {
    Formula f;
    f.sa = D(sa);
    f.sb = D(sb);
    f.sop = sop;
    f.aiss = aiss;
    f.op = op;
    (aiss ? f.b : f.a) = D(other);
    f.c = f.EvalAB();
    f.Update();
    return f;
}

// Evaluates a disguise such as "-295+300", "4×5-10" or "140×0.05" with the usual precedence
// (× and ÷ before + and -, left to right). A "-" where a number starts is its sign.
inline std::optional<Decimal> EvalExpression(std::string_view text) {
    std::vector<Decimal> terms;  // summands, each with its sign applied
    std::string num;
    Decimal product;
    std::string pendingMul;  // "×" or "÷" waiting for its right operand, "" at a term's start
    int sign = 1;
    bool expectNumber = true;
    auto finishNumber = [&]() -> bool {
        const auto v = Decimal::Parse(num);
        num.clear();
        if (!v) return false;
        if (pendingMul.empty()) {
            product = *v;
        } else if (pendingMul == "×") {
            product = product * *v;
        } else {
            const auto q = Decimal::Divide(product, *v);
            if (!q) return false;
            product = *q;
        }
        expectNumber = false;
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        std::string_view ch = text.substr(i, 1);
        if (text.substr(i, 2) == "×" || text.substr(i, 2) == "÷") ch = text.substr(i, 2);
        i += ch.size();
        if (expectNumber && num.empty() && ch == "-") {
            num = "-";
        } else if (ch == "+" || ch == "-") {
            if (!finishNumber()) return std::nullopt;
            terms.push_back(sign < 0 ? -product : product);
            sign = ch == "-" ? -1 : 1;
            pendingMul.clear();
            expectNumber = true;
        } else if (ch == "×" || ch == "÷") {
            if (!finishNumber()) return std::nullopt;
            pendingMul = std::string(ch);
            expectNumber = true;
        } else {
            num += ch;
        }
    }
    if (!finishNumber()) return std::nullopt;
    terms.push_back(sign < 0 ? -product : product);
    Decimal sum;
    for (const Decimal& t : terms)
        sum = sum + t;
    return sum;
}
