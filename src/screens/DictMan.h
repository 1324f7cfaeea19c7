#pragma once

#include "engine/core/Component.h"

// Placeholder for the dictionary screen on "DictRoot": it lets the registry and the start-up find it, and
// keeps the grade that the menu hands over.
class DictMan : public engine::Component {
  public:
    int Nen = -1;  // the grade to show; below 0: none
};
