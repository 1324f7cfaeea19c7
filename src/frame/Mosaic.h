#pragma once

#include "frame/CustomImageEffect.h"

// Square cells of `size` screen pixels, each of one colour; 1 leaves the picture as it is.
class Mosaic : public CustomImageEffect {
  public:
    float size = 1;

  protected:
    void UpdateMaterial() override;
};
