/*
 * Keeps the source text, its parsed form and the layout settings, and lays the text out lazily.
 * Changing the text or the tag switch parses again at once; changing a layout setting only marks
 * the layout dirty, and textInfo redoes it when next asked. The preferred sizes are measured from
 * the parsed text and leave the stored layout and its version alone.
 */
#include "engine/ui/Label.h"

#include "engine/core/RectTransform.h"
#include "engine/text/Fonts.h"

namespace engine {

Label::Label() {
    settings.font = Fonts::Default();
    // The settings hold a second copy of the graphic's colour; SetColor and SetStyle write both to
    // keep them equal.
    settings.color = color();
}

void Label::SetText(std::string_view utf8) {
    // Setting the same text again keeps the layout and its version, so InputField can do so on
    // each refresh without causing a rebuild.
    if (utf8 == textValue) return;
    textValue = std::string(utf8);
    Reparse();
}

void Label::SetRichText(bool on) {
    if (on == isRich) return;
    isRich = on;
    Reparse();
}

void Label::Reparse() {
    parsed = RichText::Parse(std::string_view(textValue), isRich);
    Dirty();
}

void Label::SetFont(const FontAsset* font) {
    settings.font = font ? font : Fonts::Default();
    Dirty();
}
void Label::SetFontSize(float size) {
    settings.fontSize = size;
    Dirty();
}
void Label::SetEnableAutoSizing(bool on) {
    settings.autoSize = on;
    Dirty();
}
void Label::SetFontSizeMin(float size) {
    settings.fontSizeMin = size;
    Dirty();
}
void Label::SetFontSizeMax(float size) {
    settings.fontSizeMax = size;
    Dirty();
}
void Label::SetCharacterWidthAdjustment(float percent) {
    // Kept within 0 to 100: a value of 150 is stored as 100.
    settings.characterWidthMaxAdjustment = Clamp(percent, 0, 100);
    Dirty();
}
void Label::SetAlignment(TextAlignment a) {
    settings.alignment = a;
    Dirty();
}
void Label::SetEnableWordWrapping(bool on) {
    settings.wordWrap = on;
    Dirty();
}
void Label::SetOverflowMode(TextOverflow o) {
    settings.overflow = o;
    Dirty();
}
void Label::SetCharacterSpacing(float v) {
    settings.characterSpacing = v;
    Dirty();
}
void Label::SetWordSpacing(float v) {
    settings.wordSpacing = v;
    Dirty();
}
void Label::SetLineSpacing(float v) {
    settings.lineSpacing = v;
    Dirty();
}
void Label::SetParagraphSpacing(float v) {
    settings.paragraphSpacing = v;
    Dirty();
}
void Label::SetMargin(TextMargins m) {
    settings.margin = m;
    Dirty();
}
void Label::SetColor(Color c) {
    Graphic::SetColor(c);
    settings.color = c;
    Dirty();
}
void Label::SetEnableVertexGradient(bool on) {
    settings.enableVertexGradient = on;
    Dirty();
}
void Label::SetColorGradient(const VertexGradient& g) {
    settings.colorGradient = g;
    Dirty();
}

LabelStyle Label::style() const {
    LabelStyle s;
    s.layout = settings;
    // The pointer is copied, not the material, so labels given this style share one material.
    s.material = material();
    s.fontStyle = styleFlags;
    s.fontWeight = weight;
    s.faceColor = face;
    s.outlineColor = outline;
    s.outlineWidth = outlineSize;
    s.raycastTarget = raycastTarget();
    return s;
}

void Label::SetStyle(const LabelStyle& s) {
    settings = s.layout;
    if (!settings.font) settings.font = Fonts::Default();
    // The base version is enough here, since the settings already carry the colour and Dirty
    // follows below.
    Graphic::SetColor(settings.color);
    SetMaterial(s.material);
    styleFlags = s.fontStyle;
    weight = s.fontWeight;
    face = s.faceColor;
    outline = s.outlineColor;
    outlineSize = s.outlineWidth;
    SetRaycastTarget(s.raycastTarget);
    Dirty();
}

void Label::ForceMeshUpdate() {
    const RectTransform* rt = rect();
    // Remembered so that textInfo can notice a box that has changed since this layout.
    laidOutBox = rt ? rt->rect() : Rect();
    TextLayout::Layout(parsed, settings, laidOutBox, info);
    dirty = false;
    ++version;
}

const TextInfo& Label::textInfo() {
    const RectTransform* rt = rect();
    // Resizing the RectTransform does not call Dirty, so the box is compared on each request.
    // References to the returned info see new contents after a later layout.
    if (dirty || (rt && !(rt->rect() == laidOutBox))) ForceMeshUpdate();
    return info;
}

const std::u16string& Label::GetParsedText() {
    // Needs no layout, because the setters parse immediately.
    return parsed.plain;
}

float Label::preferredWidth() {
    return TextLayout::PreferredWidth(parsed, settings);
}

float Label::preferredHeight() {
    const RectTransform* rt = rect();
    // The height is measured for the box's present width, so set the width before asking; without
    // a RectTransform the width passed is 0.
    return TextLayout::PreferredHeight(parsed, settings, rt ? rt->rect().width : 0);
}

}  // namespace engine
