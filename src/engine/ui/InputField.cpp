/*
 * Edits a line of text from keyboard events and mirrors it into a label and a placeholder.
 * Committed text and the composition are stored apart and joined only for display, so the limit
 * and the events concern committed text alone. PointerInput holds the focus: activation registers
 * the field there, and DeactivateInputField only clears it, leaving the cleanup to OnFocusLost.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {
// One hook shared by all fields, held in a local static so that it exists from the first call,
// whenever that comes.
InputField::PlatformTextInput& Platform() {
    static InputField::PlatformTextInput hook;
    return hook;
}

Rect ScreenRect(const GameObject& o) {
    const RectTransform* rt = o.rectTransform();
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}
}  // namespace

void InputField::SetPlatformTextInput(PlatformTextInput hook) {
    Platform() = std::move(hook);
}

std::string InputField::Limit(std::string_view utf8) const {
    if (characterLimit <= 0) return std::string(utf8);
    const std::u16string units = Utf::ToU16(utf8);
    if (static_cast<int>(units.size()) <= characterLimit) return std::string(utf8);
    size_t cut = static_cast<size_t>(characterLimit);
    // The unit at the cut is the first one dropped; if it is the second half of a pair, the first
    // half must go too. With limit 3, "ab" plus a two-unit emoji has 4 units, so the cut moves
    // from 3 to 2 and "ab" remains.
    if (Utf::IsLowSurrogate(units[cut])) --cut;  // never half a character
    return Utf::ToU8(std::u16string_view(units).substr(0, cut));
}

void InputField::SetText(std::string_view utf8) {
    const std::string limited = Limit(utf8);
    if (limited == value) return;
    value = limited;
    // Refreshed before the event, so listeners find the label already showing the new text.
    Refresh();
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
    value = Limit(utf8);
    Refresh();
}

void InputField::SetTextComponent(Label* label) {
    textLabel = Ref<Label>(label);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholderGraphic = Ref<Graphic>(g);
    Refresh();
}

void InputField::Refresh() {
    if (Label* l = textLabel.get()) {
        l->SetRichText(false);
        l->SetText(value + composition);
    }
    if (Graphic* p = placeholderGraphic.get()) p->SetEnabled(value.empty() && composition.empty());
}

bool InputField::isFocused() const {
    return PointerInput::keyboardFocus() == this;
}

void InputField::ActivateInputField() {
    // A click on a field that already has the focus stops here and does not start the platform
    // input again.
    if (!isActiveAndEnabled() || !IsInteractable() || isFocused()) return;
    PointerInput::SetKeyboardFocus(this);
    if (Platform()) Platform()(true, ScreenRect(*gameObject()), shouldHideMobileInput);
}

void InputField::DeactivateInputField() {
    if (isFocused()) PointerInput::SetKeyboardFocus(nullptr);  // calls OnFocusLost
}

void InputField::OnFocusLost() {
    // Text still being composed is discarded, so onEndEdit reports committed text only.
    composition.clear();
    Refresh();
    if (Platform()) Platform()(false, Rect(), shouldHideMobileInput);
    onEndEdit.Invoke(value);
}

void InputField::SetComposition(std::string_view utf8) {
    composition = std::string(utf8);
    Refresh();
}

void InputField::OnComposition(std::string_view utf8) {
    if (!isFocused() || !IsInteractable()) return;
    SetComposition(utf8);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!data.IsPrimary()) return;
    ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!isFocused() || !IsInteractable()) return;
    composition.clear();
    SetText(value + std::string(utf8));
    // SetText returns early when the limit leaves the text unchanged, but the cleared composition
    // must still disappear from the label.
    Refresh();
}

void InputField::OnKey(std::string_view key) {
    if (!isFocused() || !IsInteractable()) return;
    if (key == "Backspace") {
        if (!composition.empty()) return;  // the input method edits its own text
        std::u16string units = Utf::ToU16(value);
        if (units.empty()) return;
        size_t n = units.size() - 1;
        // A surrogate pair is removed as a whole, so one Backspace deletes an emoji of two units.
        if (n > 0 && Utf::IsLowSurrogate(units[n]) && Utf::IsHighSurrogate(units[n - 1])) --n;
        units.resize(n);
        SetText(Utf::ToU8(units));
    } else if (key == "Return" || key == "Keypad Enter") {
        // A copy, because a listener may change the field's text while the event is still passing
        // it on.
        const std::string submitted = value;
        onSubmit.Invoke(submitted);
        DeactivateInputField();
    } else if (key == "Escape") {
        DeactivateInputField();
    }
}

void InputField::Awake() {
    Selectable::Awake();
    // An empty name keeps a label that was assigned through SetTextComponent before this ran.
    if (!textComponentName.empty()) textLabel = Ref<Label>(FindNamed<Label>(textComponentName));
    if (!placeholderName.empty()) placeholderGraphic = Ref<Graphic>(FindNamed<Graphic>(placeholderName));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnInteractableChanged() {
    if (!IsInteractable()) DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    // Checked each frame too, so the focus ends even if interactability was lost without a call to
    // OnInteractableChanged.
    if (isFocused() && !IsInteractable()) DeactivateInputField();
}

}  // namespace engine
