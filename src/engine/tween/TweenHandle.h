#pragma once

#include "engine/tween/TweenRunner.h"

namespace engine {

class Object;

// A handle to a tween, sequence or delayed call: cheap to copy, never owning. Every call on a
// handle whose tween is gone (completed, killed, or its target destroyed) does nothing, and
// the queries answer false or 0. A tween placed in a sequence is played by the sequence: its
// own Kill, Complete, Pause and Play do nothing (with a warning); control the sequence.
class TweenHandle {
  public:
    TweenHandle() = default;

    // The tween lives: it has not completed, been killed or lost its target.
    bool IsActive() const { return Core() != nullptr; }
    // It lives and is not paused (a nested tween: its sequence is not paused).
    bool IsPlaying() const;
    // One loop in seconds (of a sequence: its steps), without the delay; 0 when gone.
    float Duration() const;
    // Seconds played on the tween's timeline, delay and earlier loops included.
    float Elapsed() const;

    // Stops the tween where it is; its kill callback runs, its completion callback does not.
    // With complete, it first jumps to its end as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end (an endless loop: the end of its current loop, played forwards) and
    // runs the completion callback once, then the kill callback; the tween is then gone.
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool operator==(const TweenHandle& o) const { return ref_ == o.ref_; }

  protected:
    explicit TweenHandle(TweenRef ref) : ref_(ref) {}
    TweenCore* Core() const { return TweenRunner::Get().Find(ref_); }
    // Makes the scene object or component the target: the tween dies with it.
    void BindTarget(const Object* target);
    TweenRef ref_;

    friend class Sequence;
    friend class Tween;
};

}  // namespace engine
