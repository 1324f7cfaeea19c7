#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a user interface. A root canvas (none above it) covers the screen: its box is
// the screen size divided by the scale factor, its scale is the scale factor and its lower-left
// corner sits at the screen's origin, so world units of its children are screen pixels (origin
// lower-left, y up). Graphics draw and take touches in tree order, later on top; a canvas with
// a higher sorting order is on top of one with a lower. Its sorting layer ranks it against
// particle systems as theirs does (a nested canvas that overrides sorting may take one above
// the effects). The screen size comes from Platform.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;              // a nested canvas keeps its parent's order unless set
    std::string sortingLayerName = "Default";  // drawn with particle systems of this layer

    float scaleFactor() const { return scale; }
    void SetScaleFactor(float s);  // refits at once; values not above 0 are taken as 1
    bool isRootCanvas() const;

    // Places the canvas over the screen now (it also does so each frame).
    void Fit();

    // The screen size in pixels, as the backend reports it to Platform.
    static Vector2 screenSize();

  protected:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

  private:
    float scale = 1;
};

}  // namespace engine
