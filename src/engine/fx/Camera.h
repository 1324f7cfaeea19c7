#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A camera films the subtrees of the objects named in `films` (found by exact name, inactive
// ones included) and then runs the image effects on its object (ImageEffect components, in
// component order) over the whole picture drawn so far. The renderer takes the enabled
// cameras in order of `depth` (then tree order): those below 0 before everything that no
// camera films (the canvases of the interface, drawn in screen pixels), those at 0 and above
// after it. A disabled camera draws nothing and runs no effect; what it films stays unseen.
// With no camera in the scene everything is drawn, in tree order.
//
// Canvases under a camera still cover the screen; the projection applies to world content
// (particles): the camera sits at its position looking along +z, with the view's centre at
// its x, y. Orthographic: `orthographicSize` world units from the centre to the top edge.
// Perspective: a point at distance d along z is scaled by (screen height / 2) /
// (tan(fieldOfView / 2) * d); points nearer than `nearClipPlane` are not drawn.
class Camera : public Component {
  public:
    float depth = 0;
    std::vector<std::string> films;
    bool orthographic = true;
    float orthographicSize = 540;  // world units, half the view's height
    float fieldOfView = 60;        // degrees, vertical
    float nearClipPlane = 0.3f;
    // Clear to backgroundColor before drawing. With an alpha below 1 the camera draws (and
    // runs its effects) on a layer of its own, which then goes over the picture: its effects
    // change only what it films.
    bool clear = false;
    Color backgroundColor = Color::Black();

    // A world point to screen pixels (origin lower-left, y up) on a screen of that size, and
    // the scale of world units there; false when the point is behind the near plane.
    bool WorldToScreen(Vector3 world, Vector2 screenSize, Vector2& screen, float& scale) const;
    float aspect() const;  // of the screen
};

}  // namespace engine
