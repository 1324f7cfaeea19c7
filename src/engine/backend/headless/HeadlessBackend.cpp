#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

bool HeadlessBackend::Start() {
    Platform::SetHeadless(true);
    if (Time::frameStep() <= 0) Time::SetFrameStep(DEFAULT_STEP);
    return true;
}

bool HeadlessBackend::PumpEvents(Scene&) {
    return true;
}

}  // namespace engine
