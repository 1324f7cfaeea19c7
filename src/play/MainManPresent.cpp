// The quiz screen's entry actions: what each step shows and plays as it begins.
#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "frame/Util.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"

using engine::Ease;
using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

// Builds the part of the intro typed so far, behind the question label. With no current quiz it is
// empty.
std::string MainMan::IntroSubStr() const {
    const QzLogicBase* q = CurQz();
    if (!q) return "";
    const int len = Utf16::Length(q->introThisPlay);
    // The min keeps the cut inside the text: with 10 units of intro and subStep at 12, it takes
    // 10. Length and cut both come from Utf16, because subStep counts in those units and not in
    // bytes of the std::string.
    return q->GetQ() + "." + Utf16::Substring(q->introThisPlay, 0, std::min(subStep, len));
}

std::string MainMan::IntroReplaced() const {
    const QzLogicBase* q = CurQz();
    if (!q) return "";
    const std::string label = q->GetQ() + ".";
    // Zero-based index, in the labelled string, of the character typed last. With the label "Q3."
    // (3 units) and subStep 5, the string has 8 units and pos is 7. At subStep 0 it points at the
    // dot.
    const int pos = subStep + Utf16::Length(label) - 1;
    // The size tags go in before ReplaceIntro runs, while pos still matches the string it was
    // counted on.
    return links->ReplaceIntro(Util::RichTextSize(IntroSubStr(), 64, pos, 3, 1));
}

// Puts the complete intro back at once, whatever subStep says. It is shared by the steps that
// follow the typing or an answer, and it hides the small answer counter even when there is no
// intro label.
void MainMan::ShowIntroLine(QzLogicBase* q) {
    if (txtIntro) {
        txtIntro->SetText(links->ReplaceIntro(q->GetQ() + "." + q->introThisPlay));
        Util::AddRuby(txtIntro, links->RubySize());
    }
    Show(txtMiniCountDown, false);
}

// Redraws the typed intro for the current subStep. The step may first be moved forward over ruby
// control characters, so subStep can change here and callers should read it again afterwards.
void MainMan::UpdateIntro() {
    const QzLogicBase* q = CurQz();
    if (!q) return;
    // Past the end the typing is over: the count stays there, so no character is enlarged.
    if (subStep < Utf16::Length(q->introThisPlay)) subStep = Util::SkipRubyCtrlChr(q->introThisPlay, subStep);
    if (txtIntro) {
        txtIntro->SetText(IntroReplaced());
        Util::AddRuby(txtIntro, links->RubySize());
    }
    Show(txtIntroKanji, false);
}

// Runs the one-time entry work of a step; steps without a case need none and fall to the default.
// Nothing happens without both a quiz and a game status, so the handlers below use q and gs
// unchecked.
void MainMan::EnterStep(STEP newStep) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs) return;
    // Read once before any handler runs, so a handler sees the watched state as it was on entry.
    const bool watched = q->IsWatched();
    switch (newStep) {
        case STEP::START_QZ_0:
            EnterStartQz0(q, watched);
            break;
        case STEP::START_QZ_1:
            EnterStartQz1();
            break;
        case STEP::START_QZ_2:
            EnterStartQz2(q, watched);
            break;
        case STEP::COUNTDOWN:
            EnterCountdown();
            break;
        case STEP::WATCH:
            EnterWatch(q);
            break;
        case STEP::MAIN:
            EnterMain(q);
            break;
        // Both steps only need the full intro line back, so they share one handler.
        case STEP::BEFORE_SUB_COLLECT:
        case STEP::BEFORE_COLANS:
            EnterBeforeSubCollect(q);
            break;
        case STEP::SUB_COLLECT:
            EnterSubCollect();
            break;
        case STEP::SUB_START:
            EnterSubStart(q);
            break;
        case STEP::SUB_TIMEUP:
            EnterSubTimeup();
            break;
        case STEP::TIMEUP:
            EnterTimeup(q);
            break;
        case STEP::ENTER_ANSWERING:
            EnterEnterAnswering(q);
            break;
        case STEP::ANSWERING:
            EnterAnswering(q, gs);
            break;
        case STEP::EXIT_ANSWERING:
            EnterExitAnswering(q);
            break;
        case STEP::COLANS:
            EnterColans();
            break;
        case STEP::PRESENT_COLANS_1:
            EnterPresentColans1(q, gs);
            break;
        case STEP::PRESENT_COLANS_2:
            EnterPresentColans2();
            break;
        case STEP::PRESENT_COLANS_3:
            EnterPresentColans3();
            break;
        case STEP::PRESENT_COLANS_4:
            EnterPresentColans4(q);
            break;
        case STEP::FINISHED:
            EnterFinished(gs);
            break;
        default:
            break;
    }
}

