#include "screens/TopMan.h"

#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Splash.h"
#include "frame/Director.h"
#include "frame/Gb.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<TopMan>("TopMan");
    return true;
}();
}  // namespace

void TopMan::Update() {
    if (startedTime < 0) {
        if (engine::Splash::isFinished() && engine::Time::frameCount() > 2)
            startedTime = engine::Time::time();
        return;
    }
    if (engine::Time::time() - startedTime < WAIT) return;
    startedTime = -1;
    if (Director* d = Gb::Director()) d->SetScrMode(ScreenMode::MENU);
}
