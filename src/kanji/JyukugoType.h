#pragma once

// One of the compound lists of a kanji.
enum class JyukugoType { None = 0, E = 1, D = 2, EH = 3, DH = 4, S = 5 };
