#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point startUp = Clock::now();
Clock::time_point lastFrame = startUp;
bool measuredBefore = false;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}
}  // namespace

float Time::realtimeSinceStartup() {
    return static_cast<float>(frameStep_ > 0 ? steppedRealtime_ : SecondsSince(startUp));
}

void Time::SetTimeScale(float scale) {
    timeScale_ = std::max(scale, 0.0f);
}

void Time::SetFrameStep(float seconds) {
    frameStep_ = std::max(seconds, 0.0f);
}

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0) {
        Log::Warning("Time: the fixed step must be above 0; kept at " + std::to_string(fixedDeltaTime_));
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::BeginFrame() {
    float delta;
    if (frameStep_ > 0) {
        delta = frameStep_;
        steppedRealtime_ += frameStep_;
    } else {
        const Clock::time_point now = Clock::now();
        delta = measuredBefore ? std::chrono::duration<float>(now - lastFrame).count() : 0.0f;
        lastFrame = now;
        measuredBefore = true;
    }
    unscaledDeltaTime_ = std::min(delta, MAX_DELTA);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = unscaledTime_ = steppedRealtime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameStep_ = 0;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    measuredBefore = false;
}

}  // namespace engine
