#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class Scene;

// Pointer ids: 0 and up are fingers or the left mouse button, each its own pointer; negative
// ids are the other mouse buttons (-1 right, -2 middle). The backend gives every finger its
// own id and either drops the mouse events that a touch emulates or sends them with the
// touch's id: a second "down" of a pointer that is already down is the same contact and is
// ignored, as is an "up" of a pointer that is not down, so one tap never acts twice.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                    // screen pixels, lower-left origin
    Vector2 pressPosition;               // where it went down
    GameObject* pointerPress = nullptr;  // the object that took the press, if any
    // A touch or the left mouse button.
    bool IsPrimary() const { return pointerId >= 0; }
};

// Components that take pointer events implement these. Events go to the active and enabled
// components of the first object, from the hit graphic's object upwards, that has one.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Typed text and keys, for the control that has the keyboard focus (InputField).
class IKeyboardHandler {
  public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(std::string_view key) = 0;  // a key going down
    // The input method's text being composed, whole each time ("" when it ends or commits).
    virtual void OnComposition(std::string_view /*utf8*/) {}
    virtual void OnFocusLost() {}  // another control or none took the focus
};

// The pointer path of the user interface, fed by the core input queue in the frame's input
// step. Down: the topmost hit graphic's object (and its parents) get OnPointerDown; the object
// that took it is remembered per pointer. Up: that object gets OnPointerUp, and OnPointerClick
// when the pointer is released over the same click handler. Hit testing: graphics that are
// active, enabled, raycast targets, under a canvas, not below a canvas group that lets
// touches through and not below a RectMask whose box leaves the point outside; topmost first
// (higher canvas sorting order, then later in tree order).
class PointerInput {
  public:
    // Registers with the core input queue once (every canvas does this when made).
    static void Install();

    // Graphics hit at a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Scene& scene, Vector2 screenPoint);
    static GameObject* RaycastTop(Scene& scene, Vector2 screenPoint);

    // The keyboard focus (InputField); none clears it.
    static void SetKeyboardFocus(Component* handler);
    static Component* keyboardFocus();

    // The centre of an object's box (or its position) in screen pixels.
    static Vector2 ScreenPointOf(const GameObject& object);

    // What the script runner's "press NAME" does (its hook is set by Install): a tap of
    // pointer 0 at the centre of the object, queued for the next input step (down, then up),
    // so it goes through the hit test like a finger. "" when queued, else why not: "hidden",
    // "no button", "covered by \"NAME\"".
    static std::string PressObject(GameObject& target);
    // "type NAME TEXT": a tap on the input field, then the text as typed.
    static std::string TypeInto(GameObject& target, std::string_view text);
    // "expect NAME TEXT": the tag-free text of the object's label or plain text, else of the
    // first one among its shown descendants; none when there is no label.
    static std::optional<std::string> ShownText(GameObject& target);
    // The same by the name of an active object of the current scene; false with the reason.
    static bool Press(std::string_view name, std::string* error = nullptr);
    static bool Type(std::string_view name, std::string_view text, std::string* error = nullptr);

    // Handles one event now (the core queue calls this).
    static void HandleEvent(const InputEvent& event);
    // Forgets pressed pointers and the focus (tests, scene changes).
    static void Reset();
};

}  // namespace engine
