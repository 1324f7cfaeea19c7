#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

// Removes its object (hides it with onlyDisabled, else destroys it) afterStoppedTime seconds
// after its particle system has stopped and died out, or afterStartedTime seconds after the
// object was last shown (0: no such lifetime).
class ParticleSuicide : public engine::Component {
  public:
    bool onlyDisabled = false;
    float afterStoppedTime = 0;
    float afterStartedTime = 0;

    float startedTime = 0;
    float stoppedTime = 0;  // 0: not seen stopped yet

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Suicide();
    engine::Ref<engine::ParticleSystem> ps;
};
