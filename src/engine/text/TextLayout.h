#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"

namespace engine {

// Vertical placement, in rows of three (left, centre, right): the box's top, middle, bottom;
// Capline: the box's middle lies halfway between the first line's baseline and its cap line
// (the height of a capital H), so one line of capitals or kanji sits centred whatever hangs
// below it; Midline: the box's middle is the middle of the drawn characters' ink.
enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    CaplineLeft, Capline, CaplineRight,
    MidlineLeft, Midline, MidlineRight,
};

// Overflow: lines that do not fit spill out of the box. Truncate: a line whose bottom falls
// below the box, and every line after it, is hidden.
enum class TextOverflow { Overflow, Truncate };

struct TextMargins {
    float left = 0, top = 0, right = 0, bottom = 0;  // inwards from the box's edges, in points
    bool operator==(const TextMargins&) const = default;
};

// Colours of a character's four corners, multiplied with its vertex colour.
struct VertexGradient {
    Color topLeft = Color::White(), topRight = Color::White();
    Color bottomLeft = Color::White(), bottomRight = Color::White();
    bool operator==(const VertexGradient&) const = default;
};

// Everything that shapes a laid-out text except the text itself and the box.
// Spacings are in hundredths of an em of the character's own size (1200: 12 em), added after
// each character (word spacing after spaces, line spacing between lines, paragraph spacing
// after a "\n").
struct TextSettings {
    const FontAsset* font = nullptr;  // none: no glyphs, every character empty
    float fontSize = 36;              // points = canvas units per em
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float characterWidthMaxAdjustment = 0;  // percent, 0..100: how far auto-size may squeeze
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 0;
    float paragraphSpacing = 0;
    TextMargins margin;
    Color color = Color::White();
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
};

// One laid-out character; corners are in the box's local space (y up), vertex colours in the
// order bottom-left, top-left, top-right, bottom-right. A visible character's corners are its
// glyph's ink box; an invisible one (space, line break, second half of a surrogate pair)
// spans its advance from the descender to the ascender.
struct TextCharacter {
    char16_t character = 0;  // the unit of the tag-free text
    char32_t codepoint = 0;  // 0 for the second half of a surrogate pair
    int index = 0;           // in the tag-free text
    int sourceIndex = 0;     // in the full text
    bool isVisible = false;
    Vector2 bottomLeft, topLeft, topRight, bottomRight;
    Color vertexColors[4];
    int lineNumber = 0;
    float pointSize = 0;
    float baseLine = 0;              // y of the baseline, voffset included
    Vector2 origin;                  // the pen on the baseline: where the glyph's own origin goes
    float widthScale = 1;            // 1 minus the auto-size width reduction
    const FontFace* face = nullptr;  // draws the glyph; none without fonts
};

struct TextLine {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    float ascender = 0, descender = 0;  // absolute y
    float baseline = 0;
    float width = 0;    // from the first pen position to the last glyph's advance
    float offsetX = 0;  // x of the pen at the line's start
};

struct TextInfo {
    std::u16string text;  // the tag-free text; characters[i] lays out text[i]
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    float fontSize = 0;        // the size used (auto-size's choice)
    float widthReduction = 0;  // 0..1, auto-size's squeeze
    float renderedWidth = 0;   // widest line
    float renderedHeight = 0;  // top of the first line to the bottom of the last
    bool overflowsWidth = false;
    bool overflowsHeight = false;
    int characterCount() const { return static_cast<int>(characters.size()); }
};

// Lays out a parsed text in a box without drawing it. Auto-size: the largest font size in
// [min, max] at which the text fits the box once characters are squeezed by at most the
// maximum width reduction; at that size, the least squeeze (in steps of 1%) that fits. Sizes
// given in points by <size=N> scale with the chosen size relative to the maximum. When
// nothing fits, the minimum size with the full squeeze.
class TextLayout {
  public:
    static void Layout(const RichText& text, const TextSettings& settings, const Rect& box, TextInfo& out);

    // The width the text needs on one line per "\n" (no wrapping), margins included, at the
    // label's size (auto-size: its maximum). 0 for a text with no characters.
    static float PreferredWidth(const RichText& text, const TextSettings& settings);
    // The height the text needs when wrapped in the given width, margins included.
    static float PreferredHeight(const RichText& text, const TextSettings& settings, float width);
};

}  // namespace engine
