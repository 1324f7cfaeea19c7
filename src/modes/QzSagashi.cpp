#include "modes/QzSagashi.h"

#include <algorithm>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/ArrayExtensions.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "modes/QzNewSagashi.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"

using engine::Tweens;
using engine::Vector3;

void QzSagashi::Construct() {
    const bool kanji = !IsSansu();
    qzType = QzType::Sagashi;
    qzSeqence = QzSeqence::Single;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::EnterAnswering;
    handiTrick = HandiTrick::BombButton;
    tkName = kanji ? TextKey::kjsagashi_name : TextKey::sagashi_name;
    tkIntro = kanji ? TextKey::kjsagashi_intro : TextKey::sagashi_intro;
    tkRule = TextKey::sagashi_rule;
    tkAnswering = TextKey::sagashi_answering;
    mainBGM = "sagashi";
    isFaceCorner = true;
    answerTimeLimit = 3;
    qsCnt = 1;
    subjectCntPerQs = 1;
    choiceType = ChoiceType::NotUnique;
    kpExp = KanjiProp::Chr;
    if (kanji) kcSubject.minOnCnt = 1;
    kcChoice.kpCheckDup = KanjiProp::On;
    scoreDeductPower = kanji ? 1.5f : 0.75f;
    maxScore = 150;
    ansDecDigits = 1;
    lockTime = 12;
    txtNum.assign(210, nullptr);
}

void QzSagashi::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtOrg = FindFromQzProps<engine::Label>("txtOrg");
    btnCollect = FindFromQzProps<engine::Button>("btnCollect");
    btnWrong = FindFromQzProps<engine::Button>("btnWrong");
    goNumRoot = FindFromQzProps("NumRoot");
    if (btnCollect) btnCollect->onClick.AddListener([this] { OnCollect(); });
    if (btnWrong) btnWrong->onClick.AddListener([this] { OnWrong(); });
    if (!txtOrg || !btnCollect || !btnWrong || !goNumRoot)
        engine::Log::Warning(ObjName() + " : txtOrg, btnCollect, btnWrong or NumRoot is nothing");
    const float size = IsSansu() ? 1.f : 1.2f;
    for (size_t i = 0; i < txtNum.size(); ++i) {
        engine::GameObject* child = goNumRoot ? goNumRoot->GetChild(static_cast<int>(i)) : nullptr;
        engine::Label* l = child ? child->GetComponent<engine::Label>() : nullptr;
        txtNum[i] = l;
        if (!l) continue;
        if (txtOrg) {
            l->transform()->SetLocalScale(txtOrg->transform()->localScale());
            l->SetFont(txtOrg->font());
            l->SetFontSharedMaterial(txtOrg->fontSharedMaterial());
            l->SetOutlineColor(txtOrg->outlineColor());
            l->SetOutlineWidth(txtOrg->outlineWidth());
            l->SetFontSize(txtOrg->fontSize() * size);
            l->SetAlignment(txtOrg->alignment());
        }
        l->SetRaycastTarget(false);
    }
    Cleanup();
}

void QzSagashi::Cleanup() {
    QzLogicBase::Cleanup();
    for (engine::Label* l : txtNum) {
        if (!l) continue;
        Tweens::Kill(l->transform());
        l->gameObject()->SetActive(false);
    }
    if (btnWrong) btnWrong->gameObject()->SetActive(false);
    if (btnCollect) btnCollect->gameObject()->SetActive(false);
}

void QzSagashi::StartQz() {
    if (!IsSansu()) {
        const LevelKanji* level = lvk();
        const int g = level ? level->nen : 1;
        if (g < 3)
            xCNT = X_EASY_CNT, yCNT = Y_EASY_CNT;
        else if (g < 5)
            xCNT = X_MID_CNT, yCNT = Y_MID_CNT;
        else
            xCNT = X_KANJI_CNT, yCNT = Y_KANJI_CNT;
    } else if (!lv || lv->index == 0) {
        xCNT = X_KANJI_CNT, yCNT = Y_KANJI_CNT;
    } else {
        xCNT = X_CNT, yCNT = Y_CNT;
    }
    choiceCnt = xCNT * yCNT;
    QzLogicBase::StartQz();
}

int QzSagashi::TargetCell() const {
    const Question* q = GetQs(0);
    return q ? q->collectAns : -1;
}

void QzSagashi::InitQuestion() {
    QzLogicBase::InitQuestion();
    deleted = 0;
    const Question* q = CurQs();
    for (int i = 0; i < choiceCnt; ++i) {
        if (!InGrid(i)) continue;
        std::string text = GetChoice(i);
        if (q && i == q->collectAns) {
            if (const Formula* f = IsSansu() ? CurFormula() : nullptr)
                text = Formula::NumText(f->c);
            else if (const KanjiSub* k = IsSansu() ? nullptr : CurKanjiSub())
                text = k->kanji.chr;
        }
        txtNum[size_t(i)]->SetText(text);
    }
    std::vector<int> cells(static_cast<size_t>(std::max(0, choiceCnt)));
    for (int i = 0; i < choiceCnt; ++i)
        cells[size_t(i)] = i;
    idxNum = ArrayExtensions::Shuffle(cells);
    if (!IsSansu()) {
        questionDuration = static_cast<float>(choiceCnt);
        comTimeMin = questionDuration * 0.2f;
    } else {
        const LevelSansu* level = lvs();
        questionDuration = (level ? level->invisibility : 1) * 40;
        comTimeMin = questionDuration * 0.13f;
    }
    comTimeMax = questionDuration * 1.06f;
    comMiss = 0;
}

void QzSagashi::StartQuestion() {
    QzLogicBase::StartQuestion();
    FlyIn();
    if (btnWrong) btnWrong->gameObject()->SetActive(true);
    if (btnCollect) btnCollect->gameObject()->SetActive(true);
}

