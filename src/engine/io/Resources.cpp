/*
 * Finds files under the assets folder's Resources by a path without extension and hands them to
 * the loader registered for the wanted type. LoadErased looks up the type's entry, lets FindAny
 * try its extensions, then runs the loader; it keeps no result, so each call loads anew. The
 * folder and the loader table are function-local statics, made at first use and changed through
 * SetAssetsDir and SetLoaderErased.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Prefab.h"

namespace engine {

namespace {
// The environment variable KQ_ASSETS_DIR, when set and not empty, wins over the macro of the same
// name. It is read once, at the first call; later only SetAssetsDir changes the folder.
std::filesystem::path& Dir() {
    static std::filesystem::path dir = [] {
        const char* env = std::getenv("KQ_ASSETS_DIR");
        return std::filesystem::path(env && *env ? env : KQ_ASSETS_DIR);
    }();
    return dir;
}
struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
};

std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders = [] {
        std::map<std::type_index, LoaderEntry> built;
        built[typeid(Prefab)] = {{".yaml"}, [](const std::filesystem::path& file) -> std::shared_ptr<void> {
                                     std::ifstream in(file, std::ios::binary);
                                     std::ostringstream text;
                                     text << in.rdbuf();
                                     return Prefab::Parse(text.str(), file.string());
                                 }};
        return built;
    }();
    return loaders;
}
}  // namespace

void Resources::SetLoaderErased(std::type_index type, std::vector<std::string> extensions,
                                ErasedLoader loader) {
    // Replaces an earlier entry of the type, the built-in one for Prefab included.
    Loaders()[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    if (it == loaders.end()) {
        Log::Error("Resources: no loader for " + std::string(type.name()) + " (" + std::string(path) + ")");
        return nullptr;
    }
    const auto file = FindAny(path, it->second.extensions);
    if (!file) {
        Log::Warning("Resource not found: " + std::string(path));
        return nullptr;
    }
    std::shared_ptr<void> loaded = it->second.load(*file);
    if (!loaded) Log::Warning("Resource not loadable: " + std::string(path));
    return loaded;
}

bool Resources::CheckFolder() {
    const std::filesystem::path dir = Dir() / "Resources";
    std::error_code ec;
    // Opening the iterator tests existence and read permission in one step; an empty folder
    // passes.
    std::filesystem::directory_iterator it(dir, ec);
    if (!ec) return true;
    Log::Error("Resources: cannot read the folder " + dir.string() + ": " + ec.message());
    return false;
}

void Resources::SetAssetsDir(std::filesystem::path dir) {
    Dir() = std::move(dir);
}
const std::filesystem::path& Resources::AssetsDir() {
    return Dir();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    return FindAny(path, std::vector<std::string>(extensions.begin(), extensions.end()));
}

std::optional<std::filesystem::path> Resources::FindAny(std::string_view path,
                                                        const std::vector<std::string>& extensions) {
    // Resource paths come from data files: refuse any that would leave the Resources folder.
    const std::filesystem::path rel(path);
    // An absolute path on the right of operator/ would replace the base altogether.
    if (rel.empty() || rel.is_absolute()) return std::nullopt;
    // Compares whole parts: "a..b" passes, "a/../b" is refused though it would stay inside.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    const std::filesystem::path base = Dir() / "Resources" / rel;
    for (const std::string& ext : extensions) {
        std::filesystem::path candidate = base;
        // += adds the extension to the name as it is: "v1.2" gives "v1.2.yaml", where
        // replace_extension would give "v1.yaml".
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order decides when several exist: with notes.txt and notes.yaml, notes.txt is read.
    const auto file = Find(path, {".txt", ".csv", ".yaml"});
    if (!file) {
        Log::Warning("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
