#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's radial (zoom) blur: each pixel averages `samples` points on the line to
// `center` (0..1, y up), reaching strength x 15% of the way there. Strength 0: unchanged.
class RadialBlur : public ImageEffect {
  public:
    float strength = 0;
    Vector2 center = {0.5f, 0.5f};
    int samples = 8;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace engine
