#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One character of a parsed text with the style that its tags give it. A character outside the
// basic plane takes two entries, one per 16-bit unit, so that entry i is unit i of `plain`;
// the second entry has codepoint 0.
struct RichChar {
    char32_t codepoint = 0;
    char16_t unit = 0;
    int sourceIndex = 0;  // index in the full text, in 16-bit units
    float size = 100;     // a percentage of the label's font size, or points when sizeAbsolute
    bool sizeAbsolute = false;
    bool hasColor = false;  // a <color> tag is open: it replaces the label colour
    Color color;
    float voffset = 0;    // baseline shift, in points (up is positive)
    bool hasPos = false;  // a <pos> tag stands right before this character
    bool posPercent = false;
    float pos = 0;  // pen position from the left margin: percent of the width, or points
};

// Markup of rich-text labels. Tags (names case-insensitive):
//   <size=N> (points)  <size=N%> (of the label's font size)  </size>
//   <color=#RRGGBB> <color=#RRGGBBAA> (also #RGB, #RGBA)     </color>
//   <voffset=N> (points, up)                                   </voffset>
//   <pos=N%> <pos=N> (pen position from the left margin)       </pos>
// Opening tags nest; a closing tag returns to the value before the matching opening tag, and
// one with nothing open is dropped. Tags left open run to the end of the text. Anything else
// between "<" and ">" (an unknown tag, a bad value) stays in the text as it stands. "\n" is a
// line break.
class RichText {
  public:
    std::u16string plain;         // the text without tags: the characters that are laid out
    std::vector<RichChar> chars;  // one entry per unit of `plain`

    // With tags off (plain UI text) every character is text.
    static RichText Parse(std::u16string_view text, bool tags = true);
    static RichText Parse(std::string_view utf8, bool tags = true);
};

}  // namespace engine
