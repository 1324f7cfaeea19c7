// The quiz screen's answer intake and the marks, timers and feedback it shows for answers.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/AppType.h"
#include "frame/Formatter.h"
#include "frame/OffTimer.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"

using engine::Ease;
using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

namespace {

// Shown for `duration` seconds when that is above 0, else until something hides it.
void ShowFor(GameObject* o, float duration) {
    // A null object is passed over, so callers can hand in scene objects that were not found.
    if (!o) return;
    // Zero and negative durations both mean no time limit. MarkPlayer passes -1, so its marks stay
    // up until other code hides them.
    if (duration > 0)
        OffTimer::Set(o, duration);
    else
        o->SetActive(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Buttons by slot

GameObject* MainMan::GetBtn(QzBtn qzBtn, int playerId) const {
    // Any slot other than 0 or 1 yields null before it can index the arrays, which is why callers
    // test the result and not the slot.
    if (playerId != 0 && playerId != 1) return nullptr;
    switch (qzBtn) {
        case QzBtn::Btn1:
            return go1Button[size_t(playerId)];
        case QzBtn::Btn4:
            return go4Button[size_t(playerId)];
        case QzBtn::None:
            break;
    }
    return nullptr;
}

// Scene names count from 1 while slots count from 0: player 0 looks for "ansbtn1". The search
// starts at the slot's own one-button group, and a missing group gives null.
GameObject* MainMan::Get1Button(int player) const {
    GameObject* g = GetBtn(QzBtn::Btn1, player);
    return g ? SceneExtension::FindChild(g, "ansbtn" + std::to_string(player + 1)) : nullptr;
}

// Both numbers in the name are one higher than the arguments: player 1, choice 2 looks for
// "ansbtn2_3". The choice is the 0-based index also used by collectAns, not the 1-based digit of a
// button id.
GameObject* MainMan::Get4Button(int player, int choice) const {
    GameObject* g = GetBtn(QzBtn::Btn4, player);
    return g ? SceneExtension::FindChild(
                   g, "ansbtn" + std::to_string(player + 1) + "_" + std::to_string(choice + 1))
             : nullptr;
}

// True also guarantees that CurQz() is not null; Wrong and Unlock rely on this when they
// dereference it without another test.
bool MainMan::HasButtons() const {
    const QzLogicBase* q = CurQz();
    return q && q->qzBtn != QzBtn::None;
}

// Gives the kind of group to work on now, so feedback such as FlashBtn lands on the swapped-in
// buttons and not on the quiz's usual ones.
QzBtn MainMan::CurKind() const {
    const QzLogicBase* q = CurQz();
    if (!q) return QzBtn::None;
    return btnSwapped ? AlterBtn(q->qzBtn) : q->qzBtn;
}

// Returns a snapshot of the direct children, so a caller may reparent or reorder them while
// walking the list without skipping any.
std::vector<GameObject*> MainMan::Children(GameObject* group) const {
    std::vector<GameObject*> out;
    if (!group) return out;
    for (int i = 0; i < group->childCount(); ++i)
        out.push_back(group->GetChild(i));
    return out;
}

// ---------------------------------------------------------------------------------------------
// Judging presses

void MainMan::OnAnsBtnPressed(int btnId) {
    // Judges a press by the current step, for people and for the computer alike, since ComPress
    // comes through here too. In MAIN the quiz's answer mode decides what a press means; while a
    // rival holds the question it can merely show how late it was; in ANSWERING the buzzing
    // player's choice is judged. Other steps ignore presses.
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    // Negative ids must go before the division: -5 / 10 truncates to 0 and would pass as a press
    // of slot 0.
    if (!q || !gs || btnId < 0) return;
    // The tens digit is the slot and the units digit the button: 13 gives p = 1, k = 3 and choice
    // c = 2, while 10 gives p = 1, k = 0, the slot's single button.
    const int p = btnId / 10;
    const int k = btnId % 10;
    if (p != 0 && p != 1) return;
    const int c = k - 1;
    const int o = 1 - p;
    const auto pi = size_t(p);
    Question* qs = gs->CurQs();
    // Without a question this is -1, which no choice button can match because c is at least 0 when
    // k is at least 1.
    const int collectAns = qs ? qs->collectAns : -1;
    // Yields the rival when it is a computer, else null. A computer has its press time planned in
    // qsTime, so its delay can be shown at once; a human rival's delay has to wait for the actual
    // press.
    auto comO = [&]() -> Com* { return gs->IsCom(o) ? gs->com[size_t(o)] : nullptr; };

    switch (step) {
        case STEP::MAIN: {
            // A recorded answer blocks further presses by the same slot until Unlock resets it, so
            // a wrong choice cannot be followed by a second guess while the penalty runs.
            if (gs->IsLocked(p) || !qs || qs->finished || q->answer[pi] >= 0) return;
            q->answerTime[pi] = q->questionElapsedTime;
            if (k >= 1) {
                q->answer[pi] = c;
                switch (q->qzAnsMode) {
                    case QzAnsMode::Instant: {
                        FlashBtn(p, c);
                        // The answer stays recorded here and the step stays MAIN, so the other
                        // slot can still take the question.
                        if (c != collectAns) {
                            Wrong(p, -1);
                            return;
                        }
                        q->QsFinished();
                        // The winner and the real time of the press must be stored before the step
                        // changes: the SUB_COLLECT case compares against both when the rival
                        // presses late.
                        gs->ansPlayerId = p;
                        gs->ansRealTime = engine::Time::realtimeSinceStartup();
                        SubCollect(p, false);
                        EscapeChoiceBtn(p, c);
                        EscapeChoiceBtn(o, -1);
                        SetStep(STEP::SUB_COLLECT);
                        // The difference is how much later the computer would have pressed. With
                        // qsTime 4.2 and a press at 4.0 the label shows 0.2; above 0.3
                        // ShowDeltaTime shows nothing.
                        if (Com* com = comO(); com && !gs->IsLocked(o))
                            ShowDeltaTime(o, k, com->qsTime - q->questionElapsedTime);
                        break;
                    }
                    case QzAnsMode::Timer:
                    case QzAnsMode::InfinityLoop:
                        PlaySe("answer");
                        if (q->qzAnsMode == QzAnsMode::InfinityLoop) FlashBtn(p, c);
                        EscapeChoiceBtn(p, c);
                        // A timed question ends early once both slots have answered; InfinityLoop
                        // changes no step here. Neither mode marks the answer at this point.
                        if (q->qzAnsMode == QzAnsMode::Timer && q->BothAnswered())
                            SetStep(STEP::PRESENT_COLANS_1);
                        break;
                    case QzAnsMode::EnterAnswering:
                    case QzAnsMode::EnterAnswering4Btn:
                        break;
                }
            } else {
                FlashBtn(p, 0);
                switch (q->qzAnsMode) {
                    case QzAnsMode::Instant: {
                        // A single button asks whether the item now on offer is right. A refused
                        // press ends here with no penalty, and since no answer is recorded in this
                        // branch the slot can press again.
                        if (!q->OnChoice(0)) return;
                        if (!q->IsCollectChoice(0)) {
                            Wrong(p, 0.8f);
                            return;
                        }
                        gs->ansPlayerId = p;
                        gs->ansRealTime = engine::Time::realtimeSinceStartup();
                        SubCollect(p, true);
                        SetStep(STEP::SUB_COLLECT);
                        if (Com* com = comO();
                            com && !gs->IsLocked(o) && !com->qsMiss && q->IsCollectChoice(0))
                            ShowDeltaTime(o, 0, com->qsTime - q->questionElapsedTime);
                        break;
                    }
                    case QzAnsMode::EnterAnswering:
                    case QzAnsMode::EnterAnswering4Btn: {
                        gs->StartAnswering(p);
                        PlaySe("answer");
                        SetStep(STEP::ENTER_ANSWERING);
                        Com* com = comO();
                        if (!com || gs->IsLocked(o)) break;
                        if (q->qzAnsMode == QzAnsMode::EnterAnswering ||
                            (!com->qsMiss && q->IsEnableEnterAnswering()))
                            ShowDeltaTime(o, 0, com->qsTime - q->questionElapsedTime);
                        break;
                    }
                    case QzAnsMode::Timer:
                        // The single button has no choice number, so 0 stands for "pressed" and
                        // makes the slot count as answered in the test at the top of this case.
                        q->answer[pi] = 0;
                        PlaySe("answer");
                        if (q->BothAnswered()) SetStep(STEP::PRESENT_COLANS_1);
                        break;
                    case QzAnsMode::InfinityLoop:
                        q->answer[pi] = 0;
                        PlaySe("answer");
                        break;
                }
            }
            break;
        }
        case STEP::SUB_COLLECT:
        case STEP::ENTER_ANSWERING:
            // Here just the slot that lost the race is heard, and not while it is locked. Its
            // press changes no score or step.
            if (p != 1 - gs->ansPlayerId || gs->IsLocked(p)) return;
            // Late presses count for the single button or for the right choice; a late wrong
            // choice shows nothing. The delay is taken on the real-time clock, the same one that
            // stamped ansRealTime.
            if (k == 0 || c == collectAns)
                ShowDeltaTime(p, k, engine::Time::realtimeSinceStartup() - gs->ansRealTime);
            break;
        case STEP::ANSWERING:
            if (p != gs->ansPlayerId) return;
            q->answerTime[pi] = q->questionElapsedTime;
            // The single button carries no choice to judge, so a repeated buzz while answering
            // leaves the step as it is.
            if (k == 0) return;
            FlashBtn(p, c);
            if (c == collectAns) {
                // The question is finished before the button's text is refreshed, so GetChoice is
                // asked about a finished question.
                q->QsFinished();
                UpdateCollectAnsBtn();
                SubCollect(p, false);
                EscapeChoiceBtn(o, -1);
            } else {
                Wrong(p, -1);
            }
            EscapeChoiceBtn(p, c);
            // Right or wrong, one choice ends the answering; unlike the Instant mode, a wrong one
            // also leaves the step.
            SetStep(STEP::EXIT_ANSWERING);
            break;
        default:
            break;
    }
}

// Presses for a computer slot once the question has run past its planned time, by sending the same
// button ids a person would. Locks and finished questions stop it here as they would a person.
void MainMan::ComPress(int p) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    Com* com = gs->com[size_t(p)];
    Question* qs = gs->CurQs();
    if (!com || q->questionElapsedTime <= com->qsTime || gs->IsLocked(p) || !qs || qs->finished) return;
    if (q->qzSeqence == QzSeqence::NonStop) {
        switch (q->qzAnsMode) {
            case QzAnsMode::EnterAnswering4Btn:
                // The inequality is an exclusive or: a computer that plays well presses while the
                // buzz is right (false != true), and one set to miss presses while it is not (true
                // != false).
                if (com->qsMiss != q->IsEnableEnterAnswering()) OnAnsBtnPressed(p * 10);
                break;
            case QzAnsMode::EnterAnswering:
                OnAnsBtnPressed(p * 10);
                break;
            default:
                // Same rule for items judged on the spot: qsMiss false waits for a right item,
                // qsMiss true goes for a wrong one.
                if (q->qzBtn != QzBtn::None && com->qsMiss != q->IsCollectChoice(0)) OnAnsBtnPressed(p * 10);
                break;
        }
        return;
    }
    // Outside non-stop quizzes one answer per question is enough; this keeps the computer from
    // pressing again in each later frame.
    if (q->answer[size_t(p)] != -1) return;
    if (q->qzBtn == QzBtn::Btn1) {
        OnAnsBtnPressed(p * 10);
    } else if (q->qzBtn == QzBtn::Btn4) {
        // The random draw does not exclude the right choice, so a computer set to miss may still
        // hit it.
        const int choice = com->qsMiss ? engine::Random::Range(0, q->choiceCnt) : qs->collectAns;
        OnAnsBtnPressed(p * 10 + choice + 1);
        // A miss is used up by one press. If the slot is unlocked again in the same question, its
        // next press goes for the right answer.
        com->qsMiss = false;
    }
}

// Books a right answer for one slot. The mark is drawn before gs->Collect, so ShowCollectSymbol
// sees kjCol as it stood before this answer; the header likewise memorizes the scores before
// UpdateScore changes them.
void MainMan::SubCollect(int playerId, bool isShort) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs || (playerId != 0 && playerId != 1)) return;
    if (Question* qs = gs->CurQs()) qs->finished = true;
    // The top praise needs the full score, no earlier mistake by this slot and a quiz whose score
    // can drop at all; where scoreDeductPower is 0 a full score earns nothing extra.
    const bool super =
        q->score == q->maxScore && gs->wrongCnt[size_t(playerId)] == 0 && q->scoreDeductPower > 0;
    ShowCollectSymbol(playerId, super, isShort ? 1.f : 2.f);
    links->HeaderMemorizePlayerScore();
    gs->Collect(playerId);
    gs->UpdateScore(playerId, q->score);
    answeredQuestionRatio = q->QuestionRatio();
    // The short form wins over the super one: a short collect plays "collect_short" even when
    // super is true.
    PlaySe(isShort ? "collect_short" : super ? "collect_super" : "collect", 0.8f);
}

