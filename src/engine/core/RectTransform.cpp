/*
 * Works out a rectangle's place and size from its anchors, pivot, anchored position and size
 * delta. Nothing is cached: rect() asks for the parent's rectangle, which asks its own parent, so
 * a query climbs the chain of ancestors until a parent is missing or is no RectTransform. The
 * setters turn the wanted result back into the stored fields.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    const auto* rp = dynamic_cast<const RectTransform*>(p);
    return rp ? rp->rect() : Rect{};
}

Vector3 RectTransform::localPosition() const {
    const Rect pr = ParentRect();
    const Vector2 anchorAtPivot = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    const Vector2 ref = Vector2{pr.x, pr.y} + Vector2::Scale(pr.size(), anchorAtPivot);
    const Vector2 p = ref + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector3 now = localPosition();
    anchoredPosition_ += Vector2{p.x - now.x, p.y - now.y};
    localPosition_.z = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// The size delta shrinks by d and the pivot moves by its share of d, which leaves offsetMax in
// place. With pivot 0.5, size delta 100 and position 0, moving from -50 to -40 gives size delta 90
// and position 5, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2{1, 1} - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().size();
    // Takes off what the anchors already give: parent width 200, anchors 0 to 1 and size 150 store
    // -50.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

Rect RectTransform::rect() const {
    const Vector2 size = Vector2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i)
        corners[i] = TransformPoint(corners[i]);
}

}  // namespace engine
