#pragma once

#include <span>
#include <string_view>
#include <utility>

// The romaji-to-katakana table and the doubled consonants that give a small "ッ".
class RomaTable {
  public:
    static std::span<const std::pair<std::u16string_view, std::u16string_view>> RomaData();
    static std::span<const std::u16string_view> RomaDataXtsu();
};
