#pragma once

#include "engine/core/Component.h"

// The flash of a touched bomb (the bomb template's root): it bursts out, fades and removes its
// object. The points label that the quiz screen takes out of the template is not touched.
class HandiTrickBlast : public engine::Component {
  public:
    float duration = 0.6f;  // seconds from the burst to the removal
    float startScale = 0.4f;
    float endScale = 1.4f;

  protected:
    void Start() override;
};
