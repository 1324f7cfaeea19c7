#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/JumpCurve.h"
#include "engine/tween/PunchCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween of a Vector3 along a punch, shake or jump curve, from the value it has when it
// starts.
template <class Curve, class G, class S>
class CurveTweener final : public TweenCore {
  public:
    CurveTweener(Curve c, G getter, S setter)
        : curve(std::move(c)), getter_(std::move(getter)), setter_(std::move(setter)) {}

    Curve curve;

  protected:
    void Capture() override {
        start_ = getter_();
        if constexpr (std::is_same_v<Curve, ShakeCurve>) curve.Begin(duration);
        if constexpr (std::is_same_v<Curve, JumpCurve>)
            if (relative) curve.end = start_ + curve.end;
    }
    void Apply(float eased, int) override {
        if constexpr (std::is_same_v<Curve, JumpCurve>)
            setter_(curve.At(start_, eased));
        else
            setter_(start_ + curve.Offset(eased));
    }

  private:
    Vector3 start_;
    G getter_;
    S setter_;
};

}  // namespace engine
