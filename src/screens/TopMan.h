#pragma once

#include "engine/core/Component.h"

// Placeholder for the title screen on "TopRoot": each time its root is shown it waits until the
// start-up splash has finished and more than two frames have run, then 4 s, and moves on to the
// menu. The title picture and its effect come with the real screen.
class TopMan : public engine::Component {
  public:
    static constexpr float WAIT = 4;  // seconds after the splash

  protected:
    void OnEnable() override { startedTime = -1; }
    void Update() override;

  private:
    float startedTime = -1;  // game time when the splash was over; below 0 before
};
