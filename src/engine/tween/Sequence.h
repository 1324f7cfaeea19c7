#pragma once

#include <functional>

#include "engine/tween/TweenOptions.h"

namespace engine {

// A handle to a sequence: tweens, intervals and callbacks on one timeline, played as one tween
// (loops, delay, callbacks, control and target matching apply to the whole). Build it before
// its first update; a tween given to it leaves the update list and is played by the sequence.
// Times are seconds from the start of the sequence (after its own delay). A nested tween's
// delay and loops count as part of its length, as set when it is placed: set its options
// first. Its time-scale setting and pause are unused.
class Sequence : public TweenOptions<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(TweenRef ref) : TweenOptions<Sequence>(ref) {}

    // Places the tween at the current end of the sequence.
    Sequence& Append(const TweenHandle& tween);
    // Places the tween at the start of the tween added last, to play together with it
    // (at 0 when none was added).
    Sequence& Join(const TweenHandle& tween);
    // Places the tween at the given time; the sequence grows to hold it.
    Sequence& Insert(float atTime, const TweenHandle& tween);
    // Adds a pause at the end.
    Sequence& AppendInterval(float seconds);
    // Runs the callback when the play head passes the current end (or the given time) going
    // forwards: once per loop.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

  private:
    Sequence& Place(const TweenHandle& tween, const char* operation, int where, float atTime);
};

}  // namespace engine
