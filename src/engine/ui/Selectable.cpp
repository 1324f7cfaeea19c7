/*
 * Counts the primary pointers that hold a control and turns that count and the interactable state
 * into a tint. Changes made here refresh the tint at once, and the regular Update picks up a
 * canvas group that changed above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// pressedPointers is left out, so it starts at its default 0.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      transition(other.transition),
      colors(other.colors),
      targetGraphicName(other.targetGraphicName),
      interactableValue(other.interactableValue),
      target(other.target),
      targetSet(other.targetSet) {}

void Selectable::RemapCopy(const CopyMap& map) {
    // Without an explicit target the copy looks up its own graphic, so nothing needs mapping.
    if (targetSet) target = Ref<Graphic>(map.Map(target.get()));
}

void Selectable::SetInteractable(bool on) {
    if (on == interactableValue) return;
    interactableValue = on;
    UpdateLook();
    OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactableValue && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphicName.empty()) SetTargetGraphic(FindNamed<Graphic>(targetGraphicName));
}

Graphic* Selectable::targetGraphic() const {
    // A target set to null means none; only an unset one falls back to the object's own graphic.
    if (targetSet) return target.get();
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!data.IsPrimary()) return;
    ++pressedPointers;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // An up can arrive after OnDisable has zeroed the count, which must not go below 0.
    if (!data.IsPrimary() || pressedPointers == 0) return;
    --pressedPointers;
    UpdateLook();
}

void Selectable::OnDisable() {
    pressedPointers = 0;
    UpdateLook();
}

void Selectable::UpdateLook() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors.normalColor;
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (IsPressed())
        c = colors.pressedColor;
    g->SetTint(c * colors.colorMultiplier);
}

}  // namespace engine
