/*
 * Hands a press to the base button first, then raises onDown if the pointer is the primary one.
 * Static initialisation registers the type with its field decoders; onClick and onDown share one,
 * which turns decoded bindings into listeners that are invoked on a scene when the event is
 * raised.
 */
#include "frame/ExButton.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/TypeRegistry.h"

void ExButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    if (data.IsPrimary()) onDown.Invoke();
}

namespace {

using Decoder = std::function<bool(ExButton&, const engine::FieldNode&, std::string&)>;

// The member pointer picks the event, so one decoder serves both. A list that fails to decode adds
// no listener.
Decoder Bind(engine::UiEvent<> ExButton::*event) {
    return [event](ExButton& b, const engine::FieldNode& n, std::string& e) {
        std::vector<engine::Binding> list;
        if (!engine::DecodeField(n, list, e)) return false;
        // The scene, not the button: copies of the button share these listeners.
        engine::Scene* scene = b.gameObject() ? b.gameObject()->scene() : nullptr;
        for (engine::Binding& binding : list) {
            engine::BoundArgs::Note(*b.gameObject(), binding);
            (b.*event).AddPersistentListener([scene, binding] {
                // If no scene was found at decoding, the current one is asked for at each raise;
                // with none there either, nothing happens.
                if (engine::Scene* s = scene ? scene : engine::Scene::Current()) binding.Invoke(*s);
            });
        }
        return true;
    };
}

const bool registered = [] {
    engine::TypeRegistry::Register<ExButton>("ExButton")
        .Copyable()
        .Field("interactable", Decoder([](ExButton& b, const engine::FieldNode& n, std::string& e) {
                   bool on = true;
                   if (!engine::DecodeField(n, on, e)) return false;
                   b.SetInteractable(on);
                   return true;
               }))
        .Field("targetGraphic", Decoder([](ExButton& b, const engine::FieldNode& n, std::string& e) {
                   return engine::DecodeField(n, b.targetGraphicName, e);
               }))
        .Field("onClick", Bind(&ExButton::onClick))
        .Field("onDown", Bind(&ExButton::onDown));
    return true;
}();

}  // namespace
