#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// No sound at all: every play gives NONE and nothing is ever playing.
class SilentAudio final : public AudioDevice {
  public:
    Voice Play(const PlayRequest&) override { return NONE; }
    void Stop(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetVolume(Voice, float) override {}
    void SetPitch(Voice, float) override {}
    void PauseAll(bool) override {}
    std::string name() const override { return "silent"; }
};

}  // namespace engine
