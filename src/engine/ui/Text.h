#pragma once

#include <string>
#include <string_view>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Plain UI text: no tags, every character shows as it stands. Defaults: the default font,
// size 14, top-left, wrapping on.
class Text : public Graphic {
  public:
    Text();

    const std::string& text() const { return textValue; }
    void SetText(std::string_view utf8);
    const FontAsset* font() const { return settings.font; }
    void SetFont(const FontAsset* font);  // none: the default font
    float fontSize() const { return settings.fontSize; }
    void SetFontSize(float size);
    TextAlignment alignment() const { return settings.alignment; }
    void SetAlignment(TextAlignment a);
    bool wrap() const { return settings.wordWrap; }
    void SetWrap(bool on);
    void SetColor(Color c) override;

    const TextInfo& textInfo();
    float preferredWidth();
    int geometryVersion() const { return version; }

  private:
    std::string textValue;
    RichText parsed;
    TextSettings settings;
    TextInfo info;
    Rect laidOutBox;
    bool dirty = true;
    int version = 0;
};

}  // namespace engine
