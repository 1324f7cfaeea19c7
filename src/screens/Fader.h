#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

// Fades the alpha of the image on its object, or else of its plain text, and shows or hides the
// object as the fade ends (shown when it faded to above 0).
class Fader : public engine::Component {
  public:
    // The object's Fader, added when it has none.
    static Fader* Add(engine::GameObject* go);

    // Fades the target's alpha to `to` over duration seconds after delay seconds, from `from`
    // (below 0: from the current alpha). Nothing happens while a fade runs unless overwrite (which
    // stops the fade it replaces), when the target already has the alpha `to`, or when there is
    // no image and no text.
    void Fade(float to, float duration, float from = -1, float delay = 0, bool overwrite = false,
              engine::Ease e = engine::Ease::Linear);

    float Alpha() const { return _a; }
    void SetAlpha(float a);
    void OnUpdate(float alpha);  // writes the alpha without keeping it
    bool IsFading() const { return isFading; }
    void GetTargetComponent() {}

    bool isFading = false;
    bool onCompActive = false;

  private:
    engine::Graphic* Target() const;

    engine::TweenHandle fading;  // the running fade, stopped by an overwriting one
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;
    float _a = 0;
};
