/*
 * Builds a display string from a key, an optional second key, a template and values, then writes
 * it to the plain text or, failing that, the label on the same object. InitText may run before
 * Start, but ruby waits until Start has run; after that each InitText lays it anew.
 */
#include "frame/TextLocalizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/Formatter.h"
#include "frame/SceneExtension.h"
#include "frame/TextKeyField.h"
#include "frame/TextManager.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<TextLocalizer>("TextLocalizer")
        .Field("key", &TextLocalizer::key)
        .Field("additionalKey", &TextLocalizer::additionalKey)
        .Field("values", &TextLocalizer::values)
        .Field("text", &TextLocalizer::text)
        .Field("autoAdjustScaleX", &TextLocalizer::autoAdjustScaleX)
        .Field("setLF", &TextLocalizer::setLF)
        .Field("heading", &TextLocalizer::heading)
        .Field("rubySize", &TextLocalizer::rubySize)
        .Operation("InitText", &TextLocalizer::InitText);
    return true;
}();

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Skips the inserted text, so a replacement that contains the pattern cannot loop forever.
        pos += to.size();
    }
    return s;
}
}  // namespace

void TextLocalizer::SetKey(TextKey k) {
    key = k;
    InitText();
}

void TextLocalizer::Start() {
    started = true;
    LayRuby();
}

void TextLocalizer::InitText() {
    if (!init) {
        // Taken once, because the width fit changes the x scale; a later reading would make an
        // already squeezed scale the new maximum.
        originalScale = transform()->localScale();
        init = true;
    }
    if (key == TextKey::none) return;
    std::string s = TextManager::Get(key);
    std::string a = additionalKey.empty() ? std::string() : TextManager::Get(additionalKey.front());
    if (setLF) {
        s = TextManager::SetLF(s);
        a = TextManager::SetLF(a);
    }
    // The key's text also stands inside sentences, lower-case there; a heading starts capitalised.
    if (heading && !s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    // With the template "$0: $1", "Score" and "Best" give "Score: Best". The second pass also sees
    // text inserted by the first.
    std::string result = text.empty() ? s : ReplaceAll(ReplaceAll(text, "$0", s), "$1", a);
    // With no values or more than three, the string is left unformatted.
    if (!values.empty() && values.size() <= 3) result = Formatter::FormatList(result, values);

    if (engine::Text* plain = GetComponent<engine::Text>()) {
        plain->SetText(result);
        if (autoAdjustScaleX) SceneExtension::SetPreferredWidth(plain, originalScale.x);
    } else if (engine::Label* label = GetComponent<engine::Label>()) {
        label->SetText(result);
        // Our labels lay out on request, so the fit needs no wait for the renderer.
        if (autoAdjustScaleX) SceneExtension::SetPreferredWidth(label, originalScale.x);
    }
    // The new text has no ruby yet, so the mark is cleared to let LayRuby run again.
    rubyAdded = false;
    LayRuby();
}

void TextLocalizer::LayRuby() {
    if (!started || rubyAdded) return;
    engine::Label* label = GetComponent<engine::Label>();
    if (!label) return;
    SceneExtension::AddRuby(label, rubySizeCommon * rubySize);
    rubyAdded = true;
    // The earlier fit measured the text before its ruby was laid, so it is repeated.
    if (autoAdjustScaleX) SceneExtension::SetPreferredWidth(label, originalScale.x);
}
