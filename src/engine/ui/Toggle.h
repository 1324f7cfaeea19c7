#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. A click while interactable flips it. Every change of the value, from a
// click or from code, raises onValueChanged with the new value; setting the value it already
// has raises nothing. The check-mark graphic is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    std::string graphicName;  // scene files: the check mark's object

    Graphic* graphic() const { return check.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void Awake() override;

  private:
    void ShowCheck();
    bool on = true;
    Ref<Graphic> check;
};

}  // namespace engine
