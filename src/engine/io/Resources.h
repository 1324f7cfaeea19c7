#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Loads game resources by path without extension below assets/Resources ("Text/kanji").
// A missing resource gives none and one log line.
class Resources {
  public:
    // The assets folder (holding Resources/ and Scenes/); defaults to the build's source assets,
    // or $KQ_ASSETS_DIR when set.
    static void SetAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& AssetsDir();

    // Text resources: "<path>.txt", then "<path>.csv", then "<path>.yaml".
    static std::optional<std::string> LoadText(std::string_view path);

    // The file that a resource path names with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
};

}  // namespace engine
