#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// What the main loop needs of a backend (window, input, audio device). The headless backend
// is built in; the windowed one registers its factory with SetWindowedFactory.
class Backend {
  public:
    virtual ~Backend() = default;
    // Opens what the backend needs; false (with a log line) when it cannot.
    virtual bool Start() = 0;
    // Before each frame: pushes input into engine::Input and reports pause and resume to the
    // scene. False when the user closed the game.
    virtual bool PumpEvents(Scene& scene) = 0;
    // After each frame: present the picture, pace the frames.
    virtual void EndFrame(Scene& /*scene*/) {}
    virtual void Stop() {}
    // Tells the user why the game cannot start, where a desktop user sees it (the log has it
    // already); works before Start. The headless backend shows nothing.
    virtual void ShowStartError(const std::string& /*title*/, const std::string& /*text*/) {}

    using Factory = std::function<std::unique_ptr<Backend>()>;
    static void SetWindowedFactory(Factory factory) { windowed_ = std::move(factory); }
    // nullptr when no windowed backend is built in.
    static std::unique_ptr<Backend> MakeWindowed() { return windowed_ ? windowed_() : nullptr; }

  private:
    static inline Factory windowed_;
};

}  // namespace engine
