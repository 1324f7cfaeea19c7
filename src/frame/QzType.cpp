/*
 * Turns a quiz type into its name by position, so NAMES must follow the order of the enumeration.
 */
#include "frame/QzType.h"

#include <array>

std::string_view QzTypeName(QzType type) {
    static constexpr std::array<std::string_view, 13> NAMES = {
        "Saiten", "Mienai", "Narabe",  "Kioku",  "Sagashi",      "Syunpatsu", "Jikan",
        "Count",  "Tantei", "Jyukugo", "Anaume", "GetChallenge", "None"};
    const auto i = static_cast<std::int32_t>(type);
    // Numbers such as -1 or 13 give "".
    return i >= 0 && i < static_cast<std::int32_t>(NAMES.size()) ? NAMES[static_cast<size_t>(i)] : "";
}
