// The Transform shortcuts of Tweens.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/CurveTweener.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Tested before anything is built, since the getters and setters use the pointer without a test of
// their own. On null the caller returns an empty handle, and the warning names the operation, as
// in "Tweens::MoveX: no transform; nothing tweened".
bool Valid(const Transform* t, const char* operation) {
    if (t) return true;
    Log::Warning(std::string("Tweens::") + operation + ": no transform; nothing tweened");
    return false;
}

// Builds a tween from a getter and a setter, whose lambda types become part of the core's type.
// Settings of the core, such as endArg, must go in before Add, which takes over the pointer;
// afterwards only the handle is left to work with. The transform is set as the target, so that the
// tween can be matched by it.
template <class T, class G, class S>
ValueTween<T> Make(Transform* t, G getter, S setter, T end, float duration) {
    auto core = std::make_unique<ValueTweener<T, G, S>>(std::move(getter), std::move(setter));
    core->endArg = end;
    ValueTween<T> tween(Tweens::Add(std::move(core), duration));
    tween.SetTarget(static_cast<const Object*>(t));
    return tween;
}

// Like Make, but the motion comes from a curve moved into the core and there is no end value to
// set, so the result is a plain Tween.
template <class Curve, class G, class S>
Tween MakeCurve(Transform* t, Curve curve, G getter, S setter, float duration) {
    auto core =
        std::make_unique<CurveTweener<Curve, G, S>>(std::move(curve), std::move(getter), std::move(setter));
    Tween tween(Tweens::Add(std::move(core), duration));
    tween.SetTarget(static_cast<const Object*>(t));
    return tween;
}

// Per-axis access to a Vector3 property.
template <int AXIS>
float& Axis(Vector3& v) {
    // The reference points into v, so the caller must keep the vector in a local variable while it
    // uses the result. An AXIS other than 0 or 1 means z.
    if constexpr (AXIS == 0)
        return v.x;
    else if constexpr (AXIS == 1)
        return v.y;
    else
        return v.z;
}

// Each write reads the whole vector again and replaces one coordinate, so tweens on different axes
// of one transform can run together: at (1, 2, 3), a y tween writing 5 gives (1, 5, 3). The choice
// between local and world space is made once, when the tween is built.
template <int AXIS>
ValueTween<float> MoveAxis(Transform* t, float end, float duration, bool local) {
    if (local) {
        return Make(
            t,
            [t] {
                Vector3 p = t->localPosition();
                // The lambda's deduced return type is float, not a reference, so the value is
                // copied before p goes away.
                return Axis<AXIS>(p);
            },
            [t](float v) {
                Vector3 p = t->localPosition();
                Axis<AXIS>(p) = v;
                t->SetLocalPosition(p);
            },
            end, duration);
    }
    return Make(
        t,
        [t] {
            Vector3 p = t->position();
            return Axis<AXIS>(p);
        },
        [t](float v) {
            Vector3 p = t->position();
            Axis<AXIS>(p) = v;
            t->SetPosition(p);
        },
        end, duration);
}

template <int AXIS>
ValueTween<float> ScaleAxis(Transform* t, float end, float duration) {
    return Make(
        t,
        [t] {
            Vector3 s = t->localScale();
            return Axis<AXIS>(s);
        },
        [t](float v) {
            Vector3 s = t->localScale();
            Axis<AXIS>(s) = v;
            t->SetLocalScale(s);
        },
        end, duration);
}

template <class G, class S>
ValueTween<Vector3> MakeRotation(Transform* t, G getter, S setter, Vector3 end, float duration,
                                 RotateMode mode) {
    auto core = std::make_unique<ValueTweener<Vector3, G, S>>(std::move(getter), std::move(setter));
    core->endArg = end;
    // This flag has to be on the core before Add takes it, which is why rotations do not go
    // through Make. It is true for Fast only.
    core->shortestAngles = mode == RotateMode::Fast;
    ValueTween<Vector3> tween(Tweens::Add(std::move(core), duration));
    tween.SetTarget(static_cast<const Object*>(t));
    return tween;
}

