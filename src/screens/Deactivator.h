#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Hides (or, with kill, destroys) its object once more than `duration` seconds of game time
// have passed since Start; it stays enabled, so a later show is hidden again at once.
class Deactivator : public engine::Component {
  public:
    float duration = 0;
    bool kill = false;
    float startedTime = 0;

    // The object's Deactivator (added when it has none), armed from now. Does not show the object.
    static Deactivator* Start(engine::GameObject* go, float duration, bool kill);

  protected:
    void Update() override;
};
