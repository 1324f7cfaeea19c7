/*
 * Turns queued input events into calls on UI handlers. A pointer event is hit-tested at its screen
 * point, the hit object is walked upwards to the nearest one with a fitting handler, and a record
 * per pointer id ties the later release to the object that took the press. Text, composition and
 * key events skip the hit test and go to the focused component. Script presses and typing push
 * events into the same queue and so take the same path.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

struct PressState {
    Ref<GameObject> press;
    Vector2 pressPosition;
};

struct State {
    bool installed = false;
    std::map<int, PressState> pressed;
    Ref<Component> focus;
};

State& S() {
    static State s;
    return s;
}

struct Candidate {
    Graphic* graphic;
    int sortingOrder;
    int sequence;
};

// `blocked`: a canvas group lets touches through, or a RectMask above leaves p outside.
void Collect(GameObject& o, int sortingOrder, bool underCanvas, bool blocked, int& seq, Vector2 p,
             std::vector<Candidate>& out) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.GetComponent<Canvas>(); c && c->enabled()) {
        // A nested canvas keeps the order passed down unless it overrides: inside a canvas of
        // order 5, one with sortingOrder 9 still yields 5 without overrideSorting and 9 with it.
        if (!underCanvas || c->overrideSorting) sortingOrder = c->sortingOrder;
        underCanvas = true;
    }
    // blocked is passed by value and never cleared, so it covers this object and its descendants
    // but not its siblings, and an inner group cannot undo it.
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) blocked = true;
    for (RectMask* m : o.GetComponents<RectMask>())
        if (m->enabled() && o.rectTransform() && !m->ScreenRect().Contains(p)) blocked = true;
    for (Graphic* g : o.GetComponents<Graphic>()) {
        // Numbered before the hit test and shared by reference, so numbers rise through the whole
        // scene; a child comes after its parent and wins at equal sorting order.
        ++seq;
        if (underCanvas && !blocked && g->enabled() && g->raycastTarget() && g->Raycast(p))
            out.push_back({g, sortingOrder, seq});
    }
    for (int i = 0; i < o.childCount(); ++i)
        Collect(*o.GetChild(i), sortingOrder, underCanvas, blocked, seq, p, out);
}

// A null or inactive object gives an empty list, so callers need no test of their own. The
// pointers are borrowed from the components.
template <class Handler>
std::vector<Handler*> HandlersOn(GameObject* o) {
    std::vector<Handler*> out;
    if (!o || !o->activeInHierarchy()) return out;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    return out;
}

// The first object at or above o with a handler of the kind.
template <class Handler>
GameObject* HandlerObject(GameObject* o) {
    for (; o; o = o->parent())
        if (!HandlersOn<Handler>(o).empty()) return o;
    return nullptr;
}

void PointerDown(int id, Vector2 p) {
    Scene* scene = Scene::Current();
    if (!scene) return;
    GameObject* hit = PointerInput::RaycastTop(*scene, p);
    PointerEventData data;
    data.pointerId = id;
    data.position = data.pressPosition = p;
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (press) {
        data.pointerPress = press;
        Ref<GameObject> keep(press);
        for (IPointerDownHandler* h : HandlersOn<IPointerDownHandler>(press)) {
            if (!keep) break;
            h->OnPointerDown(data);
        }
    } else {
        // Without a down handler, the click handler's object is remembered instead, so the release
        // can still become a click.
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    // A tap elsewhere takes the keyboard focus away from a field it was not on.
    if (Component* f = S().focus.get(); f && f->gameObject() != press)
        PointerInput::SetKeyboardFocus(nullptr);
    // Stored even with a null press: the id then counts as down until its up arrives.
    S().pressed[id] = {Ref<GameObject>(press), p};
}

void PointerUp(int id, Vector2 p) {
    auto it = S().pressed.find(id);
    if (it == S().pressed.end()) return;
    // Copied and erased before any handler runs, so a handler that calls Reset cannot invalidate
    // the iterator or the data in use.
    const PressState st = it->second;
    S().pressed.erase(it);
    GameObject* press = st.press.get();
    if (!press) return;
    PointerEventData data;
    data.pointerId = id;
    data.position = p;
    data.pressPosition = st.pressPosition;
    data.pointerPress = press;
    Ref<GameObject> keep(press);
    for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(press)) {
        // A handler may destroy the object; the Ref then tests empty and the remaining raw handler
        // pointers must not be used.
        if (!keep) return;
        h->OnPointerUp(data);
    }
    Scene* scene = Scene::Current();
    if (!scene || !keep) return;
    // The hit test runs after the up handlers, which may have changed the scene. A press on one
    // child of a button and a release on another both resolve to the button and click; a release
    // elsewhere resolves to a different object or null and does not.
    if (HandlerObject<IPointerClickHandler>(PointerInput::RaycastTop(*scene, p)) != press) return;
    for (IPointerClickHandler* h : HandlersOn<IPointerClickHandler>(press)) {
        if (!keep) return;
        h->OnPointerClick(data);
    }
}

}  // namespace

std::vector<Graphic*> PointerInput::RaycastAll(Scene& scene, Vector2 p) {
    std::vector<Candidate> found;
    int seq = 0;
    for (int i = 0; i < scene.rootCount(); ++i)
        Collect(*scene.GetRoot(i), 0, false, false, seq, p, found);
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // Hits (order 0, sequence 7), (10, 2) and (10, 5) come out as (10, 5), (10, 2), (0, 7).
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.sequence > b.sequence;
    });
    std::vector<Graphic*> out;
    out.reserve(found.size());
    for (const Candidate& c : found)
        out.push_back(c.graphic);
    return out;
}

GameObject* PointerInput::RaycastTop(Scene& scene, Vector2 p) {
    const auto all = RaycastAll(scene, p);
    return all.empty() ? nullptr : all.front()->gameObject();
}

void PointerInput::Install() {
    if (S().installed) return;
    S().installed = true;
    Input::AddHandler(&PointerInput::HandleEvent);
    if (!ScriptHooks::press) ScriptHooks::press = [](GameObject& target) { return PressObject(target); };
    if (!ScriptHooks::text) ScriptHooks::text = [](GameObject& target) { return ShownText(target); };
    if (!ScriptHooks::type)
        ScriptHooks::type = [](GameObject& target, const std::string& text) {
            return TypeInto(target, text);
        };
}

void PointerInput::HandleEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Pointer:
            if (e.phase == PointerPhase::Down) {
                if (!S().pressed.count(e.pointerId)) PointerDown(e.pointerId, e.position);
            } else if (e.phase == PointerPhase::Up) {
                PointerUp(e.pointerId, e.position);
            }
            break;
        case InputEvent::Kind::Text:
            // dynamic_cast of a null focus, or of a component without IKeyboardHandler, gives null
            // and the text is dropped.
            if (auto* k = dynamic_cast<IKeyboardHandler*>(S().focus.get())) k->OnTextInput(e.text);
            break;
        case InputEvent::Kind::Composition:
            if (auto* k = dynamic_cast<IKeyboardHandler*>(S().focus.get())) k->OnComposition(e.text);
            break;
        case InputEvent::Kind::Key:
            if (!e.keyDown) break;
            if (auto* k = dynamic_cast<IKeyboardHandler*>(S().focus.get())) k->OnKey(e.key);
            break;
    }
}

void PointerInput::SetKeyboardFocus(Component* handler) {
    Component* old = S().focus.get();
    if (old == handler) return;
    // Replaced before the old handler is told, so OnFocusLost already sees the new focus.
    S().focus = Ref<Component>(handler);
    if (auto* k = dynamic_cast<IKeyboardHandler*>(old)) k->OnFocusLost();
}

Component* PointerInput::keyboardFocus() {
    return S().focus.get();
}

void PointerInput::Reset() {
    // The focused handler gets no OnFocusLost, and a later up of a forgotten pointer is ignored.
    S().pressed.clear();
    S().focus.Reset();
}

Vector2 PointerInput::ScreenPointOf(const GameObject& object) {
    if (const RectTransform* rt = object.rectTransform()) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Midpoint of two opposite corners: (100, 50) and (300, 90) give (200, 70). It stays the
        // centre when the box is turned.
        return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    }
    const Vector3 p = object.transform()->position();
    return Vector2(p.x, p.y);
}

namespace {
GameObject* FindForScript(std::string_view name, std::string* error) {
    Scene* scene = Scene::Current();
    GameObject* o = scene ? scene->FindActive(name) : nullptr;
    if (!o && error) *error = "no active object named \"" + std::string(name) + "\"";
    return o;
}

// Why a tap at the object's centre would not reach it, or "".
std::string Reachable(GameObject& target, GameObject*& handler, Vector2& point) {
    if (!target.activeInHierarchy()) return "hidden";
    handler = HandlerObject<IPointerDownHandler>(&target);
    if (!handler) handler = HandlerObject<IPointerClickHandler>(&target);
    if (!handler) return "no button";
    point = PointerInput::ScreenPointOf(target);
    Scene* scene = target.scene();
    GameObject* hit = scene ? PointerInput::RaycastTop(*scene, point) : nullptr;
    if (!hit) return "nothing to touch at its centre";
    GameObject* hitHandler = HandlerObject<IPointerDownHandler>(hit);
    if (!hitHandler) hitHandler = HandlerObject<IPointerClickHandler>(hit);
    // Handlers are compared, not objects: a label hit inside a button still leads to the button.
    // The name reported is that of the hit object.
    if (hitHandler != handler) return "covered by \"" + hit->name() + "\"";
    return "";
}

void QueueTap(Vector2 p) {
    // Down must come first, as an up without a recorded down is ignored.
    Input::Push(InputEvent::Pointer(0, PointerPhase::Down, p));
    Input::Push(InputEvent::Pointer(0, PointerPhase::Up, p));
}
}  // namespace

std::string PointerInput::PressObject(GameObject& target) {
    GameObject* handler = nullptr;
    Vector2 p;
    std::string why = Reachable(target, handler, p);
    if (why.empty()) QueueTap(p);
    return why;
}

std::string PointerInput::TypeInto(GameObject& target, std::string_view text) {
    if (HandlersOn<IKeyboardHandler>(&target).empty()) return "no input field";
    GameObject* handler = nullptr;
    Vector2 p;
    std::string why = Reachable(target, handler, p);
    if (!why.empty()) return why;
    QueueTap(p);
    // Queued behind the tap, so the field can take the focus on its press before the text is
    // delivered; text ahead of it would go to the previous focus.
    Input::Push(InputEvent::Text(std::string(text)));
    return "";
}

std::optional<std::string> PointerInput::ShownText(GameObject& target) {
    if (Label* l = target.GetComponent<Label>()) return Utf::ToU8(l->GetParsedText());
    if (Text* t = target.GetComponent<Text>()) return t->text();
    for (int i = 0; i < target.childCount(); ++i) {
        GameObject* child = target.GetChild(i);
        if (!child->activeInHierarchy()) continue;
        // Tests whether a text was found, so an empty one ends the search too.
        if (auto text = ShownText(*child)) return text;
    }
    return std::nullopt;
}

bool PointerInput::Press(std::string_view name, std::string* error) {
    GameObject* o = FindForScript(name, error);
    if (!o) return false;
    const std::string why = PressObject(*o);
    if (!why.empty() && error) *error = why;
    return why.empty();
}

bool PointerInput::Type(std::string_view name, std::string_view text, std::string* error) {
    GameObject* o = FindForScript(name, error);
    if (!o) return false;
    const std::string why = TypeInto(*o, text);
    if (!why.empty() && error) *error = why;
    return why.empty();
}

}  // namespace engine
