#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Fades a source's volume linearly over seconds of scaled game time, once per frame.
class AudioFader : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    float startedTime = -1;  // game time at the fade's start; below 0 when idle
    float startedVolume = 0;
    float duration = 0;  // seconds; 0 or less jumps to the target at the next frame
    float targetVolume = 0;

    // Starts from the source's current volume, replacing a fade under way.
    void Fade(engine::AudioSource* source, float target, float seconds);
    // Ends the fade; the volume stays where it is.
    void Clear() { startedTime = -1; }
    bool IsFading() const { return startedTime >= 0; }

  protected:
    void Update() override;
};
