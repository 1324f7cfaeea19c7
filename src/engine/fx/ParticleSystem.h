#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A small particle system. Particles live in the system's local space (they move with its
// object) and are drawn as round soft dots, or as the picture `texture`, on the camera that
// films the object (or in screen pixels under a canvas or without cameras). Randomness comes
// from the system's own generator (`seed`), never from the engine's, so particles never change
// the game's order of random draws.
//
// States: Play starts emitting (again from the start of `duration`); Stop ends emitting and
// the particles alive die out (Stop(true) clears them at once); a system that does not loop
// stops by itself after `duration`. isStopped tells that no emission runs (particles may still
// be alive: see particleCount).
class ParticleSystem : public Component {
  public:
    enum class ColorMode { Color, TwoColors, RandomColor };  // RandomColor: a random hue
    enum class Shape { Point, Circle, Box, Cone };

    struct Particle {
        Vector3 position, velocity;  // local units, units per second
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0;  // local units; degrees
        Color color;
    };

    // The start colour: one colour, or a random mix of two, or (RandomColor) the colour with a
    // random hue.
    struct StartColor {
        ColorMode mode = ColorMode::Color;
        Color color = Color::White();
        Color colorMax = Color::White();
    };

    float duration = 5;  // seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5, startLifetimeMax = 0;  // seconds; max 0: always startLifetime
    float startSpeed = 100, startSpeedMax = 0;      // units per second
    float startSize = 20, startSizeMax = 0;         // units
    float startRotationMax = 0;                     // degrees, drawn in [0, max]
    StartColor startColor;
    Vector3 gravity;          // units per second squared, in local space
    float rateOverTime = 10;  // particles per second
    int burstCount = 0;       // particles emitted at once when a cycle starts
    int maxParticles = 1000;
    Shape shape = Shape::Cone;  // the cone opens along +y
    float shapeRadius = 0;      // Circle and Cone: emission radius
    Vector2 shapeBox;           // Box: full size
    float coneAngle = 25;       // degrees from +y; Circle emits outwards in the x-y plane
    float endSize = 1;          // size at the end of a particle's life, times its start size
    bool fadeOut = true;        // alpha falls to 0 over the last third of a life
    std::string texture;        // a picture resource path; "" for the round dot
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int seed = 0;  // 0: a seed of its own for each system

    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Runs the system `seconds` ahead at once (in steps of at most 1/30 s); with restart it
    // first clears it and starts a new cycle. The system is left paused: Play resumes it.
    void Simulate(float seconds, bool restart = true);
    // Advances the system by one step (the per-frame hook calls it with the frame's delta).
    void Step(float seconds);

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing; }
    bool isEmitting() const { return playing; }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }
    float time() const { return cycleTime; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Emit(int count);
    float Next();  // uniform in [0, 1)
    float Range(float lo, float hi);

    std::vector<Particle> live;
    bool playing = false, paused = false, seeded = false;
    float cycleTime = 0, emitDebt = 0;
    std::uint64_t state = 0;
};

// Hue, saturation and value (each 0..1) of a colour and back; alpha is kept by the callers.
void RGBToHSV(Color c, float& h, float& s, float& v);
Color HSVToRGB(float h, float s, float v);

}  // namespace engine
