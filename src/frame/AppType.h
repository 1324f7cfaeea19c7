#pragma once

#include <cstdint>

// The edition of the build; it selects the quiz list, the level list and the question maker.
enum class AppType : std::int32_t {
    Sansu = 0,
    Sugaku = 1,
    Kanji = 2,
    Kanji2 = 3,
    Kanji3 = 4,
};