void MainMan::EnterStartQz0(QzLogicBase* q, bool watched) {
    if (imgIntroWindow) {
        // Earlier runs move and scale the window, so the remembered transform comes back first and
        // the centring is applied on top of it. In the other order the reset could undo the
        // centring.
        TransformMemory::Reset(imgIntroWindow);
        if (engine::RectTransform* rt = imgIntroWindow->rect()) {
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, 0});
            rt->SetLocalPosition({rt->localPosition().x, rt->localPosition().y, 0});
        }
        imgIntroWindow->SetAlpha(0);
        Show(imgIntroWindow, true);
    }
    if (txtIntro) {
        TransformMemory::Reset(txtIntro);
        txtIntro->SetText(q->GetQ());
        Show(txtIntro, true);
        // Scales are multiples of the remembered one, not the current one. The label starts at 128
        // times that size and drops to twice it; EnterStartQz1 then brings it down to normal.
        const Vector3 start = TransformMemory::Get(txtIntro).localscale;
        txtIntro->transform()->SetLocalScale(start * 128);
        Own(Tweens::Scale(txtIntro->transform(), start * 2, 0.5f).SetEase(Ease::OutBounce));
    }
    if (txtIntroKanji) {
        txtIntroKanji->SetText("");
        Show(txtIntroKanji, true);
    }
    links->StopBgm();
    PlaySe("Q");
    links->SetNoiseEffect(false);
    links->FaceSetPosition(q->isFaceCorner, -1, 0);
    // InitQuestion runs at a different step for each kind of quiz: here for a watched MultiIntro,
    // in EnterStartQz2 for Single and NonStop, and in EnterSubStart for each sub question.
    if (q->qzSeqence == QzSeqence::MultiIntro && watched) InitQuestion();
    links->HeaderRefresh(0);
}

void MainMan::EnterStartQz1() {
    // Typing time per character step, slightly shorter for languages other than Japanese.
    subStepDuration = TextManager::IsJp() ? 0.08f : 0.06f;
    if (txtIntro) {
        const Vector3 start = TransformMemory::Get(txtIntro).localscale;
        // Text in other languages is squeezed to 80% of its width. EnterStartQz2 uses the same 0.8
        // when it sizes the window, so the two values must change together.
        const Vector3 f = TextManager::IsJp() ? Vector3(1, 1, 1) : Vector3(0.8f, 1, 1);
        Own(Tweens::Scale(txtIntro->transform(), Vector3(start.x * f.x, start.y * f.y, start.z * f.z), 0.5f));
    }
}

