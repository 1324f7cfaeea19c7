#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Transform;

// The tween engine: makes tweens, sequences and delayed calls, controls them by target, id or
// all at once, and advances them once per frame.
//
// Units: seconds, and the value's own units (positions in canvas pixels, angles in degrees).
// Timing: a tween made now first moves on the next update, by that update's delta; a tween of
// 0 s (and a delayed call of 0 s) completes on the next update. Updates advance every tween
// by the frame's game delta, or by its real delta when the tween ignores the time scale;
// with a fixed step everything is deterministic. Callbacks run inside the update, in the order
// the tweens were made. The frame loop runs the update in its tween step (after routines,
// before deferred destroys); the step is hooked in when the first tween is made. Main thread
// only.
// Targets: Kill(target), Complete(target), Pause(target), Play(target) and IsTweening(target)
// match as TweenTarget tells: a scene object or component stands for every tween on that
// object. A sequence matches when any tween in it does, and the whole sequence is acted on.
// They act on the tweens that exist when called, not on tweens that their callbacks make.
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

    // Transform shortcuts. Each tween's target is the transform: it matches the transform and
    // its scene object, and dies with them. A null transform gives an empty handle and a
    // warning. "Local" kinds work in the parent's space, the others in world space; punches
    // and shakes work on local values. Angles are Euler angles in degrees. Like every tween
    // they start with Easing::DEFAULT; SetEase(Ease::Linear) gives evenly spaced swings.

    // Moves to a position; per axis, only that axis is written, so tweens of other axes mix.
    static ValueTween<Vector3> Move(Transform* t, Vector3 end, float duration);
    static ValueTween<float> MoveX(Transform* t, float end, float duration);
    static ValueTween<float> MoveY(Transform* t, float end, float duration);
    static ValueTween<float> MoveZ(Transform* t, float end, float duration);
    static ValueTween<Vector3> LocalMove(Transform* t, Vector3 end, float duration);
    static ValueTween<float> LocalMoveX(Transform* t, float end, float duration);
    static ValueTween<float> LocalMoveY(Transform* t, float end, float duration);
    static ValueTween<float> LocalMoveZ(Transform* t, float end, float duration);
    // Jumps to a position in `count` hops (at least 1) that peak `height` above the straight
    // way on y (see JumpCurve); the ease shapes the whole way. SetRelative: end is an offset.
    static Tween Jump(Transform* t, Vector3 end, float height, int count, float duration);
    static Tween LocalJump(Transform* t, Vector3 end, float height, int count, float duration);
    // Turns to Euler angles (see RotateMode); SetRelative turns by them; From takes angles.
    static ValueTween<Vector3> Rotate(Transform* t, Vector3 end, float duration,
                                      RotateMode mode = RotateMode::Fast);
    static ValueTween<Vector3> LocalRotate(Transform* t, Vector3 end, float duration,
                                           RotateMode mode = RotateMode::Fast);
    // Local scale: a vector, a uniform value, or one axis.
    static ValueTween<Vector3> Scale(Transform* t, Vector3 end, float duration);
    static ValueTween<Vector3> Scale(Transform* t, float end, float duration);
    static ValueTween<float> ScaleX(Transform* t, float end, float duration);
    static ValueTween<float> ScaleY(Transform* t, float end, float duration);
    static ValueTween<float> ScaleZ(Transform* t, float end, float duration);
    // Punches by `amount` and settles back (see PunchCurve: vibrato swings, elasticity 0..1).
    static Tween PunchPosition(Transform* t, Vector3 amount, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform* t, Vector3 amount, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* t, Vector3 amount, float duration, int vibrato = 10,
                            float elasticity = 1);
    // Shakes by random offsets up to `strength` and ends at rest (see ShakeCurve: vibrato
    // jolts per second, randomness in degrees 0..180). A number as strength shakes the
    // position and scale in x and y, the rotation about z (the view axis).
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength = 90, float vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength, float vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1, float vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // User-interface shortcuts: the colour or alpha of an image, plain text or label (any
    // Graphic, through its SetColor), and the alpha of a canvas group. The target is the
    // component; a null one gives an empty handle and a warning.
    static ValueTween<Color> ToColor(Graphic* g, Color end, float duration);
    static ValueTween<float> Fade(Graphic* g, float endAlpha, float duration);
    static ValueTween<float> Fade(CanvasGroup* group, float endAlpha, float duration);

    // An empty sequence (see Sequence).
    static Sequence NewSequence();

    // Runs the action once after `seconds` of game time (real time with ignoreTimeScale); 0 s
    // runs it on the next update. Killing the handle cancels it; completing it runs it now.
    static Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = false);

    // Kills (or completes) the matching tweens; each returns how many it ended. See TweenHandle.
    static int Kill(const TweenTarget& target, bool complete = false);
    static int Complete(const TweenTarget& target) { return Kill(target, true); }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteAll() { return KillAll(true); }
    // Pauses and resumes the matching tweens; returns how many.
    static int Pause(const TweenTarget& target);
    static int Play(const TweenTarget& target);
    // A matching tween lives (and, with onlyPlaying, is not paused).
    static bool IsTweening(const TweenTarget& target, bool onlyPlaying = false);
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
