#include "modes/QzSaiten.h"

#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/ArrayExtensions.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TransformMemory.h"
#include "kanji/KanjiSub.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterMode(
    QzType::Saiten, []() -> std::unique_ptr<QzLogicBase> { return QzLogicBase::Make<QzSaiten>(); });

void Show(engine::Label* l, bool on) {
    if (l) l->gameObject()->SetActive(on);
}
}  // namespace

void QzSaiten::Construct() {
    qzType = QzType::Saiten;
    qzSeqence = QzSeqence::NonStop;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::Instant;
    handiTrick = HandiTrick::IntervalJump;
    tkName = TextKey::saiten_name;
    tkRule = TextKey::saiten_rule;
    tkIntro = IsSansu() ? TextKey::saiten_intro : TextKey::kjsaiten_intro;
    mainBGM = "comicalpizzicato";
    choiceCnt = 1;
    qsCnt = 20;
    subjectCntPerQs = 1;
    isSubjectAnsUnique = false;
    scoreDeductPower = 0;
    lockTime = 9;
    markOffset = -60;
    kcSubject.minKunokuriCnt = 1;
    kcSubject.minKunokuriLen = 4;
    maxScore = 20;
    kpExp = KanjiProp::ChrOkuri;
}

void QzSaiten::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtFormula = FindFromQzProps<engine::Label>("txtFormula");
    txtColAns = FindFromQzProps<engine::Label>("txtColAns");
    txtMessage = FindFromQzProps<engine::Label>("txtMessage");
    Cleanup();
}

void QzSaiten::Cleanup() {
    QzLogicBase::Cleanup();
    for (engine::Label* l : {txtFormula, txtColAns, txtMessage})
        Show(l, false);
}

void QzSaiten::SetLevel(const Level* level, bool lastQz) {
    QzLogicBase::SetLevel(level, lastQz);
    const bool firstLevel = level && level->index == 0;
    if (firstLevel && (QzAppType == AppType::Kanji || IsSansu()))
        qsCnt = 15;
    else if (IsSansu() && lvs() && lvs()->difficulity >= 2)
        qsCnt = 15;
    else
        qsCnt = 20;
    maxScore = qsCnt < 20 ? 30 : 20;
}

void QzSaiten::StartQz() {
    const int index = lv ? lv->index : 0;
    ansMin = index == 7 || index == 8 ? engine::Decimal::FromScaled(1, 3) : engine::Decimal(-1);
    QzLogicBase::StartQz();
    // 8 to 11 wrong items of 20, 6 to 8 of 15, in random places.
    const int n = engine::Random::Range(qsCnt * 4 / 10, qsCnt * 6 / 10);
    error.assign(static_cast<size_t>(std::max(0, qsCnt)), false);
    for (int i = 0; i < n && i < qsCnt; ++i)
        error[static_cast<size_t>(i)] = true;
    error = ArrayExtensions::Shuffle(error);
    speedUpStep = IsSansu() && index >= 5 ? 1.125f : 1.15f;
    questionDuration = (IsSansu() ? 5.4f : 4.f) + (qsCnt < 16 ? 1.f : 0.f);
}

bool QzSaiten::SpeedUp() const {
    return qsNum > 0 && qsNum % 5 == 0 && (qsNum > 5 || IsSansu());
}

void QzSaiten::InitQuestion() {
    QzLogicBase::InitQuestion();
    if (SpeedUp()) questionDuration -= speedUpStep;
    if (IsSansu()) {
        const LevelSansu* l = lvs();
        const float b = l ? std::pow(0.7f * l->difficulity + 0.3f * l->invisibility, 1.2f) : 1.f;
        comTimeMin = 0.21f * b + 0.06f;
        comTimeMax = 0.49f * b + 3.5f;
    } else {
        comTimeMin = 0.28f;
        comTimeMax = 3.6f;
    }
    comMiss = 0.03f;
    if (qsNum < 0 || qsNum >= static_cast<int>(error.size()) || !error[static_cast<size_t>(qsNum)]) return;
    if (IsSansu()) {
        if (Formula* f = CurFormula()) f->MakeMiss();
    } else if (KanjiSub* k = CurKanjiSub()) {
        k->MakeOkuriganaMiss();
    }
}

