#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

// A picture as an Image shows it: its resource path ("Textures/Face/nb") and its size in
// pixels, and the texture once the renderer (or the code that made it) has one.
struct Sprite {
    std::string path;
    Vector2 size;
    std::shared_ptr<Texture> texture;

    bool operator==(const Sprite& o) const {
        return path == o.path && size == o.size && texture == o.texture;
    }
};

}  // namespace engine
