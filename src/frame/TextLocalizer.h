#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/TextKey.h"

// Fills the label on its object (a plain Text or a rich-text Label) from the text table: the
// key's text, an optional second text, a template and up to three format values; refits its
// width and lays out its ruby. It fills itself when created and each time it is shown; ruby is
// laid first at its first frame and after that each time the text is refilled.
class TextLocalizer : public engine::Component {
  public:
    // The common ruby scale of all labels (Gb::RubySize once the game has started).
    static inline float rubySizeCommon = 1;

    TextKey key = TextKey::none;         // none leaves the label's text untouched
    std::vector<TextKey> additionalKey;  // only the first entry is used: the second text
    std::vector<std::string> values;     // 1 to 3 values fill {0} {1} {2}; more: unformatted
    std::string text;                    // a template: "$0" the key's text, "$1" the second
    bool autoAdjustScaleX = false;       // squeeze horizontally to fit the box
    bool setLF = false;                  // a line break between every two characters
    bool heading = false;                // a heading: its first letter upper-case ("On reading")
    float rubySize = 1;                  // the label's own ruby scale
    engine::Vector3 originalScale;       // local scale at the first fill: the squeeze's limit
    bool init = false;                   // originalScale has been taken
    bool started = false;                // the label has had its first frame
    bool rubyAdded = false;              // the ruby of the current text is laid

    TextKey Key() const { return key; }
    // Stores the key and refills the label at once.
    void SetKey(TextKey k);
    // Refills the label in the current language (callers refill labels after a language change).
    void InitText();

  protected:
    void Awake() override { InitText(); }
    void OnEnable() override { InitText(); }
    void Start() override;

  private:
    void LayRuby();
};
