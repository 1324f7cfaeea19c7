// The user-interface shortcuts of Tweens.
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// On false the shortcuts return an empty handle, on which chained settings do nothing.
bool Valid(const void* target, const char* operation) {
    if (target) return true;
    Log::Warning(std::string("Tweens::") + operation + ": no target; nothing tweened");
    return false;
}
}  // namespace

ValueTween<Color> Tweens::ToColor(Graphic* g, Color end, float duration) {
    if (!Valid(g, "ToColor")) return {};
    // The lambdas hold a bare pointer. Binding the component as target protects them: Update tests
    // the target before it moves the tween, so they are not called after the component is
    // destroyed.
    return To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration)
        .SetTarget(static_cast<const Object*>(g));
}

ValueTween<float> Tweens::Fade(Graphic* g, float endAlpha, float duration) {
    if (!Valid(g, "Fade")) return {};
    return To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(static_cast<const Object*>(g));
}

ValueTween<float> Tweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    if (!Valid(group, "Fade")) return {};
    // The value is stored as it comes, and Lerp is not clamped: fading from 0 to 1, an ease that
    // overshoots to 1.1 writes 1.1.
    return To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration)
        .SetTarget(static_cast<const Object*>(group));
}

}  // namespace engine
