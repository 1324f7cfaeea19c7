/*
 * Registers the loader for sound files and gives clips their names and resource paths. Load goes
 * through Resources, which calls LoadClip with a file; that checks the first bytes and keeps the
 * path, without decoding any sound.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file)
    : resourcePath(std::move(path)), filePath(std::move(file)) {}

std::string AudioClip::name() const {
    const size_t slash = resourcePath.rfind('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return Resources::Load<AudioClip>(resourcePath);
}

namespace {
// The resource path of a file below ".../Resources/", without its extension.
std::string ResourcePathOf(const std::filesystem::path& file) {
    // generic_string uses forward slashes on every platform, which the marker search relies on. A
    // path without the marker stays whole apart from its extension.
    std::string path = file.generic_string();
    const std::string marker = "/Resources/";
    if (const size_t at = path.rfind(marker); at != std::string::npos) path = path.substr(at + marker.size());
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path.resize(dot);
    return path;
}

std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) {
    char head[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    // A file that cannot be opened or is shorter than four bytes also ends here, since gcount is
    // then below 4.
    if (in.gcount() != 4 || (std::memcmp(head, "OggS", 4) != 0 && std::memcmp(head, "RIFF", 4) != 0)) {
        Log::Error("Not an audio clip (Ogg Vorbis or WAV): " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(ResourcePathOf(file), file);
}

// The initializer runs the registration during static initialization; the value itself carries no
// information.
const bool registered = [] {
    Resources::SetLoader<AudioClip>({".ogg", ".wav"}, LoadClip);
    return true;
}();
}  // namespace

}  // namespace engine
