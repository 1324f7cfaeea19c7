#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Easing curves: progress t in [0, 1] in, eased progress out (0 at t = 0 and 1 at t = 1, except
// where a Flash curve ends on its start). Back and Elastic curves leave [0, 1] on the way.
// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

class Easing {
  public:
    // The ease of every tween that names none; sequences run Linear.
    static constexpr Ease DEFAULT = Ease::OutQuad;
    // Stands for "the curve's own default" in the overshoot parameter.
    static constexpr float DEFAULT_PARAM = std::numeric_limits<float>::quiet_NaN();

    // overshoot (the first parameter) by kind of curve:
    // - Back: how far the curve overshoots; default 1.70158 (about 10 %).
    // - Elastic: the amplitude, at least 1 (smaller counts as 1); default 1.
    // - Flash: the number of flashes (half-waves between 0 and 1), rounded, at least 1;
    //   default 1. An even number ends back at 0.
    // period:
    // - Elastic: the period of the oscillation in units of t; 0 (default) means 0.3 for In and
    //   Out, 0.45 for InOut.
    // - Flash: -1..1, how the flashes' peaks change: 0 all full, > 0 they shrink towards the
    //   end (1: the last one is gone), < 0 they grow from small to full.
    // Other curves ignore both. Flash shapes each half-wave linearly; InFlash, OutFlash and
    // InOutFlash shape them with the quadratic In, Out and InOut curves.
    static float Evaluate(Ease ease, float t, float overshoot = DEFAULT_PARAM, float period = 0);
};

}  // namespace engine
