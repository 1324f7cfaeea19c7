#include "modes/QzMienai.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/Blur.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CircularBlur.h"
#include "engine/fx/Fisheye.h"
#include "engine/fx/RadialBlur.h"
#include "engine/fx/Vortex.h"
#include "engine/platform/Platform.h"
#include "frame/ArrayExtensions.h"
#include "frame/Level.h"
#include "frame/Mosaic.h"
#include "frame/Sand.h"
#include "frame/SceneExtension.h"
#include "frame/ScrMan.h"
#include "frame/SearchLight.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "frame/Util.h"
#include "kanji/KanjiSub.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

namespace {
const bool registered = QzDat::RegisterMode(QzType::Mienai, []() -> std::unique_ptr<QzLogicBase> {
    return QzLogicBase::Make<QzMienai>();
});

// The registry's front camera, found in the scene by the same name; asking the registry would
// build it where a test runs the quiz screen alone.
engine::Camera* FindFrontCamera() {
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* o = scene ? scene->Find("camFront") : nullptr;
    return o ? o->GetComponent<engine::Camera>() : nullptr;
}

bool IsSansuSeries(AppType t) {
    return t == AppType::Sansu || t == AppType::Sugaku;
}
}  // namespace

void QzMienai::Construct() {
    qzType = QzType::Mienai;
    qzSeqence = QzSeqence::Sub;
    qzBtn = QzBtn::Btn4;
    qzAnsMode = QzAnsMode::Instant;
    handiTrick = HandiTrick::SwapAndObfuscate;
    tkName = TextKey::mienai_name;
    tkRule = TextKey::mienai_rule;
    tkIntro = IsSansu() ? TextKey::mienai_intro : TextKey::kjmienai_intro;
    isFaceCorner = true;
    mainBGM = "new_world";
    choiceCnt = 4;
    qsCnt = 5;
    subjectCntPerQs = 1;
    lockTime = 8;
    markOffset = -80;
    kpExp = KanjiProp::OnKun;
    kcSubject.minOnKunCnt = 1;
    kcSubject2ndLevel.minNanOnKunCnt = 1;
    qsCnt2ndLevel = PlayContext::IsKanjiSeries(QzAppType) ? 1 : 0;
    kcChoice.kpCheckDup = KanjiProp::OnKun;
    kcChoice.minOnKunCnt = 1;
    maxScore = 100;
    questionDuration = 21;
}

void QzMienai::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtFormula = FindFromQzProps<engine::Label>("txtFormula");
    camFront = FindFrontCamera();
    if (engine::Camera* cam = camFront.get()) {
        engine::GameObject* o = cam->gameObject();
        mosaic = o->GetComponent<Mosaic>();
        sand = o->GetComponent<Sand>();
        searchLight = o->GetComponent<SearchLight>();
        blur = o->GetComponent<engine::Blur>();
        fisheye = o->GetComponent<engine::Fisheye>();
        vortex = o->GetComponent<engine::Vortex>();
        radical = o->GetComponents<engine::RadialBlur>();
        circular = o->GetComponent<engine::CircularBlur>();
    }
    Cleanup();
}

void QzMienai::Cleanup() {
    QzLogicBase::Cleanup();
    if (txtFormula) txtFormula->gameObject()->SetActive(false);
    if (engine::Camera* cam = camFront.get()) cam->SetEnabled(false);
}

void QzMienai::StartQz() {
    ansMin = lv && (lv->index == 7 || lv->index == 8) ? *engine::Decimal::Parse("0.01") : engine::Decimal(-1);
    QzLogicBase::StartQz();
    std::vector<int> order(EFFECT_CNT);
    for (int i = 0; i < EFFECT_CNT; ++i)
        order[static_cast<size_t>(i)] = i;
    order = ArrayExtensions::Shuffle(order);
    std::copy(order.begin(), order.end(), effectArr.begin());
    const LevelSansu* level = lvs();
    timePowBase = IsSansuSeries(QzAppType) && level ? 0.18f * (level->difficulity - 1) : 0.0f;
}

