#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

// The tween engine: makes tweens, sequences and delayed calls, controls them by target, id or
// all at once, and advances them once per frame.
//
// Units: seconds, and the value's own units (positions in canvas pixels, angles in degrees).
// Timing: a tween made now first moves on the next update, by that update's delta; a tween of
// 0 s (and a delayed call of 0 s) completes on the next update. Updates advance every tween
// by the frame's game delta, or by its real delta when the tween ignores the time scale;
// with a fixed step everything is deterministic. Callbacks run inside the update, in the order
// the tweens were made.
// Targets: Kill(target), Complete(target), Pause(target), Play(target) and IsTweening(target)
// match a tween whose target is `target` or whose target lives on the scene object `target`;
// a sequence matches when any tween in it does, and the whole sequence is acted on. They act on
// the tweens that exist when called, not on tweens that their callbacks make.
class Tweens {
  public:
    template <class G>
    using ValueOf = std::remove_cvref_t<std::invoke_result_t<G&>>;

    // A tween of any value through a getter and a setter (float, Vector2, Vector3, Color,
    // Quaternion). The start is read from the getter when the delay ends.
    template <class G, class S>
    static ValueTween<ValueOf<G>> To(G getter, S setter, ValueOf<G> end, float duration) {
        using T = ValueOf<G>;
        auto core = std::make_unique<ValueTweener<T, G, S>>(std::move(getter), std::move(setter));
        core->endArg = end;
        return ValueTween<T>(Add(std::move(core), duration));
    }
    // The alpha of a colour through the colour's getter and setter (red, green and blue kept).
    template <class G, class S>
    static ValueTween<float> ToAlpha(G getColor, S setColor, float endAlpha, float duration) {
        return To([getColor]() mutable -> float { return static_cast<Color>(getColor()).a; },
                  [getColor, setColor](float alpha) mutable {
                      Color c = getColor();
                      c.a = alpha;
                      setColor(c);
                  },
                  endAlpha, duration);
    }

    // An empty sequence (see Sequence).
    static Sequence NewSequence();

    // Runs the action once after `seconds` of game time (real time with ignoreTimeScale); 0 s
    // runs it on the next update. Killing the handle cancels it; completing it runs it now.
    static Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = false);

    // Kills (or completes) the matching tweens; each returns how many it ended. See TweenHandle.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target) { return Kill(target, true); }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteAll() { return KillAll(true); }
    // Pauses and resumes the matching tweens; returns how many.
    static int Pause(const void* target);
    static int Play(const void* target);
    // A matching tween lives (and, with onlyPlaying, is not paused).
    static bool IsTweening(const void* target, bool onlyPlaying = false);
    // Live top-level tweens, sequences and delayed calls.
    static int ActiveCount();

    // Advances every tween; the frame loop calls it once per frame in its tween step.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without callbacks (scene teardown, tests).
    static void Clear();

    // Registers a tween made by a shortcut; a negative duration counts as 0.
    static TweenRef Add(std::unique_ptr<TweenCore> core, float duration);
};

}  // namespace engine
