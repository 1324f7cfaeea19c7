#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's vortex twist: inside the ellipse `radius` (fractions of the screen) around
// `center` (0..1, y up), points turn by `angle` degrees times (1 - distance / radius)^2.
class Vortex : public ImageEffect {
  public:
    Vector2 radius = {0.4f, 0.4f};
    float angle = 0;
    Vector2 center = {0.5f, 0.5f};

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace engine
