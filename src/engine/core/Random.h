#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The engine's one random generator, and the source of random unique ids used for random
// orders. Both are process-wide and can be replaced in tests.
class Random {
  public:
    // Raw 32-bit draws; every other draw is derived from these, one raw draw per call.
    using Source = std::function<std::uint32_t()>;
    using IdSource = std::function<std::uint64_t()>;

    static void InitState(int seed);
    // Seeds the generator and the id source from one number and keeps it: every later
    // InitState (the game seeds from the clock) starts again from this seed instead, so that a
    // run repeats exactly. None lets InitState seed as asked again.
    static void PinSeed(std::optional<std::uint32_t> seed);
    static float Value();                    // uniform in [0, 1], both ends possible
    static int Range(int lo, int hi);        // uniform in [lo, hi); lo when hi <= lo
    static float Range(float lo, float hi);  // uniform in [lo, hi]

    // A fresh random id, for sorting a list into a random order.
    static std::uint64_t NewId();

    // An empty function restores the built-in generator (seeded state kept).
    static void SetSource(Source source);
    static void SetIdSource(IdSource source);
};

}  // namespace engine
