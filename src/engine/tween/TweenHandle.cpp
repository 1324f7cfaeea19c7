/*
 * Looks the core up afresh through Core() on each call, so nothing here holds a pointer that could
 * go stale between calls. Queries and BindTarget accept nested tweens; Kill, Pause and Play first
 * pass through one guard that turns them away.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// Null means either a tween that is gone (silent) or a nested one (warned), so callers need a
// single test.
TweenCore* TopLevel(TweenCore* core, const char* operation) {
    if (core && core->parent) {
        Log::Warning(std::string("Tween.") + operation +
                     ": the tween is inside a sequence; control the sequence instead");
        return nullptr;
    }
    return core;
}
}  // namespace

bool TweenHandle::IsPlaying() const {
    const TweenCore* core = Core();
    if (!core) return false;
    // Only the outermost sequence's flag counts; a nested tween's own paused flag is not
    // consulted.
    while (core->parent)
        core = core->parent;
    return !core->paused;
}

float TweenHandle::Duration() const {
    const TweenCore* core = Core();
    return core ? core->duration : 0;
}

float TweenHandle::Elapsed() const {
    const TweenCore* core = Core();
    return core && core->position > 0 ? core->position : 0;
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* core = TopLevel(Core(), complete ? "Complete" : "Kill"))
        TweenRunner::Get().Kill(core, complete);
}

void TweenHandle::BindTarget(const Object* target) {
    TweenCore* core = Core();
    if (!core) return;
    core->target = target;
    core->targetAlive = target ? target->AliveToken() : nullptr;
    // Cleared first, so that an object which is neither component nor game object does not keep
    // the previous target's scene object.
    core->targetObject = nullptr;
    if (const auto* component = dynamic_cast<const Component*>(target))
        core->targetObject = component->gameObject();
    else if (dynamic_cast<const GameObject*>(target))
        core->targetObject = target;
}

void TweenHandle::Pause() {
    if (TweenCore* core = TopLevel(Core(), "Pause")) core->paused = true;
}

void TweenHandle::Play() {
    if (TweenCore* core = TopLevel(Core(), "Play")) core->paused = false;
}

}  // namespace engine
