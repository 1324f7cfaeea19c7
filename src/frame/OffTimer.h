#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Hides its object once more than `time` seconds of game time have passed since it was armed,
// then disables itself. A timer that was never armed counts from the start of the run.
class OffTimer : public engine::Component {
  public:
    float time = 0;         // seconds until the object is hidden
    float startedTime = 0;  // game time when armed

    // Gives the object a timer (one per object; a later call re-arms it from now with the new
    // time), shows the object and enables the timer.
    static void Set(engine::GameObject* go, float time);

  protected:
    void Update() override;
};
