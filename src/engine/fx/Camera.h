#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Scene;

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
    // With a see-through background: the camera's layer covers only the screen rectangle
    // around the rect transforms of the objects it films (their own rectangles, whole pixels,
    // within the screen), so its effects work on that part alone (the layer knows its place,
    // RenderTexture::Placement). What a filmed object draws outside its rectangle is cut off.
    bool clipToFilms = false;

    // The objects named in `films` that exist, in that order. Each name is looked up once and
    // the object kept while it lives; a name not found yet, or whose object is gone, is looked
    // up again on the next call, and so is every name after `films` changed.
    const std::vector<GameObject*>& Filmed(const Scene& scene);

    // A world point to screen pixels (origin lower-left, y up) on a screen of that size, and
    // the scale of world units there; false when the point is behind the near plane.
    bool WorldToScreen(Vector3 world, Vector2 screenSize, Vector2& screen, float& scale) const;
    float aspect() const;  // of the screen

  private:
    std::vector<std::string> filmedNames;
    std::vector<Ref<GameObject>> filmedRefs;
    std::vector<GameObject*> filmedNow;
};

}  // namespace engine
