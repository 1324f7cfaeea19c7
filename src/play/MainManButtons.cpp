// The quiz screen's question buttons: set-up, entry, exchange, exit and clearing.
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/ExButton.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

namespace {

// Resizes along the horizontal axis only, so the group's height stays as the scene laid it out.
void SetWidth(GameObject* group, float width) {
    engine::RectTransform* rt = group->EnsureRectTransform();
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

// Sets the scale to 0.9 first, so the endless yoyo swings between 0.9 and 1.1 whatever scale an
// earlier tween left behind. One full breath takes two seconds.
void Breathe(engine::Transform* t) {
    t->SetLocalScale(Vector3::One() * 0.9f);
    MainMan::Own(Tweens::Scale(t, 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo));
}

}  // namespace

// Readies both players' buttons for the next question. The quiz logic is initialised first,
// because the loops below read its choiceCnt, isChoiceLong and GetChoice. For each player the
// order is group, big button, choice buttons, then labels and disguises.
void MainMan::InitQuestion() {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs) return;
    const auto started = std::chrono::steady_clock::now();
    q->InitQuestion();
    Show(goCountDown, false);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info("InitQuestionTime : " + std::to_string(static_cast<float>(ms)) + "ms");
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        q->InitCom(gs->IsCom(p) ? gs->com[i] : nullptr);
        // A computer player's buttons are disabled, so a touch on that side cannot press them.
        const bool human = !gs->IsCom(p);
        for (GameObject* g : {go1Button[i], go4Button[i]}) {
            if (!g) continue;
            // A locked player's group is left where it is; only an unlocked one goes back to its
            // remembered place.
            if (!gs->IsLocked(p)) TransformMemory::Reset(g);
            const bool wide = q->isChoiceLong || g == go1Button[i];
            SetWidth(g, wide ? ANSBTN_WIDE : ANSBTN_NORMAL);
            for (ExButton* b : g->GetComponentsInChildren<ExButton>(true))
                b->SetEnabled(human);
        }
        if (GameObject* big = Get1Button(p)) {
            Tweens::Kill(big);
            TransformMemory::Reset(big);
            if (auto* l = big->GetComponentInChildren<engine::Label>(true)) l->SetText(gs->GetPlayerName(p));
            Breathe(big->transform());
        }
        for (int c = 0; c < q->choiceCnt; ++c) {
            GameObject* b = Get4Button(p, c);
            if (!b) continue;
            TransformMemory::Reset(b);
            Tweens::Kill(b);
            TransformMemory::Reset(b);
            // With position and both offsets at zero, the button fits its anchor box again, which
            // also undoes any shuffle of the choices.
            if (engine::RectTransform* rt = b->rectTransform()) {
                rt->SetAnchoredPosition({0, 0});
                rt->SetOffsetMin({0, 0});
                rt->SetOffsetMax({0, 0});
            }
            Breathe(b->transform());
        }
        bool disguised = false;
        for (int c = 0; c < q->choiceCnt; ++c) {
            GameObject* b = Get4Button(p, c);
            if (!b) continue;
            if (auto* l = SceneExtension::FindAndGetComponent<engine::Label>(b, "txtChoice")) {
                SceneExtension::SetTextWithRuby(l, q->GetChoice(c), 0.8f);
                SceneExtension::SetPreferredWidth(l, 1);
                // The handicap disguise chooses the scan material; without it the normal one,
                // even when that is the label's default (none), or a scan would outlive its quiz.
                if (PlayContext::IsKanjiSeries()) l->SetFontSharedMaterial(fontMaterial[i][0]);
            }
            // Shows the real choice again before any disguise is applied, since an earlier
            // question may have left a dummy text or a "?" in its place.
            ObfuscateChoice(b, false, nullptr);
            b->transform()->SetLocalScale(Vector3::One() * 0.9f);
            // The call stands left of the || on purpose: the other way round, the first disguised
            // button would short-circuit the rest and leave them plain.
            disguised = DisguiseChoice(p, b) || disguised;
        }
        // Runs once per player, after all the choices are in place, because it shuffles their
        // positions.
        if (disguised) SetUpDisguisedSlot(p);
        TurnOffBtn(p);
    }
}

