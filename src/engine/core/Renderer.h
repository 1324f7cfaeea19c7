#pragma once

namespace engine {

class Scene;

// The seam for drawing: the frame loop's last step calls the current renderer, if any. The
// headless backend sets none unless pictures are asked for.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;

    static Renderer* Current() { return current_; }
    static void SetCurrent(Renderer* renderer) { current_ = renderer; }

  private:
    static inline Renderer* current_ = nullptr;
};

}  // namespace engine
