/*
 * Lays a root canvas over the screen and leaves nested ones where they are. Awake prepares what
 * the interface needs (types, pointer input, a RectTransform); Fit then rebuilds the whole
 * placement from the current screen size and scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiTypes.h"

namespace engine {

Vector2 Canvas::screenSize() {
    return Vector2(static_cast<float>(Platform::screenWidth()), static_cast<float>(Platform::screenHeight()));
}

void Canvas::Awake() {
    UiTypes::Register();
    PointerInput::Install();
    gameObject()->EnsureRectTransform();
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>(true);
}

void Canvas::SetScaleFactor(float s) {
    scale = s > 0 ? s : 1;
    Fit();
}

void Canvas::Fit() {
    if (!gameObject() || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->EnsureRectTransform();
    const Vector2 screen = screenSize();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scale);
    // With a centred pivot, half the screen puts the lower-left corner at the origin: 1920x1080 at
    // scale 2 is a 960x540 box centred on (960, 540).
    rt->SetAnchoredPosition(screen * 0.5f);
    rt->SetLocalRotation(Quaternion::Identity());
    rt->SetLocalScale({scale, scale, 1});
}

}  // namespace engine
