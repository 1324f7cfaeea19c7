/*
 * Computes where a picture goes, in local space: DrawRect fits it into the box, and Slices cuts
 * that fitted rectangle into cells. Without a positive sprite size both use the whole box, and
 * SetNativeSize changes nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>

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
    // The side with room to spare shrinks: a square sprite in a 200x100 box becomes 100x100, inset
    // by 50 at the left and right.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return Rect(box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h);
}

std::vector<Image::Slice> Image::Slices() const {
    const Rect box = DrawRect();
    const Vector2 size = spriteValue.size;
    if (size.x <= 0 || size.y <= 0) return {{box, 0, 1, 0, 1}};
    const float l = std::max(0.0f, border.left), r = std::max(0.0f, border.right);
    const float b = std::max(0.0f, border.bottom), t = std::max(0.0f, border.top);
    // One factor serves both axes, so corners keep their proportions: borders of 30 and 30 in a
    // box 40 wide give k = 2/3, two columns of 20 and no middle.
    float k = 1;
    if (l + r > box.width && l + r > 0) k = std::min(k, box.width / (l + r));
    if (b + t > box.height && b + t > 0) k = std::min(k, box.height / (b + t));
    const float xs[4] = {box.x, box.x + l * k, box.xMax() - r * k, box.xMax()};
    const float ys[4] = {box.y, box.y + b * k, box.yMax() - t * k, box.yMax()};
    // These fractions use the unscaled border, so a shrunken corner still shows its full part of
    // the sprite.
    const float us[4] = {0, std::min(1.0f, l / size.x), std::max(0.0f, 1 - r / size.x), 1};
    const float ss[4] = {0, std::min(1.0f, b / size.y), std::max(0.0f, 1 - t / size.y), 1};
    std::vector<Slice> out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            out.push_back({Rect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]), us[col],
                           us[col + 1], ss[row], ss[row + 1]});
        }
    return out;
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rect(); rt && spriteValue.size.x > 0 && spriteValue.size.y > 0) {
        // The size delta equals the box size only while both anchors coincide.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(spriteValue.size);
    }
}

}  // namespace engine
