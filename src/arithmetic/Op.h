#pragma once

// The operation of a formula or of its sub-expression.
enum class Op { None = 0, Add = 1, Sub = 2, Mul = 3, Div = 4 };
