#pragma once

#include "frame/CustomImageEffect.h"

// A sand-like threshold look; `threshold` goes to the program unchanged (0: no sand).
class Sand : public CustomImageEffect {
  public:
    float threshold = 0;

  protected:
    void UpdateMaterial() override;
};
