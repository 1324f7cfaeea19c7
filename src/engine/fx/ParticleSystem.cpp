/*
 * Simulates particles and converts colours between RGB and HSV. Time enters through Step, called
 * by Update with the frame's delta and by Simulate in short slices; it ages and moves the living
 * particles, then emits new ones while the system plays. Emit makes each particle from the start
 * settings with draws from the system's own generator. Play and Stop only switch emission, so
 * particles outlive a stop unless cleared.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

void RGBToHSV(Color c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // A grey has no hue; 0 is given and the division by d avoided.
    if (d <= 0) {
        h = 0;
        return;
    }
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    // The hue so far counts sixths of the circle: pure green gives 2, hence 1/3.
    h /= 6;
}

Color HSVToRGB(float h, float s, float v) {
    // Wraps any hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75. A tiny negative hue
    // can round to exactly 1, which the modulo below brings back to sector 0.
    h = h - std::floor(h);
    s = Clamp01(s);
    const float f = h * 6;
    const int i = static_cast<int>(f) % 6;
    const float p = v * (1 - s), q = v * (1 - s * (f - std::floor(f))),
                t = v * (1 - s * (1 - (f - std::floor(f))));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    // A stopped system is still stepped, so its last particles can die out; only a pause freezes
    // them.
    if (!paused) Step(Time::deltaTime());
}

void ParticleSystem::Play() {
    // On a system already playing, Play just lifts the pause; the cycle goes on and no second
    // burst comes.
    if (!playing) {
        cycleTime = 0;
        emitDebt = 0;
        if (burstCount > 0) Emit(burstCount);
    }
    playing = true;
    paused = false;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    paused = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    live.clear();
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        // Play starts a new cycle, with its burst, only when the system isn't playing.
        playing = false;
        Play();
    }
    constexpr float STEP = 1.0f / 30.0f;
    for (float left = std::max(0.0f, seconds); left > 0; left -= STEP)
        Step(std::min(STEP, left));
    paused = true;
}

float ParticleSystem::Next() {
    // Seeded at the first draw, so a seed set before then counts and a later change has no effect.
    // Clearing or restarting doesn't rewind the sequence.
    if (!seeded) {
        static std::uint64_t counter = 0x9E3779B97F4A7C15ull;
        state = seed ? static_cast<std::uint64_t>(seed) : (counter += 0x9E3779B97F4A7C15ull);
        seeded = true;
    }
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result can't round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::Range(float lo, float hi) {
    // An upper bound not above the lower one means a fixed value and uses up no draw, so setting a
    // maximum shifts the draws that follow.
    return hi > lo ? lo + (hi - lo) * Next() : lo;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not emitted later. For a given seed the order of
    // the draws below decides the outcome, so reordering them changes the effect.
    for (int i = 0; i < count && static_cast<int>(live.size()) < maxParticles; ++i) {
        Particle p;
        p.lifetime = std::max(0.01f, Range(startLifetime, startLifetimeMax));
        p.size = Range(startSize, startSizeMax);
        p.rotation = Range(0, startRotationMax);
        const float speed = Range(startSpeed, startSpeedMax);
        Vector3 dir(0, 1, 0);
        switch (shape) {
            case Shape::Point: {
                const float a = Next() * 2 * PI;
                dir = {std::cos(a), std::sin(a), 0};
                break;
            }
            case Shape::Circle: {
                const float a = Next() * 2 * PI;
                dir = {std::cos(a), std::sin(a), 0};
                // The square root spreads particles evenly over the disc: a quarter of them fall
                // within half the radius, which holds a quarter of the area.
                p.position = dir * (shapeRadius * std::sqrt(Next()));
                break;
            }
            case Shape::Box:
                p.position = {Range(-0.5f, 0.5f) * shapeBox.x, Range(-0.5f, 0.5f) * shapeBox.y, 0};
                break;
            case Shape::Cone: {
                const float a = Range(-coneAngle, coneAngle) * DEG2RAD;
                dir = {std::sin(a), std::cos(a), 0};
                p.position = {Range(-shapeRadius, shapeRadius), 0, 0};
                break;
            }
        }
        p.velocity = dir * speed;
        switch (startColor.mode) {
            case ColorMode::Color:
                p.color = startColor.color;
                break;
            case ColorMode::TwoColors:
                p.color = Color::Lerp(startColor.color, startColor.colorMax, Next());
                break;
            case ColorMode::RandomColor: {
                float h, s, v;
                // Only the hue is replaced, so a white or grey start colour, with saturation 0,
                // keeps its look. Alpha isn't part of the conversion and is restored afterwards.
                RGBToHSV(startColor.color, h, s, v);
                p.color = HSVToRGB(Next(), s, v);
                p.color.a = startColor.color.a;
                break;
            }
        }
        live.push_back(p);
    }
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Living particles move before new ones are emitted; the other way round, newborns would get
    // this step's motion on top of the age set below.
    for (Particle& p : live) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    live.erase(
        std::remove_if(live.begin(), live.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        live.end());
    if (!playing) return;
    float left = dt;
    // The step is cut at cycle ends so each burst gets its turn. With duration 5, cycleTime 4.9
    // and dt 0.3 the slices are 0.1 and 0.2.
    while (left > 0 && playing) {
        const float untilEnd = duration - cycleTime;
        const float part = std::min(left, std::max(untilEnd, 0.0f));
        // Fractions of a particle carry over: at 10 per second and 60 steps a second, about every
        // sixth step emits one.
        emitDebt += rateOverTime * part;
        const int n = static_cast<int>(emitDebt);
        emitDebt -= n;
        const size_t first = live.size();
        Emit(n);
        // Born across the slice, not all at its end.
        for (size_t k = first; k < live.size(); ++k) {
            Particle& p = live[k];
            // The first born is the oldest: two particles in a slice of 0.1 get ages 0.075 and
            // 0.025. The division uses the number really added, which the limit may have cut.
            p.age =
                part * (static_cast<float>(live.size() - k) - 0.5f) / static_cast<float>(live.size() - first);
            p.position += p.velocity * p.age;
        }
        cycleTime += part;
        left -= part;
        if (cycleTime >= duration) {
            if (!looping) {
                playing = false;
                break;
            }
            cycleTime = 0;
            if (burstCount > 0) Emit(burstCount);
            // With no duration a slice takes no time, so `left` would never shrink and the loop
            // would not end.
            if (duration <= 0) break;
        }
    }
}

namespace {
// The start colour's parts are registered through functions because they sit in a nested struct,
// out of reach of a plain member pointer.
const bool registered = [] {
    TypeRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startLifetimeMax", &ParticleSystem::startLifetimeMax)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSpeedMax", &ParticleSystem::startSpeedMax)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startSizeMax", &ParticleSystem::startSizeMax)
        .Field("startRotationMax", &ParticleSystem::startRotationMax)
        .Field("startColor", std::function<bool(ParticleSystem&, const FieldNode&, std::string&)>(
                                 [](ParticleSystem& ps, const FieldNode& n, std::string& e) {
                                     return DecodeField(n, ps.startColor.color, e);
                                 }))
        .Field("startColorMax", std::function<bool(ParticleSystem&, const FieldNode&, std::string&)>(
                                    [](ParticleSystem& ps, const FieldNode& n, std::string& e) {
                                        return DecodeField(n, ps.startColor.colorMax, e);
                                    }))
        .Field("startColorMode", std::function<bool(ParticleSystem&, const FieldNode&, std::string&)>(
                                     [](ParticleSystem& ps, const FieldNode& n, std::string& e) {
                                         return DecodeField(n, ps.startColor.mode, e);
                                     }))
        .Field("gravity", &ParticleSystem::gravity)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Enum("shape", &ParticleSystem::shape, {"Point", "Circle", "Box", "Cone"})
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeBox", &ParticleSystem::shapeBox)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("texture", &ParticleSystem::texture)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("seed", &ParticleSystem::seed);
    return true;
}();
}  // namespace

}  // namespace engine
