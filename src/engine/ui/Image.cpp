#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace engine {

Rect Image::DrawRect() const {
    const RectTransform* rt = rect();
    if (!rt) return {};
    const Rect box = rt->rect();
    const Vector2 size = spriteValue.size;
    if (!preserveAspect || size.x <= 0 || size.y <= 0 || box.width <= 0 || box.height <= 0) return box;
    const float aspect = size.x / size.y;
    float w = box.width, h = box.height;
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return Rect(box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h);
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rect(); rt && spriteValue.size.x > 0 && spriteValue.size.y > 0) {
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(spriteValue.size);
    }
}

}  // namespace engine