void QzSagashi::FlyIn() {
    if (!txtOrg || xCNT <= 0) return;
    const engine::Transform* org = txtOrg->transform();
    const int target = TargetCell();
    for (int i = 0; i < choiceCnt; ++i) {
        if (!InGrid(i)) continue;
        engine::Label* l = txtNum[size_t(i)];
        engine::Transform* t = l->transform();
        const int c = i % xCNT, r = i / xCNT;
        Vector3 start;
        if (engine::Random::Value() < 0.5f) {
            start.x = engine::Random::Value() < 0.5f ? -800.f : 800.f;
            start.y = static_cast<float>(engine::Random::Range(-450, 450));
        } else {
            start.x = engine::Random::Range(-800.f, 800.f);
            start.y = engine::Random::Value() < 0.5f ? -540.f : 540.f;
        }
        t->SetLocalPosition(start);
        t->SetLocalRotation(org->localRotation());
        t->SetLocalScale(org->localScale());
        l->gameObject()->SetActive(true);
        l->rect()->SetSizeDelta({36, 20});
        SceneExtension::SetPreferredWidth(l, org->localScale().x);
        const Vector3 scale = t->localScale();
        const float delay = 2 * engine::Random::Value();
        const int o = engine::Random::Range(1, 4);
        const int q = engine::Random::Range(0, 3);
        const Vector3 to((static_cast<float>(c) + 0.5f) / static_cast<float>(xCNT) * 920 - 460,
                         (static_cast<float>(r) + 0.5f) / static_cast<float>(yCNT) * 300 - 180, start.z);
        Own(Tweens::LocalMove(t, to, 1).SetDelay(delay).SetEase(engine::Ease::OutCubic));
        const float from = engine::Random::Range(4.f, 12.f);
        Own(Tweens::Scale(t, scale, 1).From(Vector3(from, from, from)).SetDelay(delay).SetEase(engine::Ease::InOutCubic));
        Vector3 end = org->localEulerAngles();
        end.x = static_cast<float>((o + q) * 360);
        Own(Tweens::LocalRotate(t, end, static_cast<float>(o + q), engine::RotateMode::Beyond360).SetDelay(delay));
        if (i == target && btnCollect) {
            btnCollect->transform()->SetParent(t, false);
            btnCollect->transform()->SetLocalPosition({0, 0, 0});
        }
    }
}

void QzSagashi::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    const int n = choiceCnt;
    const float start = 1 - VANISH_RATIO;
    if (questionRatio <= start || deleted >= n || deleted >= static_cast<int>(idxNum.size())) return;
    if (engine::Lerp(0, static_cast<float>(n - 1), (questionRatio - start) * (1 / VANISH_RATIO)) <
        static_cast<float>(deleted))
        return;
    const int k = idxNum[size_t(deleted)];
    if (k != TargetCell() && InGrid(k))
        Own(Tweens::ScaleX(txtNum[size_t(k)]->transform(), 0, 1).SetEase(engine::Ease::InBack));
    ++deleted;
}

bool QzSagashi::BeforeAnswering() {
    HideTouchBtnFirst();
    for (engine::Label* l : txtNum)
        if (l) Tweens::Pause(l->transform());
    if (btnCollect) btnCollect->transform()->SetRotation(engine::Quaternion::Identity());
    return true;
}

bool QzSagashi::AfterExitAnswering() {
    for (engine::Label* l : txtNum)
        if (l) Tweens::Play(l->transform());
    return true;
}

void QzSagashi::OnCollect() {
    GameStatus* gs = PlayContext::gameStatus();
    if (!QzNewSagashi::MayTouch(*this, gs)) return;
    SoundMan::PlaySe("click");
    IdentifyAsCollect(gs->ansPlayerId);
    const int target = TargetCell();
    if (!InGrid(target) || !txtOrg) return;
    engine::Transform* t = txtNum[size_t(target)]->transform();
    t->gameObject()->SetAsLastSibling();
    Own(Tweens::LocalRotate(t, {0, 0, 0}, 0.7f).SetEase(engine::Ease::OutBack));
    Own(Tweens::LocalRotate(t, {0, 360, 0}, 0.3f, engine::RotateMode::Beyond360).SetDelay(0.7f));
    Own(Tweens::Scale(t, txtOrg->transform()->localScale() * 7, 1).SetEase(engine::Ease::OutBack));
}

void QzSagashi::OnWrong() {
    GameStatus* gs = PlayContext::gameStatus();
    if (!QzNewSagashi::MayTouch(*this, gs)) return;
    SoundMan::PlaySe("click");
    IdentifyAsWrong(gs->ansPlayerId);
}

int QzSagashi::ComThinkingAnswering(float elapsedTime) {
    GameStatus* gs = PlayContext::gameStatus();
    if (!gs || elapsedTime <= 1.6f) return -1;
    const int p = gs->ansPlayerId;
    if (p < 0 || p > 1 || IsAnswered(p)) return -1;
    SoundMan::PlaySe("click");
    const Com* com = gs->com[size_t(p)];
    if (com && com->qsMiss)
        IdentifyAsWrong(p);
    else
        IdentifyAsCollect(p);
    return -1;
}

void QzSagashi::GrowTarget() {
    const int target = TargetCell();
    if (!InGrid(target) || !txtOrg) return;
    engine::Transform* t = txtNum[size_t(target)]->transform();
    t->gameObject()->SetAsLastSibling();
    Own(Tweens::Scale(t, txtOrg->transform()->localScale() * 7, 1).SetEase(engine::Ease::OutBack));
}

void QzSagashi::QsFinished() {
    GrowTarget();
    answerTime = {-1, -1};
}
