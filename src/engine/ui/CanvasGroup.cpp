/*
 * Resolves a group setting for an object by walking from it up through its parents. The three
 * queries share one walk, whose callback returns false to end it early: alpha needs the full
 * product, while the other two stop at the first refusal.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForGroups(const GameObject* o, F&& f) {
    for (; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // Tested after the visit, so a group that ignores its parents still counts itself: 0.5
            // here under 0.5 above gives 0.5, not 0.25.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) blocks = false;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
