/*
 * Holds the one current audio device and creates a silent one on demand, so callers of Current
 * always get a device.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
    auto& device = Slot();
    if (!device) {
        Log::Info("Audio: no audio device is open; the game runs silent");
        device = std::make_unique<SilentAudio>();
    }
    return *device;
}

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    // The assignment destroys the previous device, so references from Current must not be kept
    // across it.
    Slot() = std::move(device);
}

}  // namespace engine
