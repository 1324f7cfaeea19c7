/*
 * Derives the scale from the screen size and hands it to the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at match
    // 0.5 give 1, where a plain average gives 1.25.
    return std::exp2(Lerp(logW, logH, matchWidthOrHeight));
}

void CanvasScaler::Apply() {
    if (Canvas* c = GetComponent<Canvas>()) c->SetScaleFactor(ScaleFor(Canvas::screenSize()));
}

}  // namespace engine
