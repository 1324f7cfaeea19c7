#pragma once

#include "engine/core/Component.h"

// Puts the particle system of its object on the sorting layer "Overlay1" with `sortingOrder`,
// on its first frame.
class ParticleSortingLayer : public engine::Component {
  public:
    static constexpr const char* LAYER = "Overlay1";
    int sortingOrder = 0;

  protected:
    void Start() override;
};