void MainMan::EnterStartQz2(QzLogicBase* q, bool watched) {
    // Must come before the window is sized, because the width below is measured from the text this
    // call sets.
    UpdateIntro();
    if (imgIntroWindow) {
        engine::Transform* t = imgIntroWindow->transform();
        // Taken before the tweens start, so the second one returns to the true size. Its 0.75 s
        // delay equals the length of the first, which keeps the two from driving the scale at the
        // same time.
        const Vector3 scale = t->localScale();
        Own(Tweens::LocalMoveY(t, TransformMemory::Get(imgIntroWindow).localPosition.y, 0.75f)
                .SetEase(Ease::InOutSine));
        Own(Tweens::Scale(t, scale * 1.2f, 0.75f).SetEase(Ease::OutExpo));
        Own(Tweens::Scale(t, scale, 0.35f).SetDelay(0.75f).SetEase(Ease::OutElastic));
        // 80 units are added to the width of the text as drawn: a preferred width of 500 gives 580
        // in Japanese and 480 elsewhere.
        if (engine::RectTransform* rt = imgIntroWindow->rect(); rt && txtIntro)
            rt->SetSizeDelta({txtIntro->preferredWidth() * (TextManager::IsJp() ? 1.f : 0.8f) + 80, 68});
    }
    const bool seqSingleOrNonStop = q->qzSeqence == QzSeqence::Single || q->qzSeqence == QzSeqence::NonStop;
    // A quiz without a clip is set up here in any case. One with a clip is set up only while it is
    // still unwatched, so entering this step again after watching does not set up the question
    // twice.
    if (seqSingleOrNonStop && !(q->hasWatch && watched)) InitQuestion();
    if (watched) {
        if (q->maxScore >= 1) links->HeaderShowAll(true, 0);
        // The callback holds a plain pointer to links, so links has to outlive this delay.
        Own(Tweens::DelayedCall(1.5f, [l = links.get()] { l->FaceShow(true); }));
        if (q->qzSeqence != QzSeqence::Sub) ShowChoiceBtn(QzBtn::None);
    }
    if (q->qzAnsMode == QzAnsMode::Timer && watched) {
        // A quiz with no buttons gets the answer timer only if it is a MultiIntro; the tricks are
        // set up in either case.
        if (q->qzBtn != QzBtn::None || q->qzSeqence == QzSeqence::MultiIntro) ShowAnswerTimer();
        SetUpSheepTricks();
    }
}

void MainMan::EnterCountdown() {
    if (txtReady) {
        Show(txtReady, true);
        Own(Tweens::ScaleX(txtReady->transform(), txtReady->transform()->localScale().x, 0.6f)
                .From(4)
                .SetEase(Ease::OutElastic));
    }
    if (goCountDown) {
        // EnterPresentColans1 shrinks this object to zero, so without the reset a later countdown
        // would stay invisible.
        TransformMemory::Reset(goCountDown);
        Show(goCountDown, true);
    }
    if (txtCountDown) {
        txtCountDown->SetText("3");
        txtCountDown->transform()->SetLocalScale(Vector3::One() * 1.25f);
        Own(Tweens::Scale(txtCountDown->transform(), 1.f, 1.f));
        SceneExtension::Aura(txtCountDown, 1.05f, 1, 1, 0, 0.8f, true);
    }
    Show(imgCountDownClock, false);
    PlaySe("Countdown", 0.8f);
}

void MainMan::EnterWatch(QzLogicBase* q) {
    // Stays on until EnterStartQz0 switches it off again.
    links->SetNoiseEffect(true);
    if (!q->watchBGM.empty()) links->PlayBgm(q->watchBGM, false);
}

void MainMan::EnterMain(QzLogicBase* q) {
    // The quiz's own hook runs first, so whatever it changes in q is what the lines below show and
    // play.
    q->BeforeMain();
    ShowIntroLine(q);
    Show(txtIntroKanji, true);
    Show(goCountDown, q->qzAnsMode == QzAnsMode::Timer);
    Show(txtQsNum, false);
    for (engine::Image* w : imgWrong) {
        if (!w) continue;
        w->gameObject()->SetAsFirstSibling();
        w->SetAlpha(0.35f);
    }
    // The last quiz swaps in its own track, but the test below is on mainBGM: a quiz that leaves
    // it empty starts no music here, last or not.
    const std::string music = q->isLastQz ? std::string("lastquiz") : q->mainBGM;
    if (!q->mainBGM.empty()) {
        // With a timer and buttons the track starts afresh and plays once; otherwise it loops.
        if (q->qzAnsMode == QzAnsMode::Timer && q->qzBtn != QzBtn::None) {
            links->StopBgm();
            links->PlayBgm(music, false);
        } else {
            links->PlayBgm(music, true);
        }
    }
    SetUpMainTricks();
}

