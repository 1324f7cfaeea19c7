#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's blur: the picture softened over about blurSpread x iterations x 8 pixels
// of a 1080-pixel-high screen (scaled with the screen). Spread 0 leaves it unchanged.
class Blur : public ImageEffect {
  public:
    int iterations = 3;
    float blurSpread = 0.6f;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace engine
