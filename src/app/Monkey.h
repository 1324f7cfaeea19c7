#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Scene;
}

// Random presses, typing and keys over whatever the screen shows, for soak runs (the script
// command "monkey SECONDS SEED"). Its own generator, seeded by the script, so a run repeats
// exactly and the game's draws are those of a played game. It never presses the back key on
// the menu, where that quits the game and would end the run.
class Monkey {
  public:
    explicit Monkey(std::uint32_t seed);
    // One frame's turn: every few frames one action. Each action is logged, so a failing run
    // can be read back.
    void Step(engine::Scene& scene);
    int actions() const { return actionCount; }

  private:
    bool PressSomething(engine::Scene& scene);
    bool TypeSomething(engine::Scene& scene);
    void Key(engine::Scene& scene);
    std::mt19937 rng;
    int frame = 0, actionCount = 0;
};