// Takes the penalty from gs->Wrong, shows it on the cross and slides the slot's buttons outward.
// With showCrossTime at 0 or below the cross stays until something such as Unlock hides it.
void MainMan::Wrong(int playerId, float showCrossTime) {
    GameStatus* gs = Gs();
    if (!gs || (playerId != 0 && playerId != 1)) return;
    const int demerit = gs->Wrong(playerId);
    ShowWrongSymbol(playerId, demerit, showCrossTime);
    if (HasButtons()) {
        if (GameObject* g = GetBtn(CurQz()->qzBtn, playerId)) {
            // A trick animation still running on the group would compete with the slide for the
            // same transform, so it is ended first.
            if (auto it = dictAnsBtnTrickTween.find(g->transform()); it != dictAnsBtnTrickTween.end())
                it->second.Kill();
            Own(Tweens::LocalMoveX(g->transform(), playerId == 0 ? -240.f : 240.f, 0.25f)
                    .SetRelative()
                    .SetDelay(0.5f));
        }
    }
    PlaySe("wrong");
    RefreshInfo();
}

// Undoes what Wrong left behind: the buttons return to their memorized x, the cross goes and the
// answer is cleared, so the slot can press again. The target is absolute, so repeated slides do
// not add up.
void MainMan::Unlock(int playerId) {
    TurnOffBtn(playerId);
    if (HasButtons()) {
        if (GameObject* g = GetBtn(CurQz()->qzBtn, playerId))
            Own(Tweens::LocalMoveX(g->transform(), TransformMemory::Get(g).localPosition.x, 0.25f));
    }
    Show(imgWrong[size_t(playerId)], false);
    if (QzLogicBase* q = CurQz()) q->ResetAnswer(playerId);
}

