#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text field. A click while interactable gives it the keyboard focus and starts the
// platform's text input (with the input method's composition); typed text arrives through the
// core input queue. The text shows in its text label with tags off, so typed "<size=9>" is
// shown as typed and never read as markup; the placeholder shows while the text and the
// composition are empty. Keys while focused: Backspace deletes the last character, Return
// submits (onSubmit, then the focus ends), Escape ends the focus. Whenever the focus ends (those
// keys, a tap elsewhere, DeactivateInputField, the field hidden or made not interactable)
// onEndEdit is raised and the platform's text input stops.
// characterLimit counts 16-bit units (0: no limit); typing past it is cut at a whole character.
// A backend with an input method pushes committed text as Text events and the text being
// composed as Composition events; the focused field shows the composition after its text
// (also never as markup) until the input method commits it or the focus ends.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
  public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    int characterLimit = 0;
    bool shouldHideMobileInput = false;  // the on-screen keyboard hides its own input line

    const std::string& text() const { return value; }
    // Raises onValueChanged when the text changes (after the limit is applied).
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);

    std::string textComponentName;  // scene files: the objects of the text and placeholder
    std::string placeholderName;

    Label* textComponent() const { return textLabel.get(); }
    void SetTextComponent(Label* label);
    Graphic* placeholder() const { return placeholderGraphic.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // The input method's text being composed (not yet part of the text); Composition events set it.
    const std::string& compositionString() const { return composition; }
    void SetComposition(std::string_view utf8);

    // The platform's text input: called with true and the field's screen rectangle when a
    // field takes the focus, with false when it loses it. Unset: nothing happens.
    using PlatformTextInput = std::function<void(bool on, Rect screenRect, bool hideInputLine)>;
    static void SetPlatformTextInput(PlatformTextInput hook);

    void OnPointerClick(PointerEventData& data) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(std::string_view key) override;
    void OnComposition(std::string_view utf8) override;
    void OnFocusLost() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnInteractableChanged() override;

  private:
    std::string Limit(std::string_view utf8) const;
    void Refresh();

    std::string value;
    std::string composition;
    Ref<Label> textLabel;
    Ref<Graphic> placeholderGraphic;
};

}  // namespace engine
