#pragma once

#include "engine/core/Transform.h"

namespace engine {

// A layout rectangle. Its size and place follow the parent's rectangle (a parent without a
// RectTransform counts as a rectangle of size 0 at its origin):
//   size     = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot at = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//              + anchoredPosition                     (this is localPosition x, y)
// offsetMin / offsetMax are the lower-left / upper-right corners relative to their anchors.
// Everything is computed on request, so a parent's change shows at once; ForceUpdate exists
// for callers that expect to ask for it. Defaults: anchors and pivot (0.5, 0.5), size delta
// (100, 100), anchored position (0, 0).
class RectTransform final : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }  // keeps the anchored position (the rect moves)
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);  // moves the lower-left corner only
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);  // moves the upper-right corner only
    // Sets the size along one axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    // Corners in local and world space: lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    void ForceUpdate() {}

  private:
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