void QzSaiten::StartQuestion() {
    QzLogicBase::StartQuestion();
    if (!txtFormula) return;
    seqFormula.Kill();
    Tweens::Kill(txtFormula->gameObject());
    engine::Transform* t = txtFormula->transform();
    txtFormula->SetColor(engine::Color::White());
    Show(txtFormula, true);
    t->SetLocalEulerAngles({0, 0, 0});
    SceneExtension::SetLocalPositionX(t, -960);
    const Subject* s = CurSubject();
    SceneExtension::SetTextWithRuby(txtFormula, s ? s->expAll : "", 1);
    const TransformValue rest = TransformMemory::Get(txtFormula);
    SceneExtension::SetPreferredWidth(txtFormula, rest.localscale.x);
    const float x = rest.localPosition.x;
    seqFormula = Own(
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(t, x - 12, 0.2f).SetEase(Ease::OutCubic))
            .Append(Tweens::LocalMoveX(t, x + 12, questionDuration - 0.2f - OUT_TIME).SetEase(Ease::Linear)));
    if (SpeedUp() && txtMessage) {
        engine::Transform* m = txtMessage->transform();
        m->SetLocalScale(Vector3::One());
        Tweens::Kill(m);
        Show(txtMessage, true);
        engine::Label* banner = txtMessage;
        Own(Tweens::Scale(m, 0.f, 0.15f).SetEase(Ease::InExpo).SetLoops(8).OnComplete([banner] {
            Show(banner, false);
        }));
        SoundMan::PlaySe("speedup");
    }
    mainBGM = qsNum >= qsCnt - 5 ? "comicalpizzicato_fast" : "comicalpizzicato";
}

void QzSaiten::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    const Question* q = CurQs();
    if (q && !q->finished && questionElapsedTime >= questionDuration - OUT_TIME) ShowResult(true);
}

bool QzSaiten::IsCollectChoice(int /*choiceId*/) const {
    const Subject* s = CurSubject();
    return s && !s->hasError;
}

bool QzSaiten::OnChoice(int /*choiceId*/) {
    ShowResult(false);
    return true;
}

void QzSaiten::ShowResult(bool timeout) {
    Question* q = CurQs();
    const Subject* s = CurSubject();
    if (!q || !s) return;
    q->finished = true;
    const float d = timeout ? 0.f : 0.2f;
    const KanjiSub* k = IsSansu() ? nullptr : CurKanjiSub();
    if (s->hasError) {
        seqFormula.Kill();
        if (txtFormula)
            Own(Tweens::LocalRotate(txtFormula->transform(), {0, -90, 0}, 0.04f)
                    .SetEase(Ease::OutSine)
                    .SetDelay(d));
        if (!txtColAns) return;
        engine::Transform* t = txtColAns->transform();
        Tweens::Kill(txtColAns->gameObject());
        Show(txtColAns, true);
        if (k)
            SceneExtension::SetTextWithRuby(txtColAns, k->GetString(KanjiProp::ChrYomiOkuri), 0.7f);
        else
            SceneExtension::SetTextWithRuby(txtColAns, s->expAllCollect, 1);
        const TransformValue rest = TransformMemory::Get(txtColAns);
        t->SetLocalPosition(rest.localPosition);
        t->SetLocalEulerAngles({0, 0, 0});
        SceneExtension::SetPreferredWidth(txtColAns, rest.localscale.x);
        // Edge-on until it turns in, so the wrong form is never covered before it has turned away.
        t->SetLocalEulerAngles({0, 90, 0});
        seqFormula = Own(Tweens::NewSequence()
                             .AppendInterval(d + 0.04f)
                             .Append(Tweens::LocalRotate(t, {0, 0, 0}, 0.04f).SetEase(Ease::InSine))
                             .AppendInterval(timeout ? 0.37f : 1.62f)
                             .Append(Tweens::LocalMoveX(t, 960, 0.1f).SetEase(Ease::InCubic))
                             // Gone once out, not left half over the edge.
                             .AppendCallback([go = engine::Ref<engine::GameObject>(t->gameObject())] {
                                 if (engine::GameObject* o = go.get()) o->SetActive(false);
                             }));
        if (!timeout) questionElapsedTime = questionDuration - 2.2f;
        return;
    }
    if (!k || !txtFormula) return;  // a right equation drifts on until the item ends
    SceneExtension::SetTextWithRuby(txtFormula, k->GetString(KanjiProp::ChrYomiOkuri), 0.7f);
    seqFormula.Kill();
    seqFormula =
        Own(Tweens::NewSequence()
                .AppendInterval(timeout ? 0.4f : 1.7f)
                .Append(Tweens::LocalMoveX(txtFormula->transform(), 960, 0.11f).SetEase(Ease::InCubic)));
}
