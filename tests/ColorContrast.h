#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace testsupport {

// Relative luminance and contrast ratio as the accessibility guidelines for the web define them.
inline double Luminance(engine::Color c) {
    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}
inline double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace testsupport
