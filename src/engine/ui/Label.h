#pragma once

#include <string>
#include <string_view>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Flags; the renderer draws them, the layout ignores them.
enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };

// Everything of a label's look except its text, its placement and whether it reads tags: what
// copying a label's style copies.
struct LabelStyle {
    TextSettings layout;  // font, size, auto-size, alignment, wrapping, spacings, colours
    std::shared_ptr<Material> material;
    FontStyles fontStyle = FontStyles::Normal;
    int fontWeight = 400;
    Color faceColor = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // 0..1 of the glyph's outline range
    bool raycastTarget = true;
};

// The rich-text label: text with the tags of RichText, laid out in its box without drawing.
// Defaults: font Fonts::Default(), size 36, top-left, wrapping on, overflow, white. The layout
// is made on request (textInfo, preferredWidth...) when the text, the style or the box has
// changed since the last one, and at once by ForceMeshUpdate.
class Label : public Graphic {
  public:
    Label();

    const std::string& text() const { return textValue; }
    void SetText(std::string_view utf8);
    bool richText() const { return isRich; }
    void SetRichText(bool on);  // off: every character is text (typed input)

    const FontAsset* font() const { return settings.font; }
    void SetFont(const FontAsset* font);  // none: the default font
    const std::shared_ptr<Material>& fontSharedMaterial() const { return material(); }
    void SetFontSharedMaterial(std::shared_ptr<Material> m) { SetMaterial(std::move(m)); }

    float fontSize() const { return settings.fontSize; }
    void SetFontSize(float size);
    bool enableAutoSizing() const { return settings.autoSize; }
    void SetEnableAutoSizing(bool on);
    float fontSizeMin() const { return settings.fontSizeMin; }
    void SetFontSizeMin(float size);
    float fontSizeMax() const { return settings.fontSizeMax; }
    void SetFontSizeMax(float size);
    float characterWidthAdjustment() const { return settings.characterWidthMaxAdjustment; }
    void SetCharacterWidthAdjustment(float percent);
    FontStyles fontStyle() const { return styleFlags; }
    void SetFontStyle(FontStyles s) { styleFlags = s; }
    int fontWeight() const { return weight; }
    void SetFontWeight(int w) { weight = w; }

    TextAlignment alignment() const { return settings.alignment; }
    void SetAlignment(TextAlignment a);
    bool enableWordWrapping() const { return settings.wordWrap; }
    void SetEnableWordWrapping(bool on);
    TextOverflow overflowMode() const { return settings.overflow; }
    void SetOverflowMode(TextOverflow o);
    float characterSpacing() const { return settings.characterSpacing; }
    void SetCharacterSpacing(float v);
    float wordSpacing() const { return settings.wordSpacing; }
    void SetWordSpacing(float v);
    float lineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float v);
    float paragraphSpacing() const { return settings.paragraphSpacing; }
    void SetParagraphSpacing(float v);
    const TextMargins& margin() const { return settings.margin; }
    void SetMargin(TextMargins m);

    void SetColor(Color c) override;
    Color faceColor() const { return face; }
    void SetFaceColor(Color c) { face = c; }
    Color outlineColor() const { return outline; }
    void SetOutlineColor(Color c) { outline = c; }
    float outlineWidth() const { return outlineSize; }
    void SetOutlineWidth(float w) { outlineSize = Clamp01(w); }
    bool enableVertexGradient() const { return settings.enableVertexGradient; }
    void SetEnableVertexGradient(bool on);
    const VertexGradient& colorGradient() const { return settings.colorGradient; }
    void SetColorGradient(const VertexGradient& g);

    LabelStyle style() const;
    void SetStyle(const LabelStyle& s);

    // The layout of the current text in the current box: every character of the tag-free
    // text in order, with its corners in the label's local space.
    const TextInfo& textInfo();
    void ForceMeshUpdate();
    // The tag-free text (what the layout lists), in 16-bit units.
    const std::u16string& GetParsedText();
    float preferredWidth();
    float preferredHeight();
    // Grows by one with each new layout, so a renderer knows when to rebuild its quads.
    int geometryVersion() const { return version; }

  private:
    void Dirty() { dirty = true; }
    void Reparse();

    std::string textValue;
    bool isRich = true;
    RichText parsed;
    TextSettings settings;
    FontStyles styleFlags = FontStyles::Normal;
    int weight = 400;
    Color face = Color::White();
    Color outline = Color::Black();
    float outlineSize = 0;
    TextInfo info;
    Rect laidOutBox;
    bool dirty = true;
    int version = 0;
};

}  // namespace engine
