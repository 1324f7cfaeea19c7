/*
 * Plays at random on a live scene: every fifth Step it presses a control, types into a field or
 * sends a key. Presses and typing go through ScriptHooks, keys through the Input queue. The picks
 * come from one seeded generator, so the number and order of draws decide whether a run repeats.
 */
#include "app/Monkey.h"

#include <array>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {
// Keeps the order of FindObjectsOfType, on which the random index depends.
template <class T>
std::vector<GameObject*> Shown(Scene& scene) {
    std::vector<GameObject*> out;
    for (T* c : scene.FindObjectsOfType<T>())
        if (c->enabled() && c->gameObject()->activeInHierarchy()) out.push_back(c->gameObject());
    return out;
}
}  // namespace

Monkey::Monkey(std::uint32_t seed) : rng(seed) {
    Log::Info("monkey seed " + std::to_string(seed));
}

void Monkey::Step(Scene& scene) {
    if (++frame % 5 != 0) return;
    // Out of 100 rolls, 0 to 84 press, 85 to 91 type and 92 to 99 send a key. A press or typing
    // that finds no taker falls back to a key, so each turn does something.
    const int roll = static_cast<int>(rng() % 100);
    bool acted = false;
    if (roll < 85)
        acted = PressSomething(scene);
    else if (roll < 92)
        acted = TypeSomething(scene);
    if (!acted) Key(scene);
    ++actionCount;
}

bool Monkey::PressSomething(Scene& scene) {
    if (!ScriptHooks::press) return false;
    const std::vector<GameObject*> targets = Shown<Selectable>(scene);
    // A covered or hidden control refuses the press; try a few others before giving up.
    for (int attempt = 0; attempt < 4 && !targets.empty(); ++attempt) {
        GameObject* o = targets[rng() % targets.size()];
        // An empty answer means the press was accepted; otherwise it holds the reason.
        if (ScriptHooks::press(*o).empty()) {
            Log::Info("monkey: press " + o->HierarchyPath());
            return true;
        }
    }
    return false;
}

bool Monkey::TypeSomething(Scene& scene) {
    static constexpr std::array<const char*, 6> TEXTS = {"yama", "やま", "ｎｎ", "<b>", "[a:b]", "x"};
    if (!ScriptHooks::type) return false;
    const std::vector<GameObject*> fields = Shown<InputField>(scene);
    if (fields.empty()) return false;
    GameObject* o = fields[rng() % fields.size()];
    const std::string text = TEXTS[rng() % TEXTS.size()];
    if (!ScriptHooks::type(*o, text).empty()) return false;
    Log::Info("monkey: type " + o->HierarchyPath() + " " + text);
    return true;
}

void Monkey::Key(Scene& scene) {
    static constexpr std::array<const char*, 5> KEYS = {"Return", "Space", "Up", "Down", "Escape"};
    const GameObject* menu = scene.Find("MenuRoot");
    std::string key = KEYS[rng() % KEYS.size()];
    // Swapped after the draw, so the generator advances equally on each screen.
    if (key == "Escape" && menu && menu->activeInHierarchy()) key = "Return";
    Log::Info("monkey: key " + key);
    Input::Push(InputEvent::Key(key, true));
    Input::Push(InputEvent::Key(key, false));
}
