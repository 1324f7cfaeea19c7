// The platform's screen capture is the renderer's: defined on the floor that draws, so that the
// platform, which the drawing floors stand on, includes no renderer.
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

std::string Platform::CaptureScreen(const std::string& file) {
    return SceneRenderer::CaptureScreen(file);
}

}  // namespace engine
