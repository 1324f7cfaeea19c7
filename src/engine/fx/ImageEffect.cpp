/*
 * Writes nothing by default, so the destination stays the copy it came as.
 */
#include "engine/fx/ImageEffect.h"

namespace engine {

void ImageEffect::OnRenderImage(const RenderTexture&, RenderTexture&) {}

}  // namespace engine
