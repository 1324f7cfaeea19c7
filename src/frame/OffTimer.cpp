/*
 * Set reuses the object's timer or adds one and stamps the start; Update then polls the game
 * clock.
 */
#include "frame/OffTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"

void OffTimer::Set(engine::GameObject* go, float time) {
    if (!go) return;
    OffTimer* t = go->GetComponent<OffTimer>();
    if (!t) t = go->AddComponent<OffTimer>();
    t->time = time;
    t->startedTime = engine::Time::time();
    // A timer that has run out disabled itself, so arming it again must enable it.
    t->SetEnabled(true);
    go->SetActive(true);
}

void OffTimer::Update() {
    if (engine::Time::time() > startedTime + time) {
        gameObject()->SetActive(false);
        SetEnabled(false);
    }
}

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<OffTimer>("OffTimer").Field("time", &OffTimer::time);
    return true;
}();
}  // namespace
