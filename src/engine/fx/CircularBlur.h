#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's circular blur: each pixel averages `samples` points turned around `center`
// (0..1, y up) by up to `angle` degrees either way. Angle 0: unchanged.
class CircularBlur : public ImageEffect {
  public:
    float angle = 0;
    Vector2 center = {0.5f, 0.5f};
    int samples = 8;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace engine
