#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::filesystem::path& Dir() {
    static std::filesystem::path dir = [] {
        const char* env = std::getenv("KQ_ASSETS_DIR");
        return std::filesystem::path(env && *env ? env : KQ_ASSETS_DIR);
    }();
    return dir;
}
}  // namespace

void Resources::SetAssetsDir(std::filesystem::path dir) {
    Dir() = std::move(dir);
}
const std::filesystem::path& Resources::AssetsDir() {
    return Dir();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    // Resource paths come from data files: refuse any that would leave the Resources folder.
    const std::filesystem::path rel(path);
    if (rel.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    const std::filesystem::path base = Dir() / "Resources" / rel;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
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
