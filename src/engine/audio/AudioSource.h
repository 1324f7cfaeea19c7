#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips through AudioDevice::Current(). Play starts `clip` from its beginning (ending
// what this source played with Play before); PlayOneShot plays a clip once over whatever plays,
// at volume x volumeScale; Stop ends both. A `streamed` source plays its clip as music (decoded
// while it plays; one piece of music at a time in the whole game); others play effects.
// Volume (0..1) and pitch (1: as recorded) apply at once to what plays, one-shots included.
// Hiding or destroying the source's object stops it. Defaults: no clip, no loop, volume 1,
// pitch 1, not streamed, no play on awake.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool streamed = false;
    bool playOnAwake = false;

    float volume() const { return volumeValue; }
    void SetVolume(float v);
    float pitch() const { return pitchValue; }
    void SetPitch(float p);
    bool mute() const { return muted; }
    void SetMute(bool m);

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // The clip of Play, or a one-shot, is still playing.
    bool isPlaying() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Shot {
        AudioDevice::Voice voice;
        float scale;
    };
    float Effective(float scale) const { return muted ? 0 : volumeValue * scale; }
    void Prune();

    float volumeValue = 1, pitchValue = 1;
    bool muted = false;
    AudioDevice::Voice main = AudioDevice::NONE;
    std::vector<Shot> shots;
};

}  // namespace engine
