/*
 * Drops clicks from secondary pointers and on disabled or non-interactable buttons before raising
 * onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (!data.IsPrimary() || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
