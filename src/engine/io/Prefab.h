#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// An object template: a scene file (see SceneFile) parsed once and built anew on each
// Instantiate. Loaded with Resources::Load<Prefab>("Prefabs/name") (a .yaml file).
class Prefab {
  public:
    // nullptr (and an error line) when the text is not a readable YAML map.
    static std::shared_ptr<Prefab> Parse(std::string_view text, std::string_view source);

    // Builds a copy below parent (a root when nullptr) and returns its first top-level object.
    GameObject* Instantiate(Scene& scene, GameObject* parent = nullptr) const;
    const std::string& source() const { return source_; }

    struct Parsed;
    Prefab(std::shared_ptr<const Parsed> parsed, std::string source);

  private:
    std::shared_ptr<const Parsed> parsed_;
    std::string source_;
};

}  // namespace engine
