#pragma once

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

// Every tween test starts and ends with no tweens, and steps the engine by hand.
class TweenTest : public testing::Test {
  protected:
    void SetUp() override { engine::Tweens::Clear(); }
    void TearDown() override { engine::Tweens::Clear(); }

    // n updates of dt seconds of game time (real time advances alike).
    static void Step(int n, float dt) {
        for (int i = 0; i < n; ++i)
            engine::Tweens::Update(dt, dt);
    }

    // A float tween through a getter and setter of `value`.
    engine::ValueTween<float> FloatTo(float end, float duration) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0;
};
