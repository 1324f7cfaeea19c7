#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/CopyMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"

namespace engine {

// Base of the controls. It looks pressed while a primary pointer holds it and disabled while
// it is not interactable (its own flag, or a canvas group above with interactable off), by
// setting the tint of its target graphic (default: the graphic on its own object).
// Pointer-down and pointer-up reach it whether or not it is interactable (a control built on
// it may act on them); a disabled component or hidden object gets no events at all.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor = Color::FromBytes(200, 200, 200);
        Color disabledColor = Color::FromBytes(200, 200, 200, 128);
        float colorMultiplier = 1;
    };
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactableValue; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    bool IsPressed() const { return pressedPointers > 0; }

    // Scene files name child objects; resolved when the control wakes (the object itself
    // first, then its descendants, hidden ones included).
    std::string targetGraphicName;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target = Ref<Graphic>(g), targetSet = true; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // A copy's target graphic inside the copied subtree becomes the copy of that graphic.
    void RemapCopy(const CopyMap& map) override;

  protected:
    Selectable() = default;
    // A copy is not pressed, whatever the original is.
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override { UpdateLook(); }
    template <class T>
    T* FindNamed(const std::string& name) const;
    void OnDisable() override;
    void Update() override { UpdateLook(); }
    void UpdateLook();
    // After the own interactable flag changed.
    virtual void OnInteractableChanged() {}

  private:
    bool interactableValue = true;
    int pressedPointers = 0;
    Ref<Graphic> target;
    bool targetSet = false;
};

template <class T>
T* Selectable::FindNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    GameObject* o = gameObject()->Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace engine
