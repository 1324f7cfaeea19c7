#pragma once

#include "engine/core/Component.h"

// Placeholder for the title screen on "TopRoot": each time its root is shown it waits until more
// than two frames have run since start-up (the engine has no start-up splash to wait for) and then
// 4 s, and moves on to the menu. The title picture and its effect come with the real screen.
class TopMan : public engine::Component {
  public:
    static constexpr float WAIT = 4;  // seconds after the splash

  protected:
    void OnEnable() override { startedTime = -1; }
    void Update() override;

  private:
    float startedTime = -1;  // game time when the splash was over; below 0 before
};