// The answer is in: the prompt to answer and its counter are over.
void MainMan::EnterBeforeSubCollect(QzLogicBase* q) {
    ShowIntroLine(q);
}

void MainMan::EnterSubCollect() {
    StopAnsBtnTricks();
}

void MainMan::EnterSubStart(QzLogicBase* q) {
    // Clears up the previous question before InitQuestion below sets up the next.
    q->CleanupQs();
    if (txtQsNum) {
        // qsNum counts from zero. With 10 questions and 3 at the second level the limit is 7, so
        // qsNum 7, shown as question 8, is the first to carry the harder note. A second-level
        // count of 0 turns the note off.
        const bool harder = q->qsNum >= q->qsCnt - q->qsCnt2ndLevel && q->qsCnt2ndLevel > 0;
        SceneExtension::SetTextWithRuby(
            txtQsNum,
            Formatter::Format("{0} {1} {2}\n<size=60>{3}</size>", TextManager::Get(TextKey::qs1),
                              q->qsNum + 1, TextManager::Get(TextKey::qs2),
                              harder ? TextManager::Get(TextKey::somewhat_difficult) : ""),
            links->RubySize());
        Show(txtQsNum, true);
        // Follows the text change, since the width depends on the new text.
        SceneExtension::SetPreferredWidth(txtQsNum, 1);
        Own(Tweens::Scale(txtQsNum->transform(), txtQsNum->transform()->localScale(), 0.5f)
                .From(Vector3())
                .SetEase(Ease::OutBack));
    }
    InitQuestion();
    ShowChoiceBtn(QzBtn::None);
}

void MainMan::EnterSubTimeup() {
    ShowTimeup();
}

void MainMan::EnterTimeup(QzLogicBase* q) {
    // Only the main time-up reports the question as finished to the quiz; EnterSubTimeup just
    // shows the message.
    q->QsFinished();
    ShowTimeup();
}

void MainMan::EnterEnterAnswering(QzLogicBase* q) {
    q->BeforeEnterAnswering();
}

// Replaces the intro with the prompt to answer and starts the small counter at the quiz's answer
// limit. ShowIntroLine undoes both when a later step calls it.
void MainMan::EnterAnswering(QzLogicBase* q, GameStatus* gs) {
    if (txtIntro) {
        txtIntro->SetText(links->ReplaceIntro(TextManager::Get(q->tkAnswering)));
        // Lays this prompt's readings and hides those of the intro it replaces.
        Util::AddRuby(txtIntro, links->RubySize());
        Own(Tweens::Scale(txtIntro->transform(), txtIntro->transform()->localScale(), 0.5f)
                .From(Vector3::One() * 1.4f)
                .SetEase(Ease::InBack));
    }
    Show(txtIntroKanji, false);
    if (txtMiniCountDown) {
        txtMiniCountDown->SetText(std::to_string(q->answerTimeLimit));
        txtMiniCountDown->transform()->SetLocalScale(Vector3::One() * 1.5f);
        Own(Tweens::Scale(txtMiniCountDown->transform(), 1.f, 1.f).SetEase(Ease::OutElastic));
        Show(txtMiniCountDown, true);
    }
    PlaySe("Countdown", 0.8f);
    // The buttons are swapped only for a real player index, 0 or 1; with any other value no side
    // changes.
    if (q->qzAnsMode == QzAnsMode::EnterAnswering4Btn && (gs->ansPlayerId == 0 || gs->ansPlayerId == 1))
        SwapBtnType(gs->ansPlayerId, QzBtn::Btn4);
}

