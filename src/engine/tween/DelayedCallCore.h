#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

// A delayed call: a tween with nothing to write whose end runs the action.
class DelayedCallCore final : public TweenCore {
  public:
    explicit DelayedCallCore(std::function<void()> action) : action_(std::move(action)) {}

    void OnReachEnd() override {
        if (!action_) return;
        const std::function<void()> action = action_;
        action();
    }

  protected:
    void Apply(float, int) override {}

  private:
    std::function<void()> action_;
};

}  // namespace engine
