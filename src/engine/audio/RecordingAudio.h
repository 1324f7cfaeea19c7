#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device for tests: it plays nothing but keeps a line for every call and knows what plays.
// A voice plays until it is stopped, a newer streamed voice replaces it, or, when it does not
// loop, Finish ends it (clips have no length here).
class RecordingAudio final : public AudioDevice {
  public:
    struct Event {
        enum class Kind { Play, Stop, Volume, Pitch, Pause, Resume } kind;
        Voice voice = NONE;
        std::string clip;  // the clip's resource path (Play)
        bool loop = false, streamed = false;
        float value = 0;  // Play: volume; Volume, Pitch: the new value
        float pitch = 1;  // Play
    };

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPitch(Voice voice, float pitch) override;
    void PauseAll(bool paused) override;
    std::string name() const override { return "recording"; }

    const std::vector<Event>& events() const { return log; }
    void ClearEvents() { log.clear(); }
    // Ends every voice that does not loop, as if its clip had run out.
    void Finish();
    // The clips playing now, in the order they started.
    std::vector<std::string> Playing() const;
    float VolumeOf(Voice voice) const;

  private:
    struct Live {
        Voice voice;
        std::string clip;
        bool loop, streamed;
        float volume, pitch;
    };
    std::vector<Event> log;
    std::vector<Live> live;
    Voice next = 1;
};

}  // namespace engine
