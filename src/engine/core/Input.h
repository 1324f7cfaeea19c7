#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One input event as a backend (or the script runner) reports it.
struct InputEvent {
    enum class Kind { Pointer, Key, Text, Composition };
    Kind kind = Kind::Pointer;
    int pointerId = 0;  // Pointer: 0 the primary pointer (mouse button or first finger)
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;           // Pointer: screen pixels, origin lower-left, y up
    std::string key;            // Key: the key's name, such as "Escape", "Return", "F11", "A"
    bool keyDown = true;        // Key: pressed (true) or released
    std::string text;           // Text: UTF-8 text typed or committed by the input method;
                                // Composition: the whole text being composed ("" when it ends)
    int compositionStart = 0;   // Composition: the input method's cursor, in characters
    int compositionLength = 0;  // Composition: its selection from there, in characters

    static InputEvent Pointer(int id, PointerPhase phase, Vector2 position);
    static InputEvent Key(std::string name, bool down);
    static InputEvent Text(std::string text);
    static InputEvent Composition(std::string text, int start = 0, int length = 0);
};

// The core event queue. Backends push events at any time; the frame loop's input step
// (Dispatch) first updates the polled state below, then hands each event, in order, to the
// handlers in the order they were added. Events pushed during Dispatch wait for the next frame.
class Input {
  public:
    using Handler = std::function<void(const InputEvent&)>;

    static void Push(InputEvent event);
    static int AddHandler(Handler handler);  // returns an id for RemoveHandler
    static void RemoveHandler(int id);
    static void Dispatch();

    // Polled state of the current frame. Down and Up are true only in the frame of the change.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetPointer(int id = 0);
    static bool GetPointerDown(int id = 0);
    static bool GetPointerUp(int id = 0);
    static Vector2 pointerPosition(int id = 0);  // the last known position

    // Empties the queue and the state; handlers stay (tests).
    static void Reset();
};

}  // namespace engine