void MainMan::EnterExitAnswering(QzLogicBase* q) {
    // The intro is back on screen before the quiz's exit hook runs.
    ShowIntroLine(q);
    q->BeforeExitAnswering();
}

void MainMan::EnterColans() {
    MarkBothPlayer();
}

void MainMan::EnterPresentColans1(QzLogicBase* q, GameStatus* gs) {
    if (goCountDown) Own(Tweens::Scale(goCountDown->transform(), 0.f, 1.f));
    links->FadeBgm(0, 2);
    for (int p = 0; p < 2; ++p) {
        // A negative entry means the player gave no answer: that side gets the time-up mark and
        // its buttons leave.
        if (q->answer[size_t(p)] < 0) {
            ShowPlayerTimeup(p, -1);
            EscapeChoiceBtn(p, -1);
        }
    }
    if (goHideComAns && goHideComAns->activeSelf()) {
        // The target is counted from the remembered position, so entering again ends at the same
        // place and does not push the cover another 360 further.
        Own(Tweens::LocalMoveX(goHideComAns->transform(),
                               TransformMemory::Get(goHideComAns).localPosition.x + 360, 2));
        links->FaceSetPosition(false, -1, 0);
    }
    StopAnsBtnTricks();
    // There may be no current question, and then nothing is marked.
    if (Question* qs = gs->CurQs()) qs->finished = true;
}

void MainMan::EnterPresentColans2() {
    Show(txtColAnsIntro, true);
}

void MainMan::EnterPresentColans3() {
    PlaySe("PresentColAns");
}

void MainMan::EnterPresentColans4(QzLogicBase* q) {
    if (txtColAns) {
        Show(txtColAns, true);
        // The info line is set at a fifth of the label's font size, cut to a whole number: a font
        // size of 64 gives 12.8 and so 12.
        const std::string text = "<size=" + std::to_string(static_cast<int>(txtColAns->fontSize() * 0.2f)) +
                                 ">" + q->ColAnsInfo() + "</size>\n" + q->ColAns();
        SceneExtension::SetTextWithRuby(txtColAns, text, 0.7f * links->RubySize());
        SceneExtension::SetPreferredWidth(txtColAns, 1);
        Own(Tweens::Scale(txtColAns->transform(), txtColAns->transform()->localScale(), 0.3f)
                .From(Vector3::One() * 1.5f));
        SceneExtension::Aura(txtColAns, 1, 0.4f, 4, 0.1f, 0.4f, true);
    }
}

void MainMan::EnterFinished(GameStatus* gs) {
    Show(imgIntroWindow, false);
    Show(goCountDown, false);
    if (txtFinished) {
        engine::Transform* t = txtFinished->transform();
        // The reset comes before the enlargement, so 1.25 applies to the remembered size and does
        // not build up over repeated finishes.
        TransformMemory::Reset(txtFinished);
        Show(txtFinished, true);
        txtFinished->gameObject()->SetAsLastSibling();
        t->SetLocalScale(t->localScale() * 1.25f);
        auto seq = Own(Tweens::NewSequence());
        // Spins in from 4500 degrees, twelve and a half turns, to the resting angle. The scale
        // tween is appended, so the text settles to its remembered size only after the 1.2 s spin
        // has ended.
        seq.Append(Tweens::LocalRotate(t, t->localEulerAngles(), 1.2f, engine::RotateMode::Beyond360)
                       .From(Vector3(0, 0, 4500))
                       .SetEase(Ease::OutExpo));
        seq.Append(
            Tweens::Scale(t, TransformMemory::Get(txtFinished).localscale, 0.5f).SetEase(Ease::OutElastic));
    }
    links->HeaderRefresh(-1);
    PlaySe("finished", 0.75f);
    links->FadeBgm(0, 4);
    // The game status hears of the end last, after the display, sound and fade have been started.
    gs->QzFinished();
}