void QzMienai::InitQuestion() {
    QzLogicBase::InitQuestion();
    // The intro names the kind of the asked reading, which changes from question to question
    // (the last one asks a less common reading).
    SetIntro();
    effect = effectArr[static_cast<size_t>(std::clamp(qsNum, 0, EFFECT_CNT - 1))];
    const float r = engine::Random::Range(0.68f, 0.82f);
    timePow = r - timePowBase;
    const float f = IsSansu() ? 1.1f : QzAppType == AppType::Kanji ? 0.77f : 0.87f;
    const float screenHeight = static_cast<float>(engine::Platform::screenHeight());

    mosaicMax = f * 0.18f * screenHeight;
    if (mosaic) mosaic->size = mosaicMax;
    blurMax = f * screenHeight / 1080;
    if (blur) blur->blurSpread = blurMax;
    vortexMax = f * VORTEX_MAX;
    if (vortex) vortex->angle = vortexMax;
    radicalMax = f * RADICAL_MAX;
    for (size_t i = 0; i < radical.size() && i < 2; ++i) {
        radical[i]->strength = radicalMax;
        radical[i]->center = {0.5f + (i == 0 ? radicalRad : -radicalRad), 0.5f};
    }
    if (searchLight) {
        const float aspect = ScrMan::ScreenAspect();
        searchLight->center.assign(LIGHT_CNT, engine::Vector4());
        searchLight->radius.assign(LIGHT_CNT, 0.0f);
        for (int i = 0; i < LIGHT_CNT; ++i) {
            const float u1 = engine::Random::Value(), u2 = engine::Random::Value();
            searchLight->center[static_cast<size_t>(i)] = engine::Vector4(u1 * aspect, u2, 0, 0);
            const float sx = static_cast<float>(Util::RandSgn());
            const float sy = static_cast<float>(Util::RandSgn());
            searchLightDelta[static_cast<size_t>(i)] = {sx, sy};
        }
        searchLightMinX = 0.35f * (aspect - 1);
        searchLightMaxX = 1 + 0.65f * (aspect - 1);
        searchLightRadiusBase = IsSansu() ? 0.045f : 0.036f;
    }
    EnableEffects();

    if (engine::Camera* cam = camFront.get()) cam->SetEnabled(true);
    if (txtFormula) {
        if (IsSansu()) {
            const Formula* fm = CurFormula();
            txtFormula->SetText(fm ? fm->exp : "");
        } else {
            const KanjiSub* sub = CurKanjiSub();
            txtFormula->SetText(sub ? sub->kanji.chr : "");
        }
        SceneExtension::SetPreferredWidth(txtFormula, TransformMemory::Get(txtFormula).localscale.x);
        txtFormula->gameObject()->SetActive(true);
    }

    comMiss = 0.06f;
    comTimeMax = 1.01f * questionDuration;
    float d = 0.84f, e = 0.02f, k = 0;
    if (IsSansu()) {
        const Formula* fm = CurFormula();
        d = 1, e = 0.12f;
        k = fm ? std::max(static_cast<float>(Utf16::FromUtf8(fm->exp).size()) - 4, 0.0f) : 0;
    } else if (const KanjiSub* sub = CurKanjiSub()) {
        k = static_cast<float>(sub->kanji.kaku);
    }
    comTimeMin = (0.9f * r + 0.1f) * 0.37f * questionDuration * (d + e * k);
}

// Each effect only on its own question; sand, fisheye and the circular blur stay as the scene
// has them.
void QzMienai::EnableEffects() {
    if (mosaic) mosaic->SetEnabled(effect == 0);
    if (blur) blur->SetEnabled(effect == 1 && blur->blurSpread > 0);
    if (vortex) vortex->SetEnabled(effect == 2);
    for (size_t i = 0; i < radical.size(); ++i)
        radical[i]->SetEnabled(effect == 3 && i < 2);
    if (searchLight) searchLight->SetEnabled(effect == 4);
}

void QzMienai::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    const float q = std::pow(std::max(questionRatio, 0.0f), timePow);
    if (mosaic) mosaic->size = engine::Lerp(mosaicMax, 1, std::sqrt(q));
    if (blur) {
        blur->blurSpread = engine::Lerp(blurMax, 0, std::pow(q, 1.4f));
        blur->SetEnabled(effect == 1 && blur->blurSpread > 0);
    }
    if (vortex) vortex->angle = engine::Lerp(vortexMax, 0, std::pow(q, VORTEX_POWER));
    if (radical.size() >= 2) {
        const float theta = 8 * engine::PI * q, dist = (1 - std::min(q, 1.0f)) * radicalRad;
        radical[0]->strength = radical[1]->strength = engine::Lerp(radicalMax, 0, q * q);
        radical[0]->center = {0.5f + dist * std::cos(theta), 0.5f + dist * std::sin(theta)};
        radical[1]->center = {0.5f + dist * std::cos(theta + engine::PI), 0.5f + dist * std::sin(theta + engine::PI)};
    }
    if (searchLight && searchLight->center.size() >= LIGHT_CNT && searchLight->radius.size() >= LIGHT_CNT) {
        const float grown = q < LIGHT_BIGGER_RATIO
                                ? searchLightRadiusBase
                                : engine::Lerp(searchLightRadiusBase, 1, std::pow((q - 0.5f) * 2, 4.0f));
        const float dt = engine::Time::deltaTime();
        for (int i = 0; i < LIGHT_CNT; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (2 * q < static_cast<float>(i) / LIGHT_CNT) {
                searchLight->radius[k] = 0;
                continue;
            }
            searchLight->radius[k] = grown;
            engine::Vector4& c = searchLight->center[k];
            engine::Vector2& dir = searchLightDelta[k];
            c.x += dir.x * 0.5f * dt;
            c.y += dir.y * 0.5f * dt;
            if (c.x < searchLightMinX) dir.x = 1;
            if (c.x > searchLightMaxX) dir.x = -1;
            if (c.y < 0.15f) dir.y = 1;
            if (c.y > 0.75f) dir.y = -1;
        }
    }
}
