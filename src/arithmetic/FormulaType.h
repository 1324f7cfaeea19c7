#pragma once

// The generator a formula was made by; None marks a parsed or copied formula.
enum class FormulaType {
    None = 0,
    Add10 = 1,
    Add20 = 2,
    Add20_3 = 3,
    Sub10 = 4,
    Sub20 = 5,
    Sub20_3 = 6,
    Mul99 = 7,
    Mul99_3 = 8,
    Div99 = 9,
    Div99_3 = 10,
    Add99 = 11,
    Sub99 = 12,
    Mul400 = 13,
    Div400 = 14,
    DecAdd = 15,
    DecSub = 16,
    DecMul = 17,
    DecDiv = 18,
    Add1000 = 19,
};
