#pragma once

namespace engine {

// The engine's clocks, in seconds. The frame loop advances them once per frame (BeginFrame).
//   time / deltaTime          scaled game time: grows by deltaTime = unscaledDeltaTime * timeScale
//   unscaledTime / ...Delta   the same without the scale
//   realtimeSinceStartup      wall-clock seconds since start-up; with a frame step set it is the
//                             sum of the (uncapped) steps, so headless runs are deterministic
//   frameCount                frames begun so far (1 during the first frame)
// A frame's delta is the frame step when one is set (headless runs, tests), else the measured
// time since the last frame; either is capped at MAX_DELTA.
class Time {
  public:
    static constexpr float MAX_DELTA = 1.0f / 3.0f;

    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup();
    static int frameCount() { return frameCount_; }

    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);  // negative values are taken as 0

    // The fixed frame step in seconds; 0 (the default) measures real frame times.
    static float frameStep() { return frameStep_; }
    static void SetFrameStep(float seconds);

    // The step of Component::FixedUpdate in scaled seconds (default 0.02).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds);

    // Called by the frame loop at the start of each frame.
    static void BeginFrame();
    // Back to start-up: all clocks 0, scale 1, no frame step (tests).
    static void Reset();

  private:
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double steppedRealtime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float frameStep_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline int frameCount_ = 0;
};

}  // namespace engine