// Marks one slot when answers are revealed together. A right answer is collected, a wrong one gets
// a cross without a number and adds to wrongCnt directly, and a slot that did not answer gets no
// mark; both latter cases return false.
bool MainMan::MarkPlayer(int p) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (q->IsPlayerCollect(p)) {
        ShowCollectSymbol(p, false, -1);
        gs->Collect(p);
        return true;
    }
    if (q->answer[size_t(p)] >= 0) {
        ShowWrongSymbol(p, 0, -1);
        gs->wrongCnt[size_t(p)] += 1;
    }
    return false;
}

void MainMan::MarkBothPlayer() {
    // Both calls are made before the results are combined; written inside the || below, a right
    // answer by slot 0 would skip the marking of slot 1.
    const bool a = MarkPlayer(0);
    const bool b = MarkPlayer(1);
    // One sound serves both slots: a single right answer is enough for "collect", and two
    // unanswered slots give "wrong".
    PlaySe(a || b ? "collect" : "wrong");
    if (QzLogicBase* q = CurQz()) q->QsFinished();
}

// Rewrites the text of the right choice on the answering player's button, so gs->ansPlayerId must
// already be set.
void MainMan::UpdateCollectAnsBtn() {
    QzLogicBase* q = CurQz();
    Question* qs = Gs()->CurQs();
    if (!q || !qs) return;
    GameObject* b = Get4Button(Gs()->ansPlayerId, qs->collectAns);
    if (!b) return;
    if (auto* l = SceneExtension::FindAndGetComponent<engine::Label>(b, "txtChoice")) {
        SceneExtension::SetTextWithRuby(l, q->GetChoice(qs->collectAns), 1);
        SceneExtension::SetPreferredWidth(l, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Marks and feedback

void MainMan::PlacePraise(engine::Label* praise, const engine::Transform* mark, float markScale) {
    // Text, width and scale of the word and the position of its mark must be set before this call,
    // since the final rectangle is measured from them. The position is reset first so that shifts
    // from earlier questions do not add up.
    engine::Transform* pt = praise->transform();
    TransformMemory::ResetPosition(praise);
    engine::RectTransform* rt = praise->rect();
    if (!rt || !mark->parent()) return;
    // Where the word will stand once its mark has bounced to its size, in screen pixels.
    const float k = mark->parent()->lossyScale().y * markScale;
    // The mark is still large when this runs, so the end point is computed from its parent's scale
    // times markScale instead of being read from the word itself.
    const Vector3 at = mark->position() + Vector3(pt->localPosition().x, pt->localPosition().y, 0) * k;
    const float halfW = rt->rect().width * pt->localScale().x * k / 2, halfH = rt->rect().height * k / 2;
    const float w = float(engine::Platform::screenWidth()), h = float(engine::Platform::screenHeight());
    // Below the question's window when it shows, else below the score header; inside the screen.
    float top = h * 0.86f;
    // With a panel whose corners run from y 100 to 900, the limit is 100 + 800 * 0.86 = 788
    // instead of 86% of the whole screen height.
    if (const engine::GameObject* panel = gameObject()->parent();
        panel && panel->name() == "Panel" && panel->rectTransform()) {
        Vector3 c[4];  // the panel may stand shrunk in the screen
        panel->rectTransform()->GetWorldCorners(c);
        top = c[0].y + (c[1].y - c[0].y) * 0.86f;
    }
    if (imgIntroWindow && imgIntroWindow->gameObject()->activeInHierarchy()) {
        Vector3 c[4];
        imgIntroWindow->rect()->GetWorldCorners(c);
        top = std::min(top, c[0].y);
    }
    const float margin = 0.01f * w;
    float dx = 0, dy = 0;
    // On a screen 1000 wide the margin is 10. A word centred at 100 with half width 150 starts at
    // -50, so dx is 60. If both edges overflow, the right-hand test below has the last word.
    if (at.x - halfW < margin) dx = margin - (at.x - halfW);
    if (at.x + halfW > w - margin) dx = (w - margin) - (at.x + halfW);
    if (at.y + halfH > top) dy = top - (at.y + halfH);
    // The shift is in pixels and the position in local units, hence the division: 60 pixels at k =
    // 2 move the word by 30.
    pt->SetLocalPosition(pt->localPosition() + Vector3(dx, dy, 0) / k);
}

// Drops the right-answer mark in, then for a human slot adds a praise word and the newly gained
// items. A small mark lands where the slot last hit; a full one stands at its memorized place,
// moved by markOffset, to the right for slot 0 and to the left for slot 1.
void MainMan::ShowCollectSymbol(int playerId, bool super, float duration) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    const auto p = size_t(playerId);
    engine::Image* mark = imgRight[p];
    if (!mark || !q) return;
    const bool small = q->showSmallMark;
    engine::Transform* t = mark->transform();
    t->SetLocalScale(Vector3::One() * (small ? 0.8f : 5.f));
    Own(Tweens::Scale(t, small ? 0.35f : 1.f, 1).SetEase(Ease::OutBounce));
    if (small) {
        t->SetPosition(gs->lastHitPos[p]);
    } else {
        Vector3 pos = TransformMemory::Get(mark).localPosition;
        pos.x += playerId == 0 ? q->markOffset : -q->markOffset;
        t->SetLocalPosition(pos);
    }
    ShowFor(mark->gameObject(), duration);
    Show(txtGet[p], false);
    if (gs->IsCom(playerId)) {
        // A computer gets no praise, so the word left from an earlier mark is blanked.
        if (txtPraise[p]) SceneExtension::SetTextWithRuby(txtPraise[p], "", 1);
    } else {
        if (engine::Label* praise = txtPraise[p]) {
            const bool jp = TextManager::IsJp();
            const engine::Color top = jp ? engine::Color(1, 0.85f, 0.85f) : engine::Color(1, 0.8f, 0.6f);
            const engine::Color bottom = jp ? engine::Color(1, 0, 0) : engine::Color(1, 0.25f, 0);
            praise->SetEnableVertexGradient(true);
            praise->SetColorGradient({top, top, bottom, bottom});
            // The shrink below leaves the word at scale 0, so it has to be restored before each
            // use, and before PlacePraise measures it.
            praise->transform()->SetLocalScale(Vector3::One());
            SceneExtension::SetTextWithRuby(praise,
                                            links->GetPraiseWord(super || gs->IsLastQz(), praiseWordId),
                                            0.8f * links->RubySize());
            SceneExtension::SetPreferredWidth(praise, 1);
            PlacePraise(praise, t, small ? 0.35f : 1.f);
            // The delay and the shrink end together at 2 seconds, the time for which SubCollect
            // shows a mark that is not short.
            Own(Tweens::Scale(praise->transform(), 0.f, 0.5f).SetDelay(1.5f));
        }
        std::string list;
        for (int id : q->GetItemId()) {
            // Lists items not collected before; ids outside the table are skipped before they
            // index kjCol.
            if (id < 0 || id >= GameStatus::MAX_KANJI_CNT || gs->kjCol[size_t(id)] != 0) continue;
            const Kanji* k = KanjiDB::instance().GetOneById(id);
            if (!k) continue;
            if (PlayContext::appType() != AppType::Kanji && k->nen < 7) continue;
            list += "<color=#" + Kanji::RareColor(k->rare) + ">\"" + k->chr + "\"</color>";
        }
        if (!list.empty() && txtGet[p]) {
            engine::Label* get = txtGet[p];
            Show(get, true);
            SceneExtension::SetTextWithRuby(get, Formatter::Format(TextManager::Get(TextKey::get), list),
                                            links->RubySize());
            // The fly-off leaves the label at y 600, so it returns to its memorized place before
            // each new flight.
            TransformMemory::Reset(get);
            Own(Tweens::LocalMoveY(get->transform(), 600, 0.25f).SetDelay(1.75f).SetEase(Ease::InBack));
        }
    }
    if (!small) StartRoutine(PlayCollectLater(playerId, 0.333f));
}

// The quiz is looked up after the wait, since it may have changed or gone by then. The burst is
// shifted by about a fifth of the mark's offset: markOffset 100 moves it 20.5, right for slot 0
// and left for slot 1.
engine::Routine MainMan::PlayCollectLater(int p, float delay) {
    co_await engine::WaitForSeconds{delay};
    GameObject* ps = psCollect[size_t(p)];
    const QzLogicBase* q = CurQz();
    if (!ps || !q) co_return;
    Vector3 pos = TransformMemory::Get(ps).localPosition;
    pos.x += (p == 0 ? 0.205f : -0.205f) * q->markOffset;
    ps->transform()->SetLocalPosition(pos);
    if (auto* particles = ps->GetComponent<engine::ParticleSystem>()) {
        ps->SetActive(true);
        particles->Play();
    } else {
        OffTimer::Set(ps, 1);  // a picture in place of particles: shown for a moment
    }
}

// Throws the cross onto the slot's side, shrinking from 4 times its size while it makes two full
// turns. A negative demerit is written on it with its sign, such as "-3"; 0 leaves it blank.
void MainMan::ShowWrongSymbol(int playerId, int demerit, float duration) {
    const QzLogicBase* q = CurQz();
    engine::Image* mark = imgWrong[size_t(playerId)];
    if (!mark || !q) return;
    engine::Label* label = mark->gameObject()->GetComponentInChildren<engine::Label>(true);
    if (label) {
        if (demerit < 0) {
            label->SetText(std::to_string(demerit));
            // The punch must not outlast the cross: a duration of 0.8 gives 0.8 seconds, while -1,
            // which has no end, gives 1.5.
            Own(Tweens::PunchScale(label->transform(), Vector3(16, 16, 16),
                                   duration > 0 ? std::min(1.5f, duration) : 1.5f, 50, 1));
        } else {
            label->SetText("");
        }
    }
    engine::Transform* t = mark->transform();
    mark->gameObject()->SetAsLastSibling();
    mark->SetAlpha(1);
    // LockWarnings may have dropped and tilted the cross last time, so place and angle are
    // restored before the side offset is added.
    TransformMemory::Reset(mark);
    t->SetLocalScale(Vector3::One() * 4);
    t->SetLocalEulerAngles(Vector3());
    Vector3 pos = t->localPosition();
    pos.x += playerId == 0 ? q->markOffset : -q->markOffset;
    t->SetLocalPosition(pos);
    Own(Tweens::Scale(t, 1.f, 0.8f).SetEase(Ease::OutCubic));
    // Beyond360 keeps the two turns; by the shortest way 720 degrees equals 0 and the cross would
    // not spin.
    Own(Tweens::LocalRotate(t, Vector3(0, 0, 720), 0.8f, engine::RotateMode::Beyond360)
            .SetEase(Ease::OutCubic));
    ShowFor(mark->gameObject(), duration);
}

// Compares a falling value before and after a step, so each warning starts in the one call that
// crosses its threshold.
void MainMan::LockWarnings(int p, float before, float after) {
    const QzLogicBase* q = CurQz();
    engine::Image* mark = imgWrong[size_t(p)];
    if (!mark || !q) return;
    engine::Transform* t = mark->transform();
    // Going from 1.02 to 0.99 starts the last fall, which takes 1 second; the next call has before
    // at 0.99 and does not start it again. A step that crosses both thresholds runs just this one.
    if (before > 1 && after <= 1) {
        Own(Tweens::LocalMoveY(t, -540, 1).SetEase(Ease::InQuart));
        Own(Tweens::LocalRotate(t, Vector3(0, 0, 90), 1).SetEase(Ease::InQuart));
    } else if (Gs()->handi[size_t(p)] >= 1 && before > q->lockTime && q->lockTime >= after) {
        // For a slot with handi of 1 or more, passing lockTime makes the cross dip and come back:
        // two loops of half a second each.
        Own(Tweens::LocalMoveY(t, -270, 0.5f).SetEase(Ease::InQuart).SetLoops(2, engine::LoopType::Yoyo));
        Own(Tweens::LocalRotate(t, Vector3(0, 0, 45), 0.5f)
                .SetEase(Ease::InQuart)
                .SetLoops(2, engine::LoopType::Yoyo));
    }
}

// Pops the pressed button and lays the slot's one flash image over it. The id is a child index in
// the visible group: the choice for four buttons, 0 for the single one. An index without a child
// does nothing.
void MainMan::FlashBtn(int playerId, int enlargeBtnId) {
    GameObject* group = GetBtn(CurKind(), playerId);
    GameObject* flash = goAnsBtnFlash[size_t(playerId)];
    if (!group) return;
    GameObject* target = group->GetChild(enlargeBtnId);
    if (!target) return;
    // The tween ends at the scale the button has now, so a button resized by other code keeps its
    // size after the pop.
    const Vector3 scale = target->transform()->localScale();
    Own(Tweens::Scale(target->transform(), scale, 0.75f).From(Vector3::One() * 1.5f).SetEase(Ease::OutExpo));
    if (!flash) return;
    auto* image = flash->GetComponent<engine::Image>();
    if (image) image->SetAlpha(0.25f);
    // Each slot has one flash object that moves from button to button, so its anchors, size and
    // scale are set afresh for each new parent.
    flash->SetParent(target, false);
    flash->transform()->SetAsFirstSibling();  // under the button's text, which stays readable
    engine::RectTransform* frt = flash->EnsureRectTransform();
    engine::RectTransform* trt = target->EnsureRectTransform();
    frt->SetAnchorMin({0, 0});
    frt->SetAnchorMax({1, 1});
    frt->SetAnchoredPosition({0, 0});
    frt->SetSizeDelta(trt->sizeDelta());
    // The limit lies just above ANSBTN_NORMAL: a button 160 wide takes the 2.7 by 1.8 stretch, and
    // one of 240 takes the even scale of 2.
    frt->SetLocalScale(trt->rect().width > 161 ? Vector3(2, 2, 2) : Vector3(2.7f, 1.8f, 2));
    flash->SetActive(true);
    // The pulse loops without end; nothing here stops it or hides the flash.
    if (image) Own(Tweens::Fade(image, 0.75f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo));
}

// Shows how close the rival came. The choice is the button digit, 0 for the single button and 1
// upward for choices. Gaps above 0.3 seconds are not shown, and zero or negative ones read as
// 0.01.
void MainMan::ShowDeltaTime(int playerId, int choice, float dt) {
    if (dt > 0.3f || !txtAnsDeltaTime) return;
    const float t = std::max(dt, 0.01f);
    Show(txtAnsDeltaTime, true);
    SceneExtension::SetTextWithRuby(
        txtAnsDeltaTime,
        Formatter::Format("{0:0.0#}<size=30> {1}</size>", t, TextManager::Get(TextKey::delta_sec)), 1);
    GameObject* b = choice >= 1 ? Get4Button(playerId, choice - 1) : Get1Button(playerId);
    const float dir = playerId == 0 ? 1.f : -1.f;
    if (b) {
        const float w = b->EnsureRectTransform()->rect().width;
        txtAnsDeltaTime->transform()->SetPosition(b->transform()->position() + Vector3(dir * w * 0.1f, 0, 0));
        Own(Tweens::MoveX(txtAnsDeltaTime->transform(), dir * w * 0.85f, 0.98f)
                .SetRelative()
                .SetEase(Ease::OutExpo));
    }
    // A closer race looks redder: green is 0.43 at 0.01 seconds, 0.7 at 0.1 and full from 0.2 on.
    const engine::Color col(1, std::min(t / 0.2f, 1.f) * 0.6f + 0.4f, 0.4f, 1);
    for (engine::Label* l : txtAnsDeltaTime->gameObject()->GetComponentsInChildren<engine::Label>(true)) {
        l->SetColor(col);
        auto fade = Own(Tweens::Fade(l, 0, 2.8f).SetEase(Ease::InExpo));
        // The object is hidden by the main label's fade alone, so the other labels under it need
        // no callback.
        if (l == txtAnsDeltaTime) fade.OnComplete([l] { l->gameObject()->SetActive(false); });
    }
}

void MainMan::ShowTimeup() {
    if (txtTimeup) {
        engine::Transform* t = txtTimeup->transform();
        const Vector3 scale = t->localScale();
        Own(Tweens::Scale(t, scale, 0.5f).From(Vector3(scale.x, scale.y * 20, scale.z)));
        Show(txtTimeup, true);
    }
    PlaySe("timeup");
    const QzLogicBase* q = CurQz();
    Question* qs = Gs()->CurQs();
    if (!q || q->qzBtn != QzBtn::Btn4 || !qs) return;
    const int ans = qs->collectAns;
    // The answer's index is captured by value, while the buttons are looked up when the call
    // fires, so a swap of kinds in that half second is followed. As one of the screen's own
    // delayed calls, it can be completed early by CompleteOwnTweens.
    Own(Tweens::DelayedCall(0.5f, [this, ans] {
        for (int p = 0; p < 2; ++p) {
            GameObject* g = GetBtn(CurKind(), p);
            GameObject* b = g ? g->GetChild(ans) : nullptr;
            if (auto* l = b ? SceneExtension::FindAndGetComponent<engine::Label>(b, "txtChoice") : nullptr)
                SceneExtension::Aura(l, 3, 1, 3, 1.2f, 0.95f, true);
        }
    }));
}

// Snaps the slot's label from 40 times its height back to its present scale; a duration of 0 or
// below leaves it showing.
void MainMan::ShowPlayerTimeup(int playerId, float duration) {
    engine::Label* l = txtTimeupPlayer[size_t(playerId)];
    if (!l) return;
    engine::Transform* t = l->transform();
    const Vector3 scale = t->localScale();
    Own(Tweens::Scale(t, scale, 0.8f)
            .From(Vector3(scale.x, scale.y * 40, scale.z))
            .SetEase(Ease::OutElastic));
    ShowFor(l->gameObject(), duration);
}

// Brings in the answer clock with a full ring and no digits; UpdateAnswerClock writes those near
// the end. The reset comes first because countDownOffset is added to the current position and
// would otherwise pile up from question to question.
void MainMan::ShowAnswerTimer() {
    const QzLogicBase* q = CurQz();
    if (!goCountDown || !q) return;
    if (txtCountDown) txtCountDown->SetText("");
    TransformMemory::Reset(goCountDown);
    Show(txtReady, false);
    if (imgCountDown) imgCountDown->SetFillAmount(1);
    Show(imgCountDownClock, true);
    engine::Transform* t = goCountDown->transform();
    t->SetPosition(t->position() + q->countDownOffset);
    const float s = q->countDownScale;
    // Starting from a mirrored x scale makes the clock appear to turn over as it grows into its
    // normal form.
    t->SetLocalScale(Vector3(-s, s, s));
    Own(Tweens::Scale(t, Vector3(s, s, s), 1).SetEase(Ease::InOutCubic));
    Show(goCountDown, true);
    // The end of the drop is read here, so the offset must already have been applied.
    Own(Tweens::LocalMoveY(t, t->localPosition().y, 1).From(400));
}

void MainMan::UpdateAnswerClock() {
    const QzLogicBase* q = CurQz();
    if (imgCountDown)
        imgCountDown->SetFillAmount(
            std::clamp(1 - std::clamp(q->questionElapsedTime / q->questionDuration, 0.f, 1.f), 0.f, 1.f));
    // Rounding up keeps each digit for its full second: with a duration of 10 and 5.2 elapsed, 4.8
    // remain and 5 is shown, while the ring stands at 0.48.
    const int n = static_cast<int>(std::ceil(q->questionDuration - q->questionElapsedTime));
    // With more than 5 seconds left the text stays as ShowAnswerTimer cleared it.
    if (n > 5 || !txtCountDown) return;
    const std::string text = std::to_string(std::max(n, 0));
    // This runs repeatedly, so the comparison lets the bounce and the sound happen once per digit
    // and not at each update.
    if (txtCountDown->text() == text) return;
    txtCountDown->SetText(text);
    txtCountDown->transform()->SetLocalScale(Vector3::One() * 1.5f);
    Own(Tweens::Scale(txtCountDown->transform(), 1.f, 0.5f).SetEase(Ease::OutElastic));
    // Past the end n is 0 or less: the text holds at "0" and makes no sound.
    if (n >= 1) PlaySe("Countdown", 0.6f);
}
