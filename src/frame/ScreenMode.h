#pragma once

#include <cstdint>

// The screens that the director switches between.
enum class ScreenMode : std::int32_t {
    NONE = 0,
    TOP = 1,
    MENU = 2,
    MAIN = 3,
    RESULT = 4,
    QZ_TITLE = 5,
    DICT = 6,
};
