// Keyboard play of the menu: the arrow keys (and Tab) move a highlight over the controls on
// screen, Return or Space presses the highlighted one. A touch or click hides the highlight.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Toggle.h"
#include "frame/SceneExtension.h"
#include "screens/MenuMan.h"

namespace {
constexpr float TOP_BAR_Y = 420;  // controls above this line belong to the bar along the top

struct Control {
    engine::GameObject* go;
    engine::Vector2 at;  // centre in the menu root's space
};

// The controls a player sees: shown, interactable, resting inside the reference screen (a
// child that slid out lies far outside it) and not the hidden "Secret" spot.
std::vector<Control> Controls(engine::GameObject* root) {
    std::vector<Control> out;
    std::vector<engine::Selectable*> all;
    for (auto* b : root->GetComponentsInChildren<engine::Button>()) all.push_back(b);
    for (auto* t : root->GetComponentsInChildren<engine::Toggle>()) all.push_back(t);
    for (auto* f : root->GetComponentsInChildren<engine::InputField>()) all.push_back(f);
    for (engine::Selectable* s : all) {
        engine::GameObject* go = s->gameObject();
        if (!s->enabled() || !s->IsInteractable() || go->name() == "Secret") continue;
        const engine::Vector3 p = root->transform()->InverseTransformPoint(go->transform()->position());
        if (std::fabs(p.x) > 900 || std::fabs(p.y) > 520) continue;
        out.push_back({go, {p.x, p.y}});
    }
    // Reading order: rows from the top, then from the left.
    std::sort(out.begin(), out.end(), [](const Control& a, const Control& b) {
        if (std::fabs(a.at.y - b.at.y) > 40) return a.at.y > b.at.y;
        return a.at.x < b.at.x;
    });
    return out;
}

// The nearest control in a direction, favouring those straight ahead; none when there is none.
const Control* Nearest(const std::vector<Control>& list, const Control& from, engine::Vector2 dir) {
    const Control* best = nullptr;
    float bestScore = 0;
    for (const Control& c : list) {
        if (c.go == from.go) continue;
        const float dx = c.at.x - from.at.x, dy = c.at.y - from.at.y;
        const float along = dx * dir.x + dy * dir.y;
        if (along <= 1) continue;
        const float across = std::fabs(dx * dir.y - dy * dir.x);
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = &c, bestScore = score;
    }
    return best;
}
}  // namespace

void MenuMan::UpdateKeys() {
    if (!keyMark) keyMark = SceneExtension::FindChild(this, "imgKeyFocus");
    if (engine::Input::GetPointerDown(0)) keyFocus = nullptr, keyboardMode = false;
    // A focused text field takes the keys itself, a dialog its own buttons.
    if (engine::PointerInput::keyboardFocus() || DialogUp()) {
        if (keyMark) keyMark->SetActive(false);
        return;
    }
    const std::vector<Control> list = Controls(gameObject());
    auto it = std::find_if(list.begin(), list.end(), [this](const Control& c) { return c.go == keyFocus; });
    if (it == list.end()) keyFocus = nullptr;

    using engine::Input;
    const bool back = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
    engine::Vector2 dir{0, 0};
    if (Input::GetKeyDown("Left")) dir = {-1, 0};
    if (Input::GetKeyDown("Right")) dir = {1, 0};
    if (Input::GetKeyDown("Up")) dir = {0, 1};
    if (Input::GetKeyDown("Down")) dir = {0, -1};
    const bool tab = Input::GetKeyDown("Tab");
    const bool moved = dir.x != 0 || dir.y != 0 || tab;
    if (moved) keyboardMode = true;
    // After a panel change the highlight goes to the new panel's first control once it has
    // come in, not to the buttons along the top.
    if (!keyFocus && keyboardMode) {
        for (const Control& c : list)
            if (c.at.y < TOP_BAR_Y) {
                keyFocus = c.go;
                break;
            }
        if (!keyFocus && moved && !list.empty()) keyFocus = list.front().go;
        if (keyFocus && moved) return;  // this key only showed the highlight
    }
    it = std::find_if(list.begin(), list.end(), [this](const Control& c) { return c.go == keyFocus; });
    if (it != list.end() && moved) {
        if (tab) {
            const auto i = static_cast<size_t>(it - list.begin());
            keyFocus = list[(i + (back ? list.size() - 1 : 1)) % list.size()].go;
        } else if (const Control* next = Nearest(list, *it, dir)) {
            keyFocus = next->go;
        }
    } else if (keyFocus && (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") ||
                            Input::GetKeyDown("Space"))) {
        engine::GameObject* target = keyFocus;
        if (auto* b = target->GetComponent<engine::Button>()) {
            b->onClick.Invoke();
        } else if (auto* t = target->GetComponent<engine::Toggle>()) {
            t->SetIsOn(!t->isOn());
        } else if (auto* f = target->GetComponent<engine::InputField>()) {
            f->ActivateInputField();
        }
    }

    if (!keyMark) return;
    keyMark->SetActive(keyFocus != nullptr);
    if (!keyFocus) return;
    // The frame lies over the control at its current size (the buttons pulse).
    auto* mark = dynamic_cast<engine::RectTransform*>(keyMark->transform());
    auto* target = dynamic_cast<engine::RectTransform*>(keyFocus->transform());
    if (!mark || !target) return;
    mark->SetPosition(target->position());
    const engine::Vector3 ts = target->lossyScale();
    const engine::Vector3 ps = keyMark->parent() ? keyMark->parent()->transform()->lossyScale() : engine::Vector3::One();
    const engine::Rect r = target->rect();
    mark->SetSizeDelta({r.width * ts.x / (ps.x != 0 ? ps.x : 1), r.height * ts.y / (ps.y != 0 ? ps.y : 1)});
}
