/*
 * Computes the volume from the captured start and the elapsed time, not from the previous frame,
 * so uneven frames add no drift.
 */
#include "frame/AudioFader.h"

#include <algorithm>

#include "engine/core/Time.h"

void AudioFader::Fade(engine::AudioSource* source, float target, float seconds) {
    audioSource = source;
    duration = seconds;
    targetVolume = target;
    startedVolume = source ? source->volume() : 0;
    startedTime = engine::Time::time();
}

void AudioFader::Update() {
    if (startedTime < 0) return;
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        Clear();
        return;
    }
    // From 0.8 to 0.2 over 2 s, t is 0.5 after 1 s and the volume 0.5.
    const float t =
        duration > 0 ? std::clamp((engine::Time::time() - startedTime) / duration, 0.0f, 1.0f) : 1.0f;
    source->SetVolume(startedVolume + (targetVolume - startedVolume) * t);
    if (t >= 1) Clear();
}
