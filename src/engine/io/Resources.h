#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Loads game resources by path without extension below assets/Resources ("Text/kanji").
// A missing resource gives none and one log line.
class Resources {
  public:
    // The assets folder (holding Resources/ and Scenes/); defaults to the build's source assets,
    // or $KQ_ASSETS_DIR when set.
    static void SetAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& AssetsDir();

    // Whether the Resources folder can be read: false, with the system's reason in an error
    // line, when it is missing, not a folder or not readable.
    static bool CheckFolder();

    // Text resources: "<path>.txt", then "<path>.csv", then "<path>.yaml".
    static std::optional<std::string> LoadText(std::string_view path);

    // The file that a resource path names with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);

    // Loads a resource of type T ("Prefabs/psBallon", "Sounds/se/ok", "Textures/Face/nb"):
    // the first file "<path><ext>" for the extensions given with the loader for T. A missing
    // file, or a loader that gives nullptr, gives nullptr and one log line. Built in: Prefab
    // (".yaml"); the audio, picture and material layers add theirs with SetLoader.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;
    // Sets (or replaces) the loader of type T.
    template <class T>
    static void SetLoader(std::vector<std::string> extensions, Loader<T> loader) {
        SetLoaderErased(typeid(T), std::move(extensions),
                        [loader = std::move(loader)](
                            const std::filesystem::path& f) -> std::shared_ptr<void> { return loader(f); });
    }

  private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void SetLoaderErased(std::type_index type, std::vector<std::string> extensions,
                                ErasedLoader loader);
    static std::optional<std::filesystem::path> FindAny(std::string_view path,
                                                        const std::vector<std::string>& extensions);
};

}  // namespace engine
