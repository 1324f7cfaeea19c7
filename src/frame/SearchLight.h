#pragma once

#include <vector>

#include "engine/fx/Vector4.h"
#include "frame/CustomImageEffect.h"

// Up to seven circles of sight in a dark picture. Circle i is centred at (center[i].x,
// center[i].y) in screen heights (y 0 at the bottom, x from 0 to the screen's aspect) with the
// radius radius[i] in the same unit; radius 0 shows nothing of it. An empty array leaves the
// program's array as it was.
class SearchLight : public CustomImageEffect {
  public:
    static constexpr int LIGHT_CNT = 7;
    std::vector<engine::Vector4> center = std::vector<engine::Vector4>(LIGHT_CNT);
    std::vector<float> radius = std::vector<float>(LIGHT_CNT, 0.0f);

  protected:
    void UpdateMaterial() override;
};
