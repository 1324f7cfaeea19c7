#pragma once

#include "engine/core/Input.h"

namespace engine {

// The device back key: Escape on a keyboard, the system back button ("AC Back") on a phone.
class BackKey {
  public:
    // True in the frame it went down.
    static bool WentDown() { return Input::GetKeyDown("Escape") || Input::GetKeyDown("AC Back"); }
};

}  // namespace engine
