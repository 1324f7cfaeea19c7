#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/text/Material.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas (Image, Text, Label). Its box is its object's
// RectTransform (given to the object on first use). What the renderer multiplies together for
// a vertex: the graphic's own colours, `tint` (a control's pressed or disabled look) and the
// alpha of the canvas groups above (CanvasGroup::GroupAlpha).
class Graphic : public Component {
  public:
    Color color() const { return colorValue; }
    virtual void SetColor(Color c) { colorValue = c; }
    float alpha() const { return colorValue.a; }
    void SetAlpha(float a) { SetColor(Color(colorValue.r, colorValue.g, colorValue.b, a)); }

    // Whether the pointer hit test sees this graphic (default true); with false, touches pass
    // through to what lies below.
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool on) { raycastTargetValue = on; }

    Color tint() const { return tintValue; }
    void SetTint(Color c) { tintValue = c; }

    // Shared between graphics; none: the renderer's default.
    const std::shared_ptr<Material>& material() const { return materialValue; }
    virtual void SetMaterial(std::shared_ptr<Material> m) { materialValue = std::move(m); }

    // The object's RectTransform, made when it has a plain Transform.
    RectTransform* rect() const;
    // The nearest canvas at or above the object, or none.
    Canvas* canvas() const;

    // Whether a point in screen pixels (lower-left origin, y up) falls inside the box, through
    // the object's full transform (rotation and scale included). A box scaled to nothing is
    // never hit.
    virtual bool Raycast(Vector2 screenPoint) const;

  private:
    Color colorValue = Color::White();
    Color tintValue = Color::White();
    bool raycastTargetValue = true;
    std::shared_ptr<Material> materialValue;
};

}  // namespace engine
