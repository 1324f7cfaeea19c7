/*
 * Shows the dialog's message with readings above its kanji: the label is looked up once at set-up,
 * and the base class's FitMes does the line breaking with a ruby-aware writer passed to it.
 */
#include "screens/DiagManRuby.h"

#include "engine/io/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"

namespace {
const bool registered = [] {
    // Bindings name DiagMan for its operations: that finds this one too.
    engine::TypeRegistry::Register<DiagManRuby>("DiagManRuby");
    return true;
}();
}  // namespace

void DiagManRuby::Init() {
    DiagMan::Init();
    txtMesRuby = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtMes");
}

void DiagManRuby::SetMes(const std::string& message) {
    engine::Label* label = txtMesRuby.get();
    // Without the label the message is left out.
    if (!label) return;
    FitMes(label, message, [](engine::Label* l, const std::string& text) {
        SceneExtension::SetTextWithRuby(l, text, Gb::RubySize());
    });
}
