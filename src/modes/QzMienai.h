#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "play/QzLogicBase.h"

namespace engine {
class Blur;
class Camera;
class CircularBlur;
class Fisheye;
class Label;
class RadialBlur;
class Vortex;
}  // namespace engine
class Mosaic;
class Sand;
class SearchLight;

// The hidden-subject quiz: five questions, each subject under one of five effects of the front
// camera (mosaic, blur, vortex, two circling radial blurs, seven roaming search lights) that
// clears as the question's 21 s run; every effect once per quiz, in random order.
class QzMienai : public QzLogicBase {
  public:
    static constexpr int EFFECT_CNT = 5;
    static constexpr int LIGHT_CNT = 7;
    static constexpr float VORTEX_MAX = 640;          // degrees of twist at strength 1
    static constexpr float RADICAL_MAX = 1.7f;        // radial-blur strength at strength 1
    static constexpr float VORTEX_POWER = 0.4f;       // exponent of the vortex's fading
    static constexpr float LIGHT_BIGGER_RATIO = 0.5f;  // eased ratio from which the lights grow

    engine::Label* txtFormula = nullptr;
    Mosaic* mosaic = nullptr;
    Sand* sand = nullptr;
    SearchLight* searchLight = nullptr;
    engine::Blur* blur = nullptr;
    engine::Fisheye* fisheye = nullptr;
    engine::Vortex* vortex = nullptr;
    std::vector<engine::RadialBlur*> radical;  // every radial blur of the camera; two are used
    engine::CircularBlur* circular = nullptr;
    float mosaicMax = 0;
    float blurMax = 1;
    float vortexMax = 0;
    float radicalMax = 0;
    float radicalRad = 1;  // centres' distance from the middle at full strength, in screens
    float circularMax = 10;
    std::array<engine::Vector2, LIGHT_CNT> searchLightDelta{};  // each component 1 or -1
    float searchLightMinX = 0, searchLightMaxX = 0;              // the lights' band, screen heights
    float searchLightRadiusBase = 0;
    std::array<int, EFFECT_CNT> effectArr{};
    int effect = 0;  // 0 mosaic, 1 blur, 2 vortex, 3 radial blurs, 4 search lights
    float timePow = 0;
    float timePowBase = 0;

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void UpdateMain(float qRatio) override;

  protected:
    friend class QzLogicBase;
    QzMienai() = default;

  private:
    void EnableEffects();
    engine::Ref<engine::Camera> camFront;
};
