#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

bool HeadlessBackend::Start() {
    Platform::SetHeadless(true);
    // A clipboard of its own, so that a share goes where it goes on a desktop; no browser.
    Platform::SetServices({[](const std::string& text) {
                               static std::string clipboard;
                               clipboard = text;
                               return true;
                           },
                           nullptr, nullptr});
    if (Time::frameStep() <= 0) Time::SetFrameStep(DEFAULT_STEP);
    return true;
}

bool HeadlessBackend::PumpEvents(Scene&) {
    return true;
}

}  // namespace engine
