#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/tween/TweenHandle.h"

namespace engine {

// The fluent settings shared by every kind of handle; each returns the handle itself so that
// calls chain: Tweens::To(...).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete(...).
// Defaults: no delay, ease Easing::DEFAULT (sequences: Linear), one loop, absolute end, game
// time (scaled by the time scale), no id, no target, no callbacks. Settings made before the
// first update hold from the start; most also take effect on a running tween.
template <class Self>
class TweenOptions : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    // Seconds before the first loop starts (negative counts as 0).
    Self& SetDelay(float seconds) {
        if (TweenCore* c = Core()) c->delay = TweenCore::NonNegative(seconds);
        return self();
    }
    // The curve, with the overshoot and period that some curves take (see Easing::Evaluate).
    Self& SetEase(Ease ease, float overshoot = Easing::DEFAULT_PARAM, float period = 0) {
        if (TweenCore* c = Core()) {
            c->ease = ease;
            c->easeOvershoot = overshoot;
            c->easePeriod = period;
        }
        return self();
    }
    // How many times the tween plays (-1: endless) and how the loops follow each other. The
    // delay comes once, before the first loop. Inside a sequence an endless count plays once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenCore* c = Core()) {
            c->loops = loops < 0 ? -1 : std::max(loops, 1);
            c->loopType = type;
        }
        return self();
    }
    // The end value is an offset from the value at the start (read when the delay ends).
    Self& SetRelative(bool relative = true) {
        if (TweenCore* c = Core()) c->relative = relative;
        return self();
    }
    // Plays on real (unscaled) time instead of game time.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        if (TweenCore* c = Core()) c->ignoreTimeScale = ignore;
        return self();
    }
    // A name for Tweens::KillById and friends.
    Self& SetId(std::string id) {
        if (TweenCore* c = Core()) c->id = std::move(id);
        return self();
    }
    // Any pointer for Tweens::Kill(target) and friends. Shortcuts set their own target.
    Self& SetTarget(const void* target) {
        if (TweenCore* c = Core()) {
            c->target = target;
            c->targetObject = nullptr;
            c->targetAlive = nullptr;
        }
        return self();
    }
    // A scene object or component as the target: the tween also matches the object it lives
    // on, and dies with it (silently, at the next update after it is destroyed).
    Self& SetTarget(const Object* target) {
        BindTarget(target);
        return self();
    }
    // Runs when the tween reaches its end (once; not on Kill without complete).
    Self& OnComplete(std::function<void()> callback) {
        if (TweenCore* c = Core()) c->onComplete = std::move(callback);
        return self();
    }
    // Runs when the tween dies: after its completion, or when killed. Not when its target is
    // destroyed: then no callback runs, since they may touch the destroyed object.
    Self& OnKill(std::function<void()> callback) {
        if (TweenCore* c = Core()) c->onKill = std::move(callback);
        return self();
    }

  protected:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
