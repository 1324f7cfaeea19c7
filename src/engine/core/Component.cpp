/*
 * Gives a component access to its game object and scene, and keeps OnEnable and OnDisable paired.
 * Without a game object, lookups return null or an empty name, and routine calls do nothing beyond
 * a warning on start.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

RectTransform* Component::rectTransform() const {
    return gameObject_ ? gameObject_->rectTransform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored, so a change made while inactive is kept although no callback
    // runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroyed_) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback: if OnEnable calls SetEnabled(false), OnDisable runs at once,
        // nested inside it.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // The id 0 means that nothing was started.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("StartRoutine: \"" + name() + "\" is inactive; the routine was not started");
        return 0;
    }
    return gameObject_->scene()->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (gameObject_) gameObject_->scene()->StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->scene()->StopAllRoutines(*this);
}

}  // namespace engine
