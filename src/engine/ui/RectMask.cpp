/*
 * Turns mask boxes into axis-aligned screen rectangles and intersects them up the parent chain.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectMask::ScreenRect() const {
    const GameObject* o = gameObject();
    const RectTransform* rt = o ? o->rectTransform() : nullptr;
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // All four corners count, as a turned box can have any of them outermost: a 100 by 100 box at
    // 45 degrees gives about 141 by 141.
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectMask::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    // Spans 0 to 10 and 20 to 30 give 10 - 20, clamped to width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool RectMask::ClipOf(const GameObject* object, Rect& clip) {
    bool any = false;
    for (const GameObject* o = object; o; o = o->parent()) {
        for (const RectMask* m : o->GetComponents<RectMask>()) {
            if (!m->enabled() || !o->rectTransform()) continue;
            const Rect r = m->ScreenRect();
            // The first mask overwrites clip, so its incoming value never matters; without a mask
            // it stays untouched.
            clip = any ? Intersect(clip, r) : r;
            any = true;
        }
    }
    return any;
}

}  // namespace engine
