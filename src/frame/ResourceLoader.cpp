/*
 * Serves both resource kinds through one lookup that loads on a miss.
 */
#include "frame/ResourceLoader.h"

#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/Texture.h"

namespace {
template <typename T, typename Map>
std::shared_ptr<T> Cached(Map& cache, std::string_view path) {
    // A stored null is a hit too, which keeps a failed load from being repeated.
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    return cache.emplace(std::string(path), engine::Resources::Load<T>(path)).first->second;
}
}  // namespace

std::shared_ptr<engine::Texture> ResourceLoader::LoadTex(std::string_view path) {
    return Cached<engine::Texture>(dictTex, path);
}

std::shared_ptr<engine::Prefab> ResourceLoader::LoadGo(std::string_view path) {
    return Cached<engine::Prefab>(dictGo, path);
}

void ResourceLoader::Clear() {
    // Textures that callers still hold live on through their shared_ptr.
    dictTex.clear();
}
