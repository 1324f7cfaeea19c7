/*
 * Moves one tween along its timeline. Goto clamps the position, has Capture read the start values
 * on first leaving the delay, turns the position into a loop and a progress, and hands the eased
 * result to Apply. Goto and GotoEnd both announce completion through Finish.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TweenCore::Span() const {
    if (Endless()) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(LoopCount());
}

float TweenCore::EasedAt(float u, int k) const {
    if (loopType == LoopType::Yoyo && k % 2 == 1) u = 1 - u;
    return Easing::Evaluate(ease, u, easeOvershoot, easePeriod);
}

void TweenCore::Goto(float pos, bool silent) {
    if (TargetGone()) return;
    const float span = Span();
    pos = std::clamp(pos, 0.0f, span);
    if (span - pos < END_SNAP) pos = span;
    const float prev = position;
    position = pos;
    if (pos < delay) {
        // Only a move back into the delay shows the start again.
        if (started && prev >= delay) Apply(EasedAt(0, 0), 0);
        reachedEnd = false;
        return;
    }
    if (!started) {
        started = true;
        Capture();
    }
    // These values stand when the duration is 0 or the position is at the end. With duration 2 and
    // 3 loops, 6 seconds in gives q = 3, which is not below 3, so the tween shows the end of loop
    // 2, not the start of a loop 3.
    int k = LoopCount() - 1;
    float u = 1;
    if (duration > 0) {
        const double q = static_cast<double>(pos - delay) / duration;
        const double whole = std::floor(q);
        if (Endless() || whole < LoopCount()) {
            k = static_cast<int>(std::min(whole, 2.0e9));
            u = static_cast<float>(q - whole);
        }
    }
    Apply(EasedAt(u, k), k);
    if (!Endless() && pos >= span) {
        if (!reachedEnd) Finish(silent);
    } else {
        reachedEnd = false;
    }
}

void TweenCore::Rewind() {
    if (TargetGone()) return;
    if (started) Apply(EasedAt(0, 0), 0);
    position = NOT_STARTED;
    reachedEnd = false;
}

void TweenCore::GotoEnd() {
    if (!Endless()) {
        Goto(Span(), false);
        return;
    }
    if (TargetGone()) return;
    if (!started) {
        started = true;
        Capture();
    }
    // Only endless tweens get here, and Endless needs a duration above 0, so the division has a
    // divisor.
    const float t = std::max(position, delay) - delay;
    const int k = static_cast<int>(std::min(std::floor(static_cast<double>(t) / duration), 2.0e9));
    // Forwards whatever the loop's direction: an endless tween completes at its end value.
    Apply(Easing::Evaluate(ease, 1, easeOvershoot, easePeriod), k);
    Finish(false);
}

void TweenCore::Finish(bool silent) {
    // Set even when silent, so a later Goto at the end does not announce it after all.
    reachedEnd = true;
    if (silent) return;
    OnReachEnd();
    if (!alive || !onComplete) return;
    // A copy: the callback may set a new completion callback on this very tween.
    const std::function<void()> callback = onComplete;
    callback();
}

}  // namespace engine