// Only stores the settings: the random offsets are drawn in ShakeCurve::Begin, and until then
// Offset gives zero.
ShakeCurve MakeShake(Vector3 strength, float vibrato, float randomness, bool fadeOut) {
    ShakeCurve c;
    c.strength = strength;
    c.vibrato = vibrato;
    c.randomness = randomness;
    c.fadeOut = fadeOut;
    return c;
}

// This getter and the helpers below capture the raw pointer and own nothing, so they may run only
// while the transform exists.
auto LocalPositionGetter(Transform* t) {
    return [t] { return t->localPosition(); };
}
auto LocalPositionSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
auto LocalEulerGetter(Transform* t) {
    return [t] { return t->localEulerAngles(); };
}
auto LocalEulerSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}
auto LocalScaleGetter(Transform* t) {
    return [t] { return t->localScale(); };
}
auto LocalScaleSetter(Transform* t) {
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

}  // namespace

ValueTween<Vector3> Tweens::Move(Transform* t, Vector3 end, float duration) {
    if (!Valid(t, "Move")) return {};
    return Make(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

ValueTween<float> Tweens::MoveX(Transform* t, float end, float duration) {
    // Both arms of the conditional need one type, so the empty handle is spelled out here, where a
    // plain return could use {}.
    return Valid(t, "MoveX") ? MoveAxis<0>(t, end, duration, false) : ValueTween<float>();
}
ValueTween<float> Tweens::MoveY(Transform* t, float end, float duration) {
    return Valid(t, "MoveY") ? MoveAxis<1>(t, end, duration, false) : ValueTween<float>();
}
ValueTween<float> Tweens::MoveZ(Transform* t, float end, float duration) {
    return Valid(t, "MoveZ") ? MoveAxis<2>(t, end, duration, false) : ValueTween<float>();
}

ValueTween<Vector3> Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!Valid(t, "LocalMove")) return {};
    return Make(t, LocalPositionGetter(t), LocalPositionSetter(t), end, duration);
}

ValueTween<float> Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return Valid(t, "LocalMoveX") ? MoveAxis<0>(t, end, duration, true) : ValueTween<float>();
}
ValueTween<float> Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return Valid(t, "LocalMoveY") ? MoveAxis<1>(t, end, duration, true) : ValueTween<float>();
}
ValueTween<float> Tweens::LocalMoveZ(Transform* t, float end, float duration) {
    return Valid(t, "LocalMoveZ") ? MoveAxis<2>(t, end, duration, true) : ValueTween<float>();
}

// The braces fill JumpCurve in the order end, height, count, so the order of its fields matters
// here.
Tween Tweens::Jump(Transform* t, Vector3 end, float height, int count, float duration) {
    if (!Valid(t, "Jump")) return {};
    return MakeCurve(
        t, JumpCurve{end, height, count}, [t] { return t->position(); },
        [t](Vector3 v) { t->SetPosition(v); }, duration);
}

Tween Tweens::LocalJump(Transform* t, Vector3 end, float height, int count, float duration) {
    if (!Valid(t, "LocalJump")) return {};
    return MakeCurve(t, JumpCurve{end, height, count}, LocalPositionGetter(t), LocalPositionSetter(t),
                     duration);
}

ValueTween<Vector3> Tweens::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!Valid(t, "Rotate")) return {};
    return MakeRotation(
        t, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, end, duration, mode);
}

ValueTween<Vector3> Tweens::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!Valid(t, "LocalRotate")) return {};
    return MakeRotation(t, LocalEulerGetter(t), LocalEulerSetter(t), end, duration, mode);
}

ValueTween<Vector3> Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!Valid(t, "Scale")) return {};
    return Make(t, LocalScaleGetter(t), LocalScaleSetter(t), end, duration);
}

