/*
 * Keeps the text and its settings and lays them out lazily: setters only mark the layout dirty,
 * and textInfo redoes it when asked.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/text/Fonts.h"

namespace engine {

Text::Text() {
    settings.font = Fonts::Default();
    settings.fontSize = 14;
    settings.color = color();
}

void Text::SetText(std::string_view utf8) {
    if (utf8 == textValue) return;
    textValue = std::string(utf8);
    parsed = RichText::Parse(std::string_view(textValue), false);
    dirty = true;
}
void Text::SetFont(const FontAsset* font) {
    settings.font = font ? font : Fonts::Default();
    dirty = true;
}
void Text::SetFontSize(float size) {
    settings.fontSize = size;
    dirty = true;
}
void Text::SetAlignment(TextAlignment a) {
    settings.alignment = a;
    dirty = true;
}
void Text::SetWrap(bool on) {
    settings.wordWrap = on;
    dirty = true;
}
void Text::SetColor(Color c) {
    // The colour is held twice, in the Graphic and in the layout settings, and both must agree.
    Graphic::SetColor(c);
    settings.color = c;
    dirty = true;
}

const TextInfo& Text::textInfo() {
    const RectTransform* rt = rect();
    const Rect box = rt ? rt->rect() : Rect();
    // A resized box also forces a layout; version goes up with each one, so a caller can tell that
    // the geometry changed.
    if (dirty || !(box == laidOutBox)) {
        laidOutBox = box;
        TextLayout::Layout(parsed, settings, box, info);
        dirty = false;
        ++version;
    }
    return info;
}

float Text::preferredWidth() {
    return TextLayout::PreferredWidth(parsed, settings);
}

}  // namespace engine
