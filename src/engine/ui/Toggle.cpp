/*
 * Holds an on/off value, flips it on an accepted click and keeps the check graphic's enabled state
 * in step.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphicName.empty()) SetGraphic(FindNamed<Graphic>(graphicName));
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    on = value;
    ShowCheck();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    // No early return for an equal value, so the check graphic is refreshed either way.
    on = value;
    ShowCheck();
}

void Toggle::SetGraphic(Graphic* g) {
    check = Ref<Graphic>(g);
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* g = check.get()) g->SetEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!data.IsPrimary() || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

}  // namespace engine
