#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Monkey.h"

namespace engine {
class Scene;
}

// Runs a script (see CommandLine::HELP) against a live scene, one command a line. The main
// loop calls Advance before each frame; it runs commands until one needs frames to pass
// (wait, drag, press, type, key: each of the last three is followed by one frame so that it takes
// effect). A name is an object's name or path, else the text arg a button's click is bound
// with. A failing command logs "script FILE:LINE: ..." and fails the whole run.
class ScriptRunner {
  public:
    enum class State { Running, Done, Failed };

    // None (and an error line) when the file is missing or has a bad line.
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::filesystem::path outDir);
    static std::optional<ScriptRunner> Parse(const std::string& text, std::string name,
                                             std::filesystem::path outDir);

    // frameFollows false: run only what needs no frame (the run is about to end).
    State Advance(engine::Scene& scene, bool frameFollows = true);
    State state() const { return state_; }
    int currentLine() const;

  private:
    struct Command {
        int line;
        std::string verb, name, text;  // name: the first argument; text: the rest
        double seconds = 0;
        float dx = 0, dy = 0;  // drag
    };
    ScriptRunner() = default;
    bool Fail(const Command& c, const std::string& what);
    bool Press(engine::Scene& scene, const Command& c);
    bool Type(engine::Scene& scene, const Command& c);
    bool Expect(engine::Scene& scene, const Command& c);
    bool ExpectActive(engine::Scene& scene, const Command& c);
    bool Shot(const Command& c);
    bool StartDrag(engine::Scene& scene, const Command& c);
    void StepDrag(bool frameFollows);

    std::string name_;
    std::filesystem::path outDir_;
    std::vector<Command> commands_;
    std::optional<Monkey> monkey_;  // while a "monkey" command runs
    double monkeyUntil_ = -1;
    // While a "drag" command runs: where the finger went down, how far it goes, over when.
    float dragX_ = 0, dragY_ = 0, dragDx_ = 0, dragDy_ = 0;
    double dragStart_ = -1, dragSeconds_ = 0;
    size_t next_ = 0;
    double waitUntil_ = -1;
    State state_ = State::Running;
};
