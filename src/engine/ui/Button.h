#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button: onClick when a primary pointer that went down on it is released over it, while it
// is interactable. Controls that need the press itself override OnPointerDown (calling the
// base first).
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
