#pragma once

#include <string>

// One ruby group of a parsed text: its base covers the laid-out characters [num1, num2) of the
// body, counted in 16-bit units without rich-text tags; txt is the reading.
struct ruby_data {
    int num1 = 0;
    int num2 = 0;
    std::string txt;

    bool operator==(const ruby_data&) const = default;
};
