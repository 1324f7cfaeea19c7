/*
 * Turns queued events into per-frame state to poll and into handler calls. Push only appends;
 * Dispatch takes the whole queue, clears the last frame's edges, applies key and pointer events,
 * and only then calls the handlers. A handler that polls therefore sees the state after the full
 * batch, not as of its own event. Text and composition events change no polled state and reach
 * handlers only.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace engine {

namespace {
struct PointerState {
    bool held = false, down = false, up = false;
    Vector2 position;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<std::pair<int, Input::Handler>> handlers;
    int nextHandlerId = 1;
    // The transparent std::less<> lets the getters look up a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> held, down, up;
    std::map<int, PointerState> pointers;
};

// Built on first call, so static initialisers elsewhere may already push events or add handlers.
State& S() {
    static State s;
    return s;
}
}  // namespace

InputEvent InputEvent::Pointer(int id, PointerPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = Kind::Pointer;
    e.pointerId = id;
    e.phase = phase;
    e.position = position;
    return e;
}

InputEvent InputEvent::Key(std::string name, bool down) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = std::move(name);
    e.keyDown = down;
    return e;
}

InputEvent InputEvent::Text(std::string text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(text);
    return e;
}

InputEvent InputEvent::Composition(std::string text, int start, int length) {
    InputEvent e;
    e.kind = Kind::Composition;
    e.text = std::move(text);
    e.compositionStart = start;
    e.compositionLength = length;
    return e;
}

void Input::Push(InputEvent event) {
    S().queue.push_back(std::move(event));
}

int Input::AddHandler(Handler handler) {
    const int id = S().nextHandlerId++;
    S().handlers.emplace_back(id, std::move(handler));
    return id;
}

void Input::RemoveHandler(int id) {
    auto& h = S().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const auto& p) { return p.first == id; }), h.end());
}

void Input::Dispatch() {
    State& s = S();
    // Only the edges are cleared: held keys and pointers last until their release arrives, and
    // pointer entries stay to keep the last position.
    s.down.clear();
    s.up.clear();
    for (auto& [id, p] : s.pointers)
        p.down = p.up = false;

    std::vector<InputEvent> events;
    // Leaves s.queue empty, so what a handler pushes lands there for the next call and cannot
    // disturb the loops over `events`.
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::Key) {
            if (e.keyDown) {
                // insert reports false for a key already held, so auto-repeat presses raise no
                // second Down.
                if (s.held.insert(e.key).second) s.down.insert(e.key);
            } else if (s.held.erase(e.key) > 0) {
                // Reached only if the key was held. A press and release in one batch leave it in
                // both down and up, but not in held.
                s.up.insert(e.key);
            }
        } else if (e.kind == InputEvent::Kind::Pointer) {
            PointerState& p = s.pointers[e.pointerId];
            p.position = e.position;
            if (e.phase == PointerPhase::Down) {
                p.held = p.down = true;
            } else if (e.phase == PointerPhase::Up) {
                // `down` is left alone: a tap with Down and Up in one batch ends with held false
                // and both edges true, so polling still notices it.
                p.held = false;
                p.up = true;
            }
        }
    }
    // Because of the copy, a handler removed during the batch is still called until it ends, and
    // an added one starts with the next.
    const auto handlers = s.handlers;  // a handler may add or remove handlers
    for (const InputEvent& e : events)
        for (const auto& [id, handler] : handlers)
            handler(e);
}

bool Input::GetKey(std::string_view name) {
    return S().held.contains(name);
}
bool Input::GetKeyDown(std::string_view name) {
    return S().down.contains(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return S().up.contains(name);
}

bool Input::GetPointer(int id) {
    // find rather than operator[], so polling an unknown id adds no entry.
    auto it = S().pointers.find(id);
    return it != S().pointers.end() && it->second.held;
}
bool Input::GetPointerDown(int id) {
    auto it = S().pointers.find(id);
    return it != S().pointers.end() && it->second.down;
}
bool Input::GetPointerUp(int id) {
    auto it = S().pointers.find(id);
    return it != S().pointers.end() && it->second.up;
}
Vector2 Input::pointerPosition(int id) {
    auto it = S().pointers.find(id);
    return it != S().pointers.end() ? it->second.position : Vector2{};
}

void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.pointers.clear();
}

}  // namespace engine
