/*
 * Removes its object, or only deactivates it, once its particle system has run out or a time limit
 * has passed. Start and OnEnable set the clocks that Update compares with game time.
 */
#include "screens/ParticleSuicide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<ParticleSuicide>("ParticleSuicide")
        .Field("onlyDisabled", &ParticleSuicide::onlyDisabled)
        .Field("afterStoppedTime", &ParticleSuicide::afterStoppedTime)
        .Field("afterStartedTime", &ParticleSuicide::afterStartedTime);
    return true;
}();
}  // namespace

void ParticleSuicide::Start() {
    startedTime = engine::Time::time();
    ps = gameObject()->GetComponent<engine::ParticleSystem>();
}

// An object that was only deactivated gets its full time again when it is reused.
void ParticleSuicide::OnEnable() {
    startedTime = engine::Time::time();
    stoppedTime = 0;
}

void ParticleSuicide::Update() {
    const float now = engine::Time::time();
    // Here 0 means "not stopped yet", so only the first frame without particles is recorded.
    if (const engine::ParticleSystem* p = ps.get(); p && p->isStopped() && p->particleCount() == 0 && stoppedTime == 0)
        stoppedTime = now;
    if (stoppedTime != 0 && now >= stoppedTime + afterStoppedTime) {
        Suicide();
        return;
    }
    // An afterStartedTime of 0 turns the limit off.
    if (afterStartedTime != 0 && now >= startedTime + afterStartedTime) Suicide();
}

void ParticleSuicide::Suicide() {
    if (onlyDisabled)
        gameObject()->SetActive(false);
    else
        engine::Destroy(gameObject());
}
