#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

// Shows the picture of the running edition on the image of its object: the picture the image
// has in the scene for the Kanji edition, `sansu` and `kanji2` (resource paths) for the others.
// Set each time it is shown. An empty path keeps the scene's picture.
class EditionImage : public engine::Component {
  public:
    std::string sansu;
    std::string kanji2;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Sprite kanji;  // the scene's own
};
