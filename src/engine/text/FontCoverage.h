#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The start-up check of the fonts against the game's texts: every character of the given
// text resources that no face of any font has is logged once ("No font has the character
// U+XXXX ..." with the first resource that holds it). Control characters are not checked.
class FontCoverage {
  public:
    // Returns the characters that were missing, in order of first appearance. A resource that
    // cannot be loaded is logged by the resource loader and passed over.
    static std::u32string CheckResources(const std::vector<std::string>& resourcePaths);
    static std::u32string CheckText(std::string_view utf8, std::string_view where);
    // Whether text can be drawn at all: false (with one error line) when the default font
    // has no face, for then every label of the interface stays blank.
    static bool CheckUsable();
};

}  // namespace engine
