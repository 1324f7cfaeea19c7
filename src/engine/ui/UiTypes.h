#pragma once

#include <memory>
#include <string_view>

#include "engine/text/Material.h"

namespace engine {

// Scene-file names of the text and UI components, with their fields (the same names as their
// accessors) and event bindings, and the resource loaders of materials ("Materials/x": YAML
// with shader, floats, colors, textures, textureScales) and sprites (pictures: path and size).
// Runs once, before any scene file is read: the canvas code refers to it, so it is linked
// wherever the UI is.
class UiTypes {
  public:
    static bool Register();

    // Materials named by scene files, loaded once per path and shared, as a scene shares an
    // asset. None (and one log line) for a missing one.
    static std::shared_ptr<Material> SharedMaterial(std::string_view path);
};

}  // namespace engine
