#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text operations of the knowledge base on UTF-8 text, with lengths and positions counted in
// 16-bit units as the data format counts them.
class KanjiText {
  public:
    // Position in 16-bit units of the first occurrence of `part`, or -1.
    static int IndexOf(std::string_view s, std::string_view part);
    // The first 16-bit unit of the text; 0 for an empty or malformed text.
    static char16_t FirstUnit(std::string_view s);
    // The first character (code point) of the text as UTF-8; "" for an empty text.
    static std::string FirstChar(std::string_view s);

    static std::string RemoveAll(std::string_view s, std::string_view part);
    static std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
    static std::vector<std::string> Split(std::string_view s, char separator);
};
