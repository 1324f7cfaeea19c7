#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiTypes.h"

namespace engine {

namespace {
Vector2& Screen() {
    static Vector2 size(1920, 1080);
    return size;
}
}  // namespace

Vector2 Canvas::screenSize() {
    return Screen();
}
void Canvas::SetScreenSize(Vector2 pixels) {
    if (pixels.x > 0 && pixels.y > 0) Screen() = pixels;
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
    rt->SetAnchoredPosition(screen * 0.5f);
    rt->SetLocalRotation(Quaternion::Identity());
    rt->SetLocalScale({scale, scale, 1});
}

}  // namespace engine
