/*
 * Derives floats and ranged ints from one 32-bit draw each, and takes ids from a separate 64-bit
 * generator, so the built-in ids do not use up the number sequence. Both generators and their
 * optional replacement functions sit in one static object, built on first use.
 */
#include "engine/core/Random.h"

#include <random>
#include <utility>

namespace engine {

namespace {
struct State {
    std::mt19937 generator{5489u};
    std::mt19937_64 idGenerator{std::random_device{}()};
    Random::Source source;
    Random::IdSource idSource;
    bool pinned = false;
    std::uint32_t pinnedSeed = 0;
};

State& S() {
    static State state;
    return state;
}

std::uint32_t Next() {
    State& s = S();
    return s.source ? s.source() : static_cast<std::uint32_t>(s.generator());
}
}  // namespace

void Random::InitState(int seed) {
    State& s = S();
    s.generator.seed(s.pinned ? s.pinnedSeed : static_cast<std::uint32_t>(seed));
}

void Random::PinSeed(std::optional<std::uint32_t> seed) {
    State& s = S();
    s.pinned = seed.has_value();
    // Passing no seed only lifts the pin; both generators carry on from where they are.
    if (!seed) return;
    s.pinnedSeed = *seed;
    s.generator.seed(*seed);
    s.idGenerator.seed(0x9E3779B97F4A7C15ull ^ *seed);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) {
        Next();  // keep the count of draws independent of the arguments
        return lo;
    }
    // Widened to 64 bits because the full int range, -2147483648 to 2147483647, spans 4294967295,
    // which overflows an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

std::uint64_t Random::NewId() {
    State& s = S();
    return s.idSource ? s.idSource() : s.idGenerator();
}

void Random::SetSource(Source source) {
    S().source = std::move(source);
}
void Random::SetIdSource(IdSource source) {
    S().idSource = std::move(source);
}

}  // namespace engine
