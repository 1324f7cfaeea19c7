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

std::string MainMan::IntroSubStr() const {
    const QzLogicBase* q = CurQz();
    if (!q) return "";
    const int len = Utf16::Length(q->introThisPlay);
    return q->GetQ() + "." + Utf16::Substring(q->introThisPlay, 0, std::min(subStep, len));
}

std::string MainMan::IntroReplaced() const {
    const QzLogicBase* q = CurQz();
    if (!q) return "";
    const std::string label = q->GetQ() + ".";
    const int pos = subStep + Utf16::Length(label) - 1;
    return links->ReplaceIntro(Util::RichTextSize(IntroSubStr(), 64, pos, 3, 1));
}

void MainMan::ShowIntroLine(QzLogicBase* q) {
    if (txtIntro) {
        txtIntro->SetText(links->ReplaceIntro(q->GetQ() + "." + q->introThisPlay));
        Util::AddRuby(txtIntro, links->RubySize());
    }
    Show(txtMiniCountDown, false);
}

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

void MainMan::EnterStep(STEP newStep) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs) return;
    const bool watched = q->IsWatched();
    switch (newStep) {
        case STEP::START_QZ_0: {
            if (imgIntroWindow) {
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
            if (q->qzSeqence == QzSeqence::MultiIntro && watched) InitQuestion();
            links->HeaderRefresh(0);
            break;
        }
        case STEP::START_QZ_1:
            subStepDuration = TextManager::IsJp() ? 0.08f : 0.06f;
            if (txtIntro) {
                const Vector3 start = TransformMemory::Get(txtIntro).localscale;
                const Vector3 f = TextManager::IsJp() ? Vector3(1, 1, 1) : Vector3(0.8f, 1, 1);
                Own(Tweens::Scale(txtIntro->transform(), Vector3(start.x * f.x, start.y * f.y, start.z * f.z),
                                  0.5f));
            }
            break;
        case STEP::START_QZ_2: {
            UpdateIntro();
            if (imgIntroWindow) {
                engine::Transform* t = imgIntroWindow->transform();
                const Vector3 scale = t->localScale();
                Own(Tweens::LocalMoveY(t, TransformMemory::Get(imgIntroWindow).localPosition.y, 0.75f)
                        .SetEase(Ease::InOutSine));
                Own(Tweens::Scale(t, scale * 1.2f, 0.75f).SetEase(Ease::OutExpo));
                Own(Tweens::Scale(t, scale, 0.35f).SetDelay(0.75f).SetEase(Ease::OutElastic));
                if (engine::RectTransform* rt = imgIntroWindow->rect(); rt && txtIntro)
                    rt->SetSizeDelta(
                        {txtIntro->preferredWidth() * (TextManager::IsJp() ? 1.f : 0.8f) + 80, 68});
            }
            const bool seqSingleOrNonStop =
                q->qzSeqence == QzSeqence::Single || q->qzSeqence == QzSeqence::NonStop;
            if (seqSingleOrNonStop && !(q->hasWatch && watched)) InitQuestion();
            if (watched) {
                if (q->maxScore >= 1) links->HeaderShowAll(true, 0);
                Own(Tweens::DelayedCall(1.5f, [l = links.get()] { l->FaceShow(true); }));
                if (q->qzSeqence != QzSeqence::Sub) ShowChoiceBtn(QzBtn::None);
            }
            if (q->qzAnsMode == QzAnsMode::Timer && watched) {
                if (q->qzBtn != QzBtn::None || q->qzSeqence == QzSeqence::MultiIntro) ShowAnswerTimer();
                SetUpSheepTricks();
            }
            break;
        }
        case STEP::COUNTDOWN:
            if (txtReady) {
                Show(txtReady, true);
                Own(Tweens::ScaleX(txtReady->transform(), txtReady->transform()->localScale().x, 0.6f)
                        .From(4)
                        .SetEase(Ease::OutElastic));
            }
            if (goCountDown) {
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
            break;
        case STEP::WATCH:
            links->SetNoiseEffect(true);
            if (!q->watchBGM.empty()) links->PlayBgm(q->watchBGM, false);
            break;
        case STEP::MAIN: {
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
            const std::string music = q->isLastQz ? std::string("lastquiz") : q->mainBGM;
            if (!q->mainBGM.empty()) {
                if (q->qzAnsMode == QzAnsMode::Timer && q->qzBtn != QzBtn::None) {
                    links->StopBgm();
                    links->PlayBgm(music, false);
                } else {
                    links->PlayBgm(music, true);
                }
            }
            SetUpMainTricks();
            break;
        }
        // The answer is in: the prompt to answer and its counter are over.
        case STEP::BEFORE_SUB_COLLECT:
        case STEP::BEFORE_COLANS:
            ShowIntroLine(q);
            break;
        case STEP::SUB_COLLECT:
            StopAnsBtnTricks();
            break;
        case STEP::SUB_START:
            q->CleanupQs();
            if (txtQsNum) {
                const bool harder = q->qsNum >= q->qsCnt - q->qsCnt2ndLevel && q->qsCnt2ndLevel > 0;
                SceneExtension::SetTextWithRuby(
                    txtQsNum,
                    Formatter::Format("{0} {1} {2}\n<size=60>{3}</size>", TextManager::Get(TextKey::qs1),
                                      q->qsNum + 1, TextManager::Get(TextKey::qs2),
                                      harder ? TextManager::Get(TextKey::somewhat_difficult) : ""),
                    links->RubySize());
                Show(txtQsNum, true);
                SceneExtension::SetPreferredWidth(txtQsNum, 1);
                Own(Tweens::Scale(txtQsNum->transform(), txtQsNum->transform()->localScale(), 0.5f)
                        .From(Vector3())
                        .SetEase(Ease::OutBack));
            }
            InitQuestion();
            ShowChoiceBtn(QzBtn::None);
            break;
        case STEP::SUB_TIMEUP:
            ShowTimeup();
            break;
        case STEP::TIMEUP:
            q->QsFinished();
            ShowTimeup();
            break;
        case STEP::ENTER_ANSWERING:
            q->BeforeEnterAnswering();
            break;
        case STEP::ANSWERING:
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
            if (q->qzAnsMode == QzAnsMode::EnterAnswering4Btn &&
                (gs->ansPlayerId == 0 || gs->ansPlayerId == 1))
                SwapBtnType(gs->ansPlayerId, QzBtn::Btn4);
            break;
        case STEP::EXIT_ANSWERING:
            ShowIntroLine(q);
            q->BeforeExitAnswering();
            break;
        case STEP::COLANS:
            MarkBothPlayer();
            break;
        case STEP::PRESENT_COLANS_1:
            if (goCountDown) Own(Tweens::Scale(goCountDown->transform(), 0.f, 1.f));
            links->FadeBgm(0, 2);
            for (int p = 0; p < 2; ++p) {
                if (q->answer[size_t(p)] < 0) {
                    ShowPlayerTimeup(p, -1);
                    EscapeChoiceBtn(p, -1);
                }
            }
            if (goHideComAns && goHideComAns->activeSelf()) {
                Own(Tweens::LocalMoveX(goHideComAns->transform(),
                                       TransformMemory::Get(goHideComAns).localPosition.x + 360, 2));
                links->FaceSetPosition(false, -1, 0);
            }
            StopAnsBtnTricks();
            if (Question* qs = gs->CurQs()) qs->finished = true;
            break;
        case STEP::PRESENT_COLANS_2:
            Show(txtColAnsIntro, true);
            break;
        case STEP::PRESENT_COLANS_3:
            PlaySe("PresentColAns");
            break;
        case STEP::PRESENT_COLANS_4:
            if (txtColAns) {
                Show(txtColAns, true);
                const std::string text =
                    "<size=" + std::to_string(static_cast<int>(txtColAns->fontSize() * 0.2f)) + ">" +
                    q->ColAnsInfo() + "</size>\n" + q->ColAns();
                SceneExtension::SetTextWithRuby(txtColAns, text, 0.7f * links->RubySize());
                SceneExtension::SetPreferredWidth(txtColAns, 1);
                Own(Tweens::Scale(txtColAns->transform(), txtColAns->transform()->localScale(), 0.3f)
                        .From(Vector3::One() * 1.5f));
                SceneExtension::Aura(txtColAns, 1, 0.4f, 4, 0.1f, 0.4f, true);
            }
            break;
        case STEP::FINISHED:
            Show(imgIntroWindow, false);
            Show(goCountDown, false);
            if (txtFinished) {
                engine::Transform* t = txtFinished->transform();
                TransformMemory::Reset(txtFinished);
                Show(txtFinished, true);
                txtFinished->gameObject()->SetAsLastSibling();
                t->SetLocalScale(t->localScale() * 1.25f);
                auto seq = Own(Tweens::NewSequence());
                seq.Append(Tweens::LocalRotate(t, t->localEulerAngles(), 1.2f, engine::RotateMode::Beyond360)
                               .From(Vector3(0, 0, 4500))
                               .SetEase(Ease::OutExpo));
                seq.Append(Tweens::Scale(t, TransformMemory::Get(txtFinished).localscale, 0.5f)
                               .SetEase(Ease::OutElastic));
            }
            links->HeaderRefresh(-1);
            PlaySe("finished", 0.75f);
            links->FadeBgm(0, 4);
            gs->QzFinished();
            break;
        default:
            break;
    }
}
