#pragma once

#include <string_view>

namespace engine {

class Scene;

// The seam for drawing: the frame loop's last step calls the current renderer, if any. The
// headless backend sets none unless pictures are asked for.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
    // A picture (its resource path) that a screen about to show will draw: the renderer may
    // decode it ahead, on a frame with little else to do, rather than on that screen's first
    // frames. Drawing never depends on it.
    virtual void Prefetch(std::string_view picturePath) { (void)picturePath; }

    static Renderer* Current() { return current_; }
    static void SetCurrent(Renderer* renderer) { current_ = renderer; }

  private:
    static inline Renderer* current_ = nullptr;
};

}  // namespace engine
