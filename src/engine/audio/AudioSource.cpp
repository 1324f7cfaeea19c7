/*
 * Plays one main clip and any number of overlapping one-shots through the current AudioDevice. The
 * source holds voice handles, main and the shots list, and passes volume and pitch changes on to
 * them. Disabling the source stops them all, and enabling it starts the main clip if playOnAwake
 * is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    volumeValue = Clamp01(v);
    AudioDevice& d = AudioDevice::Current();
    if (main != AudioDevice::NONE) d.SetVolume(main, Effective(1));
    // Each shot keeps its own scale, so a quieter effect stays quieter in proportion when the
    // source volume changes.
    for (const Shot& s : shots)
        d.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetPitch(float p) {
    // Zero and negative pitches are raised to 0.01; there is no upper limit.
    pitchValue = std::max(p, 0.01f);
    AudioDevice& d = AudioDevice::Current();
    if (main != AudioDevice::NONE) d.SetPitch(main, pitchValue);
    for (const Shot& s : shots)
        d.SetPitch(s.voice, pitchValue);
}

void AudioSource::SetMute(bool m) {
    muted = m;
    // Sends the volumes again so that voices already playing follow the new mute state.
    SetVolume(volumeValue);
}

// Restarts the main clip and leaves running one-shots alone.
void AudioSource::Play() {
    AudioDevice& d = AudioDevice::Current();
    if (main != AudioDevice::NONE) d.Stop(main);
    // Cleared before the clip check, so a source without a clip does not keep the handle of a
    // stopped voice.
    main = AudioDevice::NONE;
    if (!clip) return;
    main = d.Play({clip.get(), loop, Effective(1), pitchValue, streamed});
}

void AudioSource::Stop() {
    AudioDevice& d = AudioDevice::Current();
    if (main != AudioDevice::NONE) d.Stop(main);
    main = AudioDevice::NONE;
    for (const Shot& s : shots)
        d.Stop(s.voice);
    shots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Drops finished voices first, so the list does not grow with every effect played.
    Prune();
    // Never streamed, even if the source is, because a new streamed voice would end the music.
    const auto v =
        AudioDevice::Current().Play({oneShot.get(), false, Effective(volumeScale), pitchValue, false});
    if (v != AudioDevice::NONE) shots.push_back({v, volumeScale});
}

// Finished shots may still be listed here, so each handle is asked; pruning is left to
// PlayOneShot.
bool AudioSource::isPlaying() const {
    const AudioDevice& d = AudioDevice::Current();
    if (main != AudioDevice::NONE && d.IsPlaying(main)) return true;
    return std::any_of(shots.begin(), shots.end(), [&](const Shot& s) { return d.IsPlaying(s.voice); });
}

void AudioSource::Prune() {
    const AudioDevice& d = AudioDevice::Current();
    shots.erase(
        std::remove_if(shots.begin(), shots.end(), [&](const Shot& s) { return !d.IsPlaying(s.voice); }),
        shots.end());
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Field("clip", std::function<bool(AudioSource&, const FieldNode&, std::string&)>(
                           [](AudioSource& s, const FieldNode& n, std::string& e) {
                               std::string path;
                               if (!DecodeField(n, path, e)) return false;
                               // A path that loads no clip still counts as a decoded field: clip
                               // is then null and Play starts nothing.
                               s.clip = AudioClip::Load(path);
                               return true;
                           }))
        .Field("loop", &AudioSource::loop)
        .Field("streamed", &AudioSource::streamed)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", std::function<bool(AudioSource&, const FieldNode&, std::string&)>(
                             [](AudioSource& s, const FieldNode& n, std::string& e) {
                                 float v = 1;
                                 if (!DecodeField(n, v, e)) return false;
                                 // Goes through the setter so that a value from data is clamped
                                 // like one set in code; pitch does the same.
                                 s.SetVolume(v);
                                 return true;
                             }))
        .Field("pitch", std::function<bool(AudioSource&, const FieldNode&, std::string&)>(
                            [](AudioSource& s, const FieldNode& n, std::string& e) {
                                float v = 1;
                                if (!DecodeField(n, v, e)) return false;
                                s.SetPitch(v);
                                return true;
                            }));
    return true;
}();
}  // namespace

}  // namespace engine
