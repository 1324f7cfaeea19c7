#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's fisheye: the picture bulges around the middle by strengthX and strengthY
// (0: unchanged, about 1.5 at most).
class Fisheye : public ImageEffect {
  public:
    float strengthX = 0.05f;
    float strengthY = 0.05f;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace engine
