/*
 * Switches an object off or destroys it after a delay: Start arms the component with the current
 * game time, and Update acts on it.
 */
#include "screens/Deactivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<Deactivator>("Deactivator")
        .Field("duration", &Deactivator::duration)
        .Field("kill", &Deactivator::kill);
    return true;
}();
}  // namespace

Deactivator* Deactivator::Start(engine::GameObject* go, float duration, bool kill) {
    if (!go) return nullptr;
    Deactivator* d = go->GetComponent<Deactivator>();
    // Reuses an existing component, so a second Start restarts the delay instead of adding a rival
    // timer.
    if (!d) d = go->AddComponent<Deactivator>();
    d->duration = duration;
    d->kill = kill;
    d->startedTime = engine::Time::time();
    return d;
}

void Deactivator::Update() {
    if (engine::Time::time() - startedTime <= duration) return;
    if (kill)
        engine::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}
