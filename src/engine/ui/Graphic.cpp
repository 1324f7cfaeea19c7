/*
 * Finds a graphic's box and canvas through its object, and hit-tests screen points against that
 * box.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rect() const {
    return gameObject() ? gameObject()->EnsureRectTransform() : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rect();
    if (!rt) return false;
    const Vector3 s = rt->lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    // The screen point is used as a world point, which holds under a fitted root canvas. Taking it
    // into local space lets a rotated box be tested as an upright rectangle.
    const Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    return rt->rect().Contains(Vector2(local.x, local.y));
}

}  // namespace engine
