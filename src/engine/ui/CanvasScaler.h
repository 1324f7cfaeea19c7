#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Scales its canvas with the screen: the scale factor is 2 ^ lerp(log2(screen width /
// reference width), log2(screen height / reference height), matchWidthOrHeight), so 0 keeps
// the reference width on screen and 1 the reference height. Applied when shown and each frame.
class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0..1

    // The factor for a screen size.
    float ScaleFor(Vector2 screen) const;
    void Apply();

  protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    int ExecutionOrder() const override { return -100; }  // before the canvas fits itself
};

}  // namespace engine
