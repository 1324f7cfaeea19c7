#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound by resource path ("Sounds/se/ok" for assets/Resources/Sounds/se/ok.ogg or .wav).
// Loading only checks the file; the audio device decodes it when it is first played (a whole
// effect at once, music while it plays), so registering many clips costs nothing.
class AudioClip {
  public:
    AudioClip(std::string resourcePath, std::filesystem::path file);

    const std::string& path() const { return resourcePath; }
    const std::filesystem::path& file() const { return filePath; }
    // The name as the game shows it: the last part of the path.
    std::string name() const;

    // By resource path through Resources::Load (".ogg", then ".wav"); none (and one log line)
    // when there is no such file or it is no Ogg Vorbis or WAV file.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

  private:
    std::string resourcePath;
    std::filesystem::path filePath;
};

}  // namespace engine