ValueTween<Vector3> Tweens::Scale(Transform* t, float end, float duration) {
    // A null transform is caught in the Vector3 overload, so the warning is logged once. An end of
    // 2 becomes (2, 2, 2).
    return Scale(t, Vector3{end, end, end}, duration);
}

ValueTween<float> Tweens::ScaleX(Transform* t, float end, float duration) {
    return Valid(t, "ScaleX") ? ScaleAxis<0>(t, end, duration) : ValueTween<float>();
}
ValueTween<float> Tweens::ScaleY(Transform* t, float end, float duration) {
    return Valid(t, "ScaleY") ? ScaleAxis<1>(t, end, duration) : ValueTween<float>();
}
ValueTween<float> Tweens::ScaleZ(Transform* t, float end, float duration) {
    return Valid(t, "ScaleZ") ? ScaleAxis<2>(t, end, duration) : ValueTween<float>();
}

// Works on the local position, so the punch plays on top of a parent's movement. The setter writes
// all three coordinates, so when another tween drives the same position, the one that writes last
// wins.
Tween Tweens::PunchPosition(Transform* t, Vector3 amount, float duration, int vibrato, float elasticity) {
    if (!Valid(t, "PunchPosition")) return {};
    return MakeCurve(t, PunchCurve{amount, vibrato, elasticity}, LocalPositionGetter(t),
                     LocalPositionSetter(t), duration);
}

Tween Tweens::PunchRotation(Transform* t, Vector3 amount, float duration, int vibrato, float elasticity) {
    if (!Valid(t, "PunchRotation")) return {};
    return MakeCurve(t, PunchCurve{amount, vibrato, elasticity}, LocalEulerGetter(t), LocalEulerSetter(t),
                     duration);
}

Tween Tweens::PunchScale(Transform* t, Vector3 amount, float duration, int vibrato, float elasticity) {
    if (!Valid(t, "PunchScale")) return {};
    return MakeCurve(t, PunchCurve{amount, vibrato, elasticity}, LocalScaleGetter(t), LocalScaleSetter(t),
                     duration);
}

// With vibrato 10 over 0.5 seconds the curve has 5 runs and so 6 points: rest at both ends and 4
// offsets between, scaled by 0.8, 0.6, 0.4 and 0.2 when fadeOut is set.
Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, float vibrato, float randomness,
                            bool fadeOut) {
    if (!Valid(t, "ShakePosition")) return {};
    return MakeCurve(t, MakeShake(strength, vibrato, randomness, fadeOut), LocalPositionGetter(t),
                     LocalPositionSetter(t), duration);
}

// A single strength shakes x and y only; z gets 0 and so no offset.
Tween Tweens::ShakePosition(Transform* t, float duration, float strength, float vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, float vibrato, float randomness,
                            bool fadeOut) {
    if (!Valid(t, "ShakeRotation")) return {};
    return MakeCurve(t, MakeShake(strength, vibrato, randomness, fadeOut), LocalEulerGetter(t),
                     LocalEulerSetter(t), duration);
}

// Shakes the z angle only. One axis has no perpendicular, so after the first jolt each offset is
// the reversed direction times the cosine of the random turn: for strength 10 and a turn of 60
// degrees, 5 before any fade.
Tween Tweens::ShakeRotation(Transform* t, float duration, float strength, float vibrato, float randomness,
                            bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, float vibrato, float randomness,
                         bool fadeOut) {
    if (!Valid(t, "ShakeScale")) return {};
    return MakeCurve(t, MakeShake(strength, vibrato, randomness, fadeOut), LocalScaleGetter(t),
                     LocalScaleSetter(t), duration);
}

// Leaves z without an offset, unlike Scale with a single number, which sets all three axes.
Tween Tweens::ShakeScale(Transform* t, float duration, float strength, float vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

}  // namespace engine