// Slides both players' buttons in from their own side of the screen. Passing QzBtn::None means the
// kind that the quiz itself uses.
void MainMan::ShowChoiceBtn(QzBtn qzBtn) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q) return;
    const QzBtn kind = qzBtn == QzBtn::None ? q->qzBtn : qzBtn;
    for (int p = 0; p < 2; ++p) {
        GameObject* g = GetBtn(kind, p);
        if (!g) continue;
        g->SetActive(true);
        for (GameObject* child : Children(g)) {
            engine::Transform* t = child->transform();
            const float x = t->localPosition().x;
            const float r = engine::Random::Value();
            const float side = p == 0 ? -450.f : 450.f;
            // The start distance is 450 times 1 + 5r^10, so it is mostly close to 450 with a rare
            // far outlier: r = 0.5 gives about 452, r = 0.9 about 1234. Without a handicap delay,
            // the product of two random values favours short waits.
            float d = 0;
            if (!HandiEntryDelay(p, d)) d = engine::Random::Value() * engine::Random::Value();
            // Kept by transform so that TrickSwapBtn can tell that a button is still entering and
            // leave it alone.
            dictAnsBtnAppearTween[t] = Own(Tweens::LocalMoveX(t, x, 1)
                                               .From(x + side * (1 + 5 * std::pow(r, 10.f)))
                                               .SetEase(Ease::OutBack)
                                               .SetDelay(d));
        }
    }
    if (gs && gs->IsHumanVsCom() && q->qzAnsMode == QzAnsMode::Timer && goHideComAns) {
        GameObject* g1 = GetBtn(kind, 1);
        if (engine::RectTransform* rt = goHideComAns->EnsureRectTransform(); g1) {
            // The cover is made a quarter wider than the computer's button group, so it overlaps
            // both edges.
            const float w = g1->EnsureRectTransform()->rect().width;
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1.25f * w);
        }
        const float startX = TransformMemory::Get(goHideComAns).localPosition.x;
        // Moved 360 aside before it is activated, so it first appears off its place and drops back
        // after 1.5 seconds.
        SceneExtension::SetLocalPositionX(goHideComAns->transform(), startX + 360);
        Own(Tweens::LocalMoveX(goHideComAns->transform(), startX, 1.5f)
                .SetDelay(1.5f)
                .SetEase(Ease::OutBounce));
        goHideComAns->SetActive(true);
        links->FaceSetPosition(false, 1, 0);
    }
}

// Exchanges one player's button kind for the other. btnSwapped is updated even when a group is
// missing and nothing moves.
void MainMan::SwapBtnType(int playerId, QzBtn qzBtn) {
    QzLogicBase* q = CurQz();
    if (!q) return;
    btnSwapped = qzBtn != q->qzBtn;
    GameObject* show = GetBtn(qzBtn, playerId);
    GameObject* hide = GetBtn(AlterBtn(qzBtn), playerId);
    if (!show || !hide) return;
    // The slide-in is skipped in one case only: a return to the quiz's own kind for a locked
    // player, whose group stays where it was.
    if (btnSwapped || !Gs()->IsLocked(playerId))
        Own(Tweens::LocalMoveX(show->transform(), TransformMemory::Get(show).localPosition.x, 0.75f));
    show->SetActive(true);
    const float out = TransformMemory::Get(hide).localPosition.x + (playerId == 0 ? -450.f : 450.f);
    Own(Tweens::LocalMoveX(hide->transform(), out, 0.75f));
    // One second outlasts the 0.75 second slide, so the group is not switched off while still
    // moving.
    StartRoutine(HideLater(hide, 1));
}

engine::Routine MainMan::HideLater(GameObject* go, float delay) {
    // The object may be destroyed during the wait, so a Ref is held and checked afterwards instead
    // of the raw pointer.
    engine::Ref<GameObject> ref(go);
    co_await engine::WaitForSeconds{delay};
    if (GameObject* o = ref.get()) o->SetActive(false);
}

