#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

// Shows the picture of the current language on the image of its object: the picture it had
// when created for Japanese, image[language - 1] for the others. Set before its first frame
// and each time it is shown.
class ImageLocalizer : public engine::Component {
  public:
    std::vector<engine::Sprite> image;  // one per language after Japanese: entry 0 for English
    engine::Image* imageComponent = nullptr;
    engine::Sprite defaultImage;

    void SetSprite();

  protected:
    void Awake() override;
    void OnEnable() override { SetSprite(); }
    void Start() override { SetSprite(); }
};
