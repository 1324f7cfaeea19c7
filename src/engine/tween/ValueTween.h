#pragma once

#include "engine/core/Log.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

// A handle to a tween of one value of type T (float, Vector2, Vector3, Color, Quaternion).
template <class T>
class ValueTween : public TweenOptions<ValueTween<T>> {
  public:
    ValueTween() = default;
    explicit ValueTween(TweenRef ref) : TweenOptions<ValueTween<T>>(ref) {}

    // Plays from `value` to the value the target has now (in place of the end given when the
    // tween was made): the target takes `value` at once, even while a delay runs. With
    // relative (or SetRelative before), `value` is an offset from the current value. Only
    // before the first update.
    ValueTween& From(T value) { return From(value, IsRelative()); }
    ValueTween& From(T value, bool relative) {
        auto* core = dynamic_cast<ValueTweenCore<T>*>(this->Core());
        if (!core) return *this;
        if (core->position != TweenCore::NOT_STARTED) {
            Log::Warning("Tween.From: the tween has already started; ignored");
            return *this;
        }
        core->SetFrom(value, relative);
        return *this;
    }

  private:
    bool IsRelative() const {
        const TweenCore* core = this->Core();
        return core && core->relative;
    }
};

}  // namespace engine
