#pragma once

#include "engine/platform/Backend.h"

namespace engine {

// No window, no audio device, no input of its own (the script runner pushes input). Frames
// run back to back at the fixed frame step (Time::SetFrameStep), so every run is repeatable.
class HeadlessBackend final : public Backend {
  public:
    // The default frame step of headless runs.
    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;

    bool Start() override;
    bool PumpEvents(Scene& scene) override;
};

}  // namespace engine
