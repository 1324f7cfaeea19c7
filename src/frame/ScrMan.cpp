/*
 * Caches the main canvas, its panel and its scaler once in Awake, then answers size questions from
 * them. Panel sizes are read live on each call, while the shorter and longer sides are a snapshot
 * that changes only when OnSize runs. The getters fall back to zero sizes, unit scale or the
 * default reference when a reference was not found, so they can be called before Awake too.
 */
#include "frame/ScrMan.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<ScrMan>("ScrMan");
    return true;
}();

constexpr engine::Vector2 DEFAULT_REF{1920, 1080};
}  // namespace

void ScrMan::Awake() {
    goCanvasMain = Gb::FindGo("CanvasMain");
    goPanel = goCanvasMain ? SceneExtension::FindChild(goCanvasMain, "Panel") : nullptr;
    rtPanel = goPanel ? goPanel->rectTransform() : nullptr;
    canvas = goCanvasMain ? goCanvasMain->GetComponent<engine::Canvas>() : nullptr;
    canvasScaler = goCanvasMain ? goCanvasMain->GetComponent<engine::CanvasScaler>() : nullptr;
    OnSize();
}

void ScrMan::OnSize() {
    const engine::Vector2 s = GetScrSize();
    // Without a panel GetScrSize gives zero, so both sides become 0.
    minWH = std::min(s.x, s.y);
    maxWH = std::max(s.x, s.y);
}

engine::Vector2 ScrMan::GetScrSize() const {
    return rtPanel ? rtPanel->sizeDelta() : engine::Vector2{};
}

engine::Vector3 ScrMan::GetPanelSizeVec3() const {
    const engine::Vector2 s = GetScrSize();
    return {s.x, s.y, 0};
}

engine::Rect ScrMan::GetPanelRect() const {
    return rtPanel ? rtPanel->rect() : engine::Rect{};
}

engine::Rect ScrMan::GetCanvasPixelRect() const {
    engine::RectTransform* rt = goCanvasMain ? goCanvasMain->rectTransform() : nullptr;
    if (!rt) return {};
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);  // a root canvas's world units are screen pixels
    // Corners 0 and 2 are diagonal opposites, so their differences give width and height.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

engine::Vector3 ScrMan::GetCanvasMainScale() const {
    return goCanvasMain ? goCanvasMain->transform()->localScale() : engine::Vector3::One();
}

// Neither the size delta nor the parent's rectangle depends on the panel's own scale, so repeated
// calls give the same factor instead of shrinking further. A 1920 wide panel in a 1440 wide parent
// gets 1440 / 1920 = 0.75; a wider parent is capped at 1.
void ScrMan::FitPanelWidth(engine::GameObject* panel, bool fit) {
    engine::RectTransform* rt = panel ? panel->rectTransform() : nullptr;
    const engine::RectTransform* canvas =
        panel && panel->parent() ? panel->parent()->rectTransform() : nullptr;
    if (!rt || !canvas) return;
    float k = 1;
    const float panelW = rt->sizeDelta().x, shown = canvas->rect().width;  // both in canvas units
    if (fit && panelW > 0 && shown > 0) k = std::min(1.f, shown / panelW);
    if (rt->localScale().x != k) rt->SetLocalScale({k, k, 1});
}

engine::Vector2 ScrMan::GetRefSize() const {
    return canvasScaler ? canvasScaler->referenceResolution : DEFAULT_REF;
}

engine::Rect ScrMan::GetRefRect(float leftRatio, float topRatio, float widthRatio, float heightRatio) const {
    const engine::Vector2 ref = GetRefSize();
    return {ref.x * leftRatio, ref.y * topRatio, ref.x * widthRatio, ref.y * heightRatio};
}

// With a 1920 x 1080 reference and a 960 x 540 screen, (960, 540) becomes (960, 540), and the
// screen's middle (480, 270) becomes (0, 0).
engine::Vector2 ScrMan::Real2Ref(engine::Vector2 v) const {
    const engine::Vector2 ref = GetRefSize();
    const float w = static_cast<float>(engine::Platform::screenWidth());
    const float h = static_cast<float>(engine::Platform::screenHeight());
    return {v.x / w * ref.x - ref.x * 0.5f, v.y / h * ref.y - ref.y * 0.5f};
}

float ScrMan::ScreenAspect() {
    return static_cast<float>(engine::Platform::screenWidth()) /
           static_cast<float>(engine::Platform::screenHeight());
}

float ScrMan::RefAspect() const {
    const engine::Vector2 ref = GetRefSize();
    return ref.x / ref.y;
}
