#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

// A button that also tells when the primary pointer goes down on it (onDown), before the
// click that the base raises on release. onDown is raised whether or not the button is
// interactable; a disabled component gets no pointer events and so raises nothing. Scene
// files bind onDown like onClick; each bound listener can be switched off on its own.
class ExButton : public engine::Button {
  public:
    using ButtonDownEvent = engine::UiEvent<>;

    ButtonDownEvent onDown;

    void OnPointerDown(engine::PointerEventData& data) override;
};
