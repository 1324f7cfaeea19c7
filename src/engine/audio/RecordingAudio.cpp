#include "engine/audio/RecordingAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioDevice::Voice RecordingAudio::Play(const PlayRequest& r) {
    if (!r.clip) return NONE;
    if (r.streamed)
        live.erase(std::remove_if(live.begin(), live.end(), [](const Live& l) { return l.streamed; }),
                   live.end());
    const Voice v = next++;
    live.push_back({v, r.clip->path(), r.loop, r.streamed, r.volume, r.pitch});
    log.push_back({Event::Kind::Play, v, r.clip->path(), r.loop, r.streamed, r.volume, r.pitch});
    return v;
}

void RecordingAudio::Stop(Voice voice) {
    auto it = std::find_if(live.begin(), live.end(), [&](const Live& l) { return l.voice == voice; });
    if (it == live.end()) return;
    live.erase(it);
    log.push_back({Event::Kind::Stop, voice});
}

bool RecordingAudio::IsPlaying(Voice voice) const {
    return std::any_of(live.begin(), live.end(), [&](const Live& l) { return l.voice == voice; });
}

void RecordingAudio::SetVolume(Voice voice, float volume) {
    for (Live& l : live)
        if (l.voice == voice) {
            l.volume = volume;
            Event e{Event::Kind::Volume, voice};
            e.value = volume;
            log.push_back(e);
        }
}

void RecordingAudio::SetPitch(Voice voice, float pitch) {
    for (Live& l : live)
        if (l.voice == voice) {
            l.pitch = pitch;
            Event e{Event::Kind::Pitch, voice};
            e.value = pitch;
            log.push_back(e);
        }
}

void RecordingAudio::PauseAll(bool paused) {
    log.push_back({paused ? Event::Kind::Pause : Event::Kind::Resume});
}

void RecordingAudio::Finish() {
    live.erase(std::remove_if(live.begin(), live.end(), [](const Live& l) { return !l.loop; }), live.end());
}

std::vector<std::string> RecordingAudio::Playing() const {
    std::vector<std::string> clips;
    for (const Live& l : live)
        clips.push_back(l.clip);
    return clips;
}

float RecordingAudio::VolumeOf(Voice voice) const {
    for (const Live& l : live)
        if (l.voice == voice) return l.volume;
    return 0;
}

}  // namespace engine
