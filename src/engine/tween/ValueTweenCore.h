#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value of type T between a start and an end value.
template <class T>
class ValueTweenCore : public TweenCore {
  public:
    T start{};
    T end{};
    T change{};
    T endArg{};  // the end as given: absolute, or an offset when relative
    bool fromSet = false;
    // Euler angles only: each axis turns the short way (at most 180 degrees) unless relative.
    bool shortestAngles = false;

    // Starts at `value` (an offset from the current value when relative) and ends at the current
    // value, which it reads now; the start is written at once.
    void SetFrom(T value, bool isRelative) {
        relative = isRelative;
        end = Get();
        start = isRelative ? TweenValue<T>::Add(end, value) : value;
        fromSet = true;
        started = true;
        UpdateChange();
        Set(start);
    }

  protected:
    virtual T Get() const = 0;
    virtual void Set(T value) = 0;

    void Capture() override {
        if (fromSet) return;
        start = Get();
        end = relative ? TweenValue<T>::Add(start, endArg) : endArg;
        UpdateChange();
    }

    void Apply(float eased, int loop) override {
        T from = start;
        if (loopType == LoopType::Incremental && loop > 0)
            from = TweenValue<T>::Add(start, TweenValue<T>::Times(change, loop));
        Set(TweenValue<T>::Lerp(from, TweenValue<T>::Add(from, change), eased));
    }

  private:
    void UpdateChange() {
        change = TweenValue<T>::Diff(end, start);
        if constexpr (std::is_same_v<T, Vector3>) {
            if (shortestAngles && !relative) {
                change = {ShortAngle(change.x), ShortAngle(change.y), ShortAngle(change.z)};
                end = start + change;
            }
        }
    }
    static float ShortAngle(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    }
};

// A value tween over a getter and a setter (any callables).
template <class T, class G, class S>
class ValueTweener final : public ValueTweenCore<T> {
  public:
    ValueTweener(G getter, S setter) : getter_(std::move(getter)), setter_(std::move(setter)) {}

  protected:
    T Get() const override { return static_cast<T>(getter_()); }
    void Set(T value) override { setter_(value); }

  private:
    mutable G getter_;
    S setter_;
};

}  // namespace engine
