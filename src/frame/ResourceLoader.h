#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Prefab;
class Texture;
}  // namespace engine

// A cache of textures and object templates by resource path. A path is loaded on its first
// request; a missing resource is cached as none and not retried.
class ResourceLoader {
  public:
    static std::shared_ptr<engine::Texture> LoadTex(std::string_view path);
    static std::shared_ptr<engine::Prefab> LoadGo(std::string_view path);
    // Empties the texture cache; the template cache stays.
    static void Clear();

  private:
    static inline std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> dictTex;
    static inline std::map<std::string, std::shared_ptr<engine::Prefab>, std::less<>> dictGo;
};
