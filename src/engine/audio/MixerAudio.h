#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL2_mixer: effects are decoded whole into chunks (cached per file, and per
// pitch: a pitched effect is a resampled copy), music is streamed (one piece at a time).
// Music plays at pitch 1: the mixer cannot change a stream's speed (a pitch is kept and logged
// once). Open gives none, with one log line, when there is no audio device.
class MixerAudio final : public AudioDevice {
  public:
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPitch(Voice voice, float pitch) override;
    void PauseAll(bool paused) override;
    std::string name() const override;

    static constexpr int CHANNELS = 32;

  private:
    MixerAudio() = default;
    Mix_Chunk* Chunk(const std::string& file, float pitch);
    Mix_Music* Music(const std::string& file);
    int ChannelOf(Voice voice) const;

    std::string driver;
    std::map<std::string, Mix_Chunk*> chunks;  // file, or file + "@" + pitch
    std::map<std::string, Mix_Music*> music;
    std::vector<Voice> channelVoice = std::vector<Voice>(CHANNELS, NONE);
    std::vector<std::string> channelFile = std::vector<std::string>(CHANNELS);
    std::vector<float> channelVolume = std::vector<float>(CHANNELS, 1);
    std::vector<char> channelLoop = std::vector<char>(CHANNELS, 0);
    Voice musicVoice = NONE;
    Voice next = 1;
    bool warnedMusicPitch = false;
};

}  // namespace engine
