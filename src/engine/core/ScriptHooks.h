#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

// What the headless script runner ("press", "type", "shot") needs from the layers above the
// core. The UI layer sets press and type, the renderer sets shot. Each returns "" when it
// worked, else a short reason (such as "hidden", "covered by \"DiagBox\"", "no button"). An
// empty hook makes the command fail with a line that says so.
struct ScriptHooks {
    // Presses and releases the object's button or press-down target as a pointer would at its
    // centre (the events go through Input, so they take effect in the next frame).
    static inline std::function<std::string(GameObject& target)> press;
    // Types text into the object's input field.
    static inline std::function<std::string(GameObject& target, const std::string& text)> type;
    // The text the object's label shows, tags left out; none when it has no label.
    static inline std::function<std::optional<std::string>(GameObject& target)> text;
    // Writes the last drawn frame as a PNG file.
    static inline std::function<std::string(const std::filesystem::path& file)> shot;
};

}  // namespace engine
