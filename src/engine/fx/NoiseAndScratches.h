#pragma once

#include "engine/core/Math.h"
#include "engine/fx/ImageEffect.h"

namespace engine {

// The platform's film noise: grain of `grainIntensity` (0..1) and vertical scratches of
// `scratchIntensity` (0..1), new each frame from a fixed seed, so runs repeat; monochrome grain
// by default.
class NoiseAndScratches : public ImageEffect {
  public:
    float grainIntensity = 0.3f;
    float scratchIntensity = 0.3f;
    bool monochrome = true;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

  private:
    unsigned frame = 0;
};

}  // namespace engine