// Clears a player's choices away, keeping the child at index enlargeBtnId enlarged. A negative id
// keeps none, so all slide out.
void MainMan::EscapeChoiceBtn(int playerId, int enlargeBtnId) {
    GameObject* group = GetBtn(CurKind(), playerId);
    if (!group) return;
    Question* qs = Gs()->CurQs();
    int i = 0;
    for (GameObject* child : Children(group)) {
        engine::Transform* t = child->transform();
        // Stops the breathing and any entry or trick tween first, or they would fight the moves
        // started below.
        Tweens::Kill(child);
        if (enlargeBtnId < 0 || enlargeBtnId != i) {
            Own(Tweens::LocalMoveX(t, playerId == 0 ? -100.f : 100.f, 0.5f)
                    .SetDelay(0.25f)
                    .SetEase(Ease::InOutSine));
        } else {
            Own(Tweens::Scale(t, 1.2f, 0.5f).SetEase(Ease::OutBack));
            ObfuscateChoice(child, false, nullptr);
            // At the score it shrinks away: left there, it would peek out around the plate.
            if (qs && qs->finished) {
                Own(Tweens::Move(t, links->HeaderScorePos(playerId), 0.25f));
                // The half-second delay lets the enlargement finish first; two scale tweens
                // running together would pull against each other.
                Own(Tweens::Scale(t, 0.f, 0.25f).SetDelay(0.5f).SetEase(Ease::InBack));
            }
        }
        ++i;
    }
}

void MainMan::ObfuscateChoice(GameObject* goChoiceBtn, bool obfuscate, const std::string* dummy) {
    if (!goChoiceBtn) return;
    GameObject* question = SceneExtension::FindChild(goChoiceBtn, "txtQuestion");
    GameObject* choice = SceneExtension::FindChild(goChoiceBtn, "txtChoice");
    Show(question, obfuscate);
    Show(choice, !obfuscate);
    if (dummy && question) {
        if (auto* l = question->GetComponentInChildren<engine::Label>(true)) {
            l->SetText(*dummy);
            SceneExtension::SetPreferredWidth(l, 1);
        }
    }
}

void MainMan::TurnOffBtn(int playerId) {
    // Any id other than 0 or 1 is ignored, which keeps the array index in range.
    if (playerId == 0 || playerId == 1) Show(goAnsBtnFlash[size_t(playerId)], false);
}

// Hides and empties what one question put on the screen, including the copies, bombs and sheep
// parented under goDummyButtons. The quiz logic is left untouched.
void MainMan::CleanupSubQs() {
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        Show(go1Button[i], false);
        Show(go4Button[i], false);
        TurnOffBtn(p);
        Show(imgRight[i], false);
        Show(imgWrong[i], false);
        Show(txtTimeupPlayer[i], false);
        if (go4Button[i]) {
            for (engine::Text* t : go4Button[i]->GetComponentsInChildren<engine::Text>(true))
                t->SetText("");
            for (engine::Label* l : go4Button[i]->GetComponentsInChildren<engine::Label>(true))
                l->SetText("");
        }
        if (goDummyButtons[i]) SceneExtension::DestroyAllChildren(goDummyButtons[i], false);
    }
    Show(goCountDown, false);
    Show(goHideComAns, false);
    for (engine::Label* l :
         {txtMiniCountDown, txtQsNum, txtColAns, txtAnsDeltaTime, txtColAnsIntro, txtTimeup})
        Show(l, false);
}

void MainMan::CleanupObj() {
    // Tweens go first, so none is still driving an object while the steps below hide it or destroy
    // it.
    Tweens::KillAll();
    if (QzLogicBase* q = CurQz()) q->Cleanup();
    CleanupSubQs();
    Show(imgIntroWindow, false);
    Show(txtFinished, false);
    if (txtIntro) SceneExtension::SetTextWithRuby(txtIntro, "", 1);
    if (txtIntroKanji) txtIntroKanji->SetText("");
    if (imgIntroWindow) imgIntroWindow->SetAlpha(0);
    links->SetNoiseEffect(false);
    links->DisableFrontCamera();
    links->FaceHide();
}
