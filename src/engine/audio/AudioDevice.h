#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// What audio sources play through. A voice is one playing clip; handles are never reused, so
// a stale handle is simply not playing. Volumes are 0..1; pitch scales speed and height.
// Streamed voices are music: one at a time (a new one ends the last).
//
// Current() is the SDL_mixer device once a backend has opened one (MixerAudio), else a silent
// device, which logs one line when first used; tests install a RecordingAudio.
class AudioDevice {
  public:
    using Voice = long;
    static constexpr Voice NONE = 0;

    struct PlayRequest {
        const AudioClip* clip = nullptr;
        bool loop = false;
        float volume = 1, pitch = 1;
        bool streamed = false;
    };

    virtual ~AudioDevice() = default;
    virtual Voice Play(const PlayRequest& request) = 0;  // NONE when nothing plays
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPitch(Voice voice, float pitch) = 0;
    // The application was paused (sent to the background) or resumed.
    virtual void PauseAll(bool paused) = 0;
    virtual std::string name() const = 0;

    static AudioDevice& Current();
    // Takes over the device; none: back to silence.
    static void SetCurrent(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine
