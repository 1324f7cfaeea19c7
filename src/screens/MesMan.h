#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The fading message banner on "imgMes": Show fades it in while it narrows from 17 times its
// width (0.5 s), holds it for the duration, fades it out while it widens (0.5 s) and hides it.
class MesMan : public engine::Component {
  public:
    static constexpr float FADE = 0.5f;  // seconds in and out

    void Show(const std::string& mes, float duration);
    // Alpha of the label and the image (colours kept); x scale 1 + 16 (1 - ratio^2).
    void SetFade(float ratio);

    float mesStartedTime = 0;
    float mesDuration = 0.4f;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Image> imgMes;
    engine::Ref<engine::Label> txtMes;
};
