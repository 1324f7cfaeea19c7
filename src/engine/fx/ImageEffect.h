#pragma once

#include "engine/core/Component.h"

namespace engine {

class RenderTexture;

// A full-screen effect on a camera. After the camera has drawn, the renderer calls
// OnRenderImage of each enabled effect on it with the picture so far (source) and a picture of
// the same size to fill (destination); the destination becomes the next effect's source and
// finally the picture. The destination comes as a copy of the source, so an effect that
// changes only some pixels (or none: the default) writes only those.
class ImageEffect : public Component {
  public:
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination);
};

}  // namespace engine
