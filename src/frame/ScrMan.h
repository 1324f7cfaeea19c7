#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class RectTransform;
}  // namespace engine

// The shape of the screen and of the main canvas: the screen's aspect ratio in pixels, the
// canvas's reference resolution and the size of its panel "Panel" (the visible area of the user
// interface, in canvas units). Takes its references when created; the panel's shorter and longer
// sides are measured then and kept.
class ScrMan : public engine::Component {
  public:
    engine::GameObject* goCanvasMain = nullptr;
    engine::GameObject* goPanel = nullptr;
    engine::RectTransform* rtPanel = nullptr;
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Canvas* canvas = nullptr;
    float minWH = 0;
    float maxWH = 0;

    void OnSize();
    float GetMinWH() const { return minWH; }
    float GetMaxWH() const { return maxWH; }
    // The panel's stated size (its size delta); zero without a panel.
    engine::Vector2 GetScrSize() const;
    engine::Vector3 GetPanelSizeVec3() const;
    engine::Rect GetPanelRect() const;
    // The main canvas's rectangle in screen pixels (origin lower-left).
    engine::Rect GetCanvasPixelRect() const;
    engine::Vector3 GetCanvasMainScale() const;
    // The scaler's reference resolution; 1920 x 1080 without a scaler.
    engine::Vector2 GetRefSize() const;
    engine::Rect GetRefRect(float leftRatio, float topRatio, float widthRatio, float heightRatio) const;
    // A screen position in pixels in reference units from the screen's centre.
    engine::Vector2 Real2Ref(engine::Vector2 v) const;
    // Width over height of the screen in pixels.
    static float ScreenAspect();
    float RefAspect() const;
    // On a screen narrower than the panel, shrinks the panel until its whole width shows (a
    // screen whose edges hold what a player reads and touches); back to full size when not fit.
    static void FitPanelWidth(engine::GameObject* panel, bool fit);

  protected:
    void Awake() override;
};
