#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {

// A handle to any tween, sequence or delayed call (see TweenHandle and TweenOptions). Typed
// handles (ValueTween, Sequence) convert to it.
class Tween : public TweenOptions<Tween> {
  public:
    Tween() = default;
    Tween(const TweenHandle& other) : TweenOptions<Tween>(other.ref_) {}  // NOLINT: widening
    explicit Tween(TweenRef ref) : TweenOptions<Tween>(ref) {}
};

}  // namespace engine
