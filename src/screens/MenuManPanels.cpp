// The menu's panels: which are shown, how their children slide, and what their labels say.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/ScrMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"
#include "play/Title.h"
#include "screens/MenuMan.h"
#include "screens/MenuManLinks.h"

namespace {
// As a state, SAME leaves the panel as it is, 0 hides it and any other value shows it.
constexpr int SAME = -1;

void SetActive(engine::GameObject* o, int state) {
    if (o && state != SAME) o->SetActive(state != 0);
}

// A saved play that can be resumed: the record reader clears one it cannot run, but the panel
// must never read a level or quiz that is none.
bool HasSavedPlay(const GameStatus* gs) {
    return gs && gs->qzNum >= 0 && gs->lv && gs->CurQz();
}

const engine::Color WARNING_COLOR(1, 0.25f, 0.2f, 1);
}  // namespace

// Callers pass SAME for a panel that is sliding out: hiding it here would cut its slide short. The
// edition's child "SelLevelApp" has no state of its own, since it is shown and hidden with its
// parent.
void MenuMan::SetPanels(int selLevel, int selIntl, int confirm, int cont, int getTitle, int settings,
                        int btnSettings) {
    SetActive(goSelLevel, selLevel);
    SetActive(goSelIntl, selIntl);
    SetActive(goConfirm, confirm);
    SetActive(goContinue, cont);
    SetActive(goGetTitle, getTitle);
    SetActive(goSettings, settings);
    SetActive(goBtnSettings, btnSettings);
}

// A resumable play wins over enableSelectLevel, so the continue panel comes up even in a scene
// that would open on the opponents.
void MenuMan::ShowFirstScreen() {
    if (HasSavedPlay(gs)) {
        ShowContinue();
    } else if (!enableSelectLevel) {
        ShowSelIntl(false);
    } else {
        // ShowSelLevel leaves the opponent panel's state alone and slides its children out; on the
        // first screen there is nothing to slide away, so the panel is hidden beforehand.
        if (goSelIntl) goSelIntl->SetActive(false);
        ShowSelLevel(false);
    }
}

// The opponent panel keeps its state so that its children can be seen leaving. With rev they leave
// to the right while the grades come in from the left.
void MenuMan::ShowSelLevel(bool rev) {
    UpdateLevelBtns();
    SetPanels(1, SAME, 0, 0, 0, 0, 1);
    AnimChildren(goSelIntl, false, rev);
    AnimChildren(goSelLevel, true, rev);
    // AnimChildren moves direct children only, so the buttons inside the edition's child need a
    // call of their own.
    AnimChildren(goSelLevelApp, true, rev);
}

// With rev the player comes back from the confirm panel, which slides out to the right; otherwise
// the grade panel leaves to the left. Whichever it is stays active, hence SAME for both.
void MenuMan::ShowSelIntl(bool rev) {
    Refresh();
    SetPanels(SAME, 1, SAME, SAME, 0, 0, 1);
    if (rev) {
        AnimChildren(goConfirm, false, true);
    } else {
        AnimChildren(goSelLevel, false, false);
        AnimChildren(goSelLevelApp, false, false);
    }
    AnimChildren(goSelIntl, true, rev);
}

void MenuMan::ShowConfirm() {
    AnimChildren(goSelIntl, false, false);
    Refresh();
    SetPanels(SAME, SAME, 1, 0, 0, 0, 0);
    if (goSwitch) {
        // The opponent sits in the slot the player does not use: you == 1 gives slot 0, any other
        // value gives slot 1, so the index stays within the two slots. Swapping sides is offered
        // only if that opponent is the second human, Index() 0.
        const Com* opponent = gs ? gs->com[static_cast<size_t>(1 - (gs->you == 1 ? 1 : 0))] : nullptr;
        goSwitch->SetActive(opponent && opponent->Index() == 0);
    }
    AnimChildren(goConfirm, true, false);
}

void MenuMan::ShowContinue() {
    SetPanels(0, 0, 0, 1, 0, 0, 0);
    Refresh();
}

// The flag goes up before the panel is shown and comes down only at the end of
// FillSettingsToggles, so it also covers the wait for the delayed call.
void MenuMan::ShowSettings() {
    showSettingsProcessing = true;
    SetPanels(0, 0, 0, 0, 0, 1, 0);
    // The toggles wake with the panel; they are set once they have.
    engine::Tweens::DelayedCall(0, [this] { FillSettingsToggles(); }).SetTarget(this);
}

void MenuMan::FillSettingsToggles() {
    ShowQuizTitleText(false);
    if (gs) {
        for (size_t k = 0; k < tglQuiz.size(); ++k) {
            if (!tglQuiz[k]) continue;
            // In the Sansu edition toggle k stands for quiz type k; otherwise qzListKanji
            // translates it. A toggle beyond that list gets quizEnabled.size(), which fails the
            // bound check below and leaves the toggle untouched.
            const size_t type = Gb::IsSansu() ? k
                                : k < QzDat::qzListKanji.size() ? static_cast<size_t>(QzDat::qzListKanji[k])
                                                                : gs->quizEnabled.size();
            if (type < gs->quizEnabled.size()) tglQuiz[k]->SetIsOn(gs->quizEnabled[type]);
        }
        for (size_t i = 0; i < tglPrize.size() && i < gs->prizeEnabled.size(); ++i)
            if (tglPrize[i]) tglPrize[i]->SetIsOn(gs->prizeEnabled[i]);
    }
    showSettingsProcessing = false;
}

// Text and colour change together, so a call with false also takes back an earlier warning.
void MenuMan::ShowQuizTitleText(bool warning) {
    if (!txtSelQuizTitle) return;
    SceneExtension::SetTextWithRuby(
        txtSelQuizTitle, TextManager::Get(warning ? TextKey::sel_quize_at_least_one : TextKey::settings_title),
        Gb::RubySize());
    txtSelQuizTitle->SetColor(warning ? WARNING_COLOR : engine::Color::White());
}

// An unknown titleId leaves the label's old text, but gs is still told that the title was shown.
void MenuMan::ShowGetTitle(int titleId) {
    SetPanels(0, SAME, 0, 0, 1, 0, 0);
    Refresh();
    if (const Title* title = Title::GetTitle(titleId); title && txtTitle)
        SceneExtension::SetTextWithRuby(txtTitle, TextManager::Get(title->tkTitle), Gb::RubySize());
    if (gs) gs->ShowGotTitleCompleted(titleId);
}

// Child i starts i * 0.05 s late: the fifth (i = 4) sets off at 0.2 s and arrives at 0.5 s.
void MenuMan::AnimChildren(engine::GameObject* go, bool incoming, bool reverse) {
    if (!go) return;
    const int n = go->childCount();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* child = go->GetChild(i);
        engine::Transform* t = child->transform();
        // A panel change can come in the middle of a slide, and the pulse below never ends by
        // itself; without the kill, old and new tweens would pull at the same transform.
        engine::Tweens::Kill(t);
        const float delay = static_cast<float>(i) * 0.05f;
        if (incoming) {
            TransformMemory::ResetPosition(t);
            TransformMemory::ResetRotation(t);
            // The target comes from TransformMemory, not from the transform, which may be off
            // screen or halfway through a slide. The start is the local x of plus or minus SLIDE_X
            // itself, not an offset from the target.
            const float x = TransformMemory::Get(t).localPosition.x;
            SceneExtension::SetLocalPositionX(t, reverse ? -SLIDE_X : SLIDE_X);
            engine::Tweens::LocalMoveX(t, x, SLIDE_TIME).SetDelay(delay);
            if (child->GetComponent<engine::Button>()) {
                t->SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
                // Buttons pulse between 0.9 and 1.2 until the next kill. The delays spread them
                // over one second: with four children they are 0, 0.25, 0.5 and 0.75 s.
                engine::Tweens::Scale(t, 1.2f, 1)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetDelay(static_cast<float>(i) / static_cast<float>(n))
                    .SetEase(engine::Ease::InExpo);
            }
        } else {
            engine::Tweens::LocalMoveX(t, reverse ? SLIDE_X : -SLIDE_X, SLIDE_TIME).SetDelay(delay);
        }
    }
}

// Object names count from 1 and the tables from 0: level 0 is "btnLevel1". Medals start at
// opponent 1 because 0 is the second human. The label moves to x = -41 once any of the opponents
// has been beaten, and back to 0 otherwise.
void MenuMan::UpdateLevelBtns() {
    if (!gs || !goSelLevelApp) return;
    const int levels = static_cast<int>(QzDat::instance().lvList.size());
    for (int i = 0; i < levels && i < GameStatus::MAX_LEVEL_CNT; ++i) {
        engine::GameObject* btn = SceneExtension::FindChild(goSelLevelApp, "btnLevel" + std::to_string(i + 1));
        if (!btn) continue;
        bool any = false;
        for (int c = 1; c <= 5 && c < GameStatus::MAX_COM_CNT; ++c) {
            const bool won = gs->vsComWinCnt[static_cast<size_t>(i)][static_cast<size_t>(c)] > 0;
            if (engine::GameObject* medal = SceneExtension::FindChild(btn, "imgMedal" + std::to_string(c)))
                medal->SetActive(won);
            any = any || won;
        }
        if (auto* label = btn->GetComponentInChildren<engine::Label>(true))
            SceneExtension::SetLocalPositionX(label->transform(), any ? -41.f : 0.f);
    }
}

// Buttons, records and faces are updated at once, while the label texts follow in delayed calls,
// after the calling Show method has set its panels. Those calls test their pointers again because
// the state may have changed in between.
void MenuMan::Refresh() {
    if (!gs) return;
    if (engine::GameObject* dict = SceneExtension::FindChild(goSelIntl, "btnDict"))
        dict->SetActive(!Gb::IsSansu() && levelChosen && gs->lv);

    const Level* lv = gs->lv;
    // The level index selects a row of the win tables, so a level outside them skips the records,
    // the faces and both confirm labels.
    if (lv && lv->index >= 0 && lv->index < GameStatus::MAX_LEVEL_CNT) {
        const auto L = static_cast<size_t>(lv->index);
        const int comCnt = static_cast<int>(Com::list().size());
        for (int c = 1; c <= 5 && c < comCnt && c < GameStatus::MAX_COM_CNT; ++c) {
            // The controls are numbered one above the opponent's index: c = 1 fills "btnIntl2" and
            // "imgFace2".
            engine::GameObject* btn = SceneExtension::FindChild(goSelIntl, "btnIntl" + std::to_string(c + 1));
            if (auto* hs = SceneExtension::FindAndGetComponent<engine::Label>(btn, "txtHighScore")) {
                const int wins = gs->vsComWinCnt[L][static_cast<size_t>(c)];
                hs->SetText(Formatter::Format(TextManager::Get(TextKey::com_record), wins,
                                              gs->vsComWinMaxScore[L][static_cast<size_t>(c)]));
                SceneExtension::SetAlpha(hs, wins > 0 ? 1.f : 0.8f);
            }
            auto* face = SceneExtension::FindAndGetComponent<engine::Image>(goSelIntl, "imgFace" + std::to_string(c + 1));
            // A face that already has a sprite is left alone, colour included, so later calls do
            // not load it again.
            if (face && !face->hasSprite()) {
                face->SetSprite(MenuManLinks::FaceSprite(c));
                face->SetColor(engine::Color(1, 1, 1, MenuManLinks::FacesAdult() ? 0.8f : 0.45f));
            }
        }

        engine::Tweens::DelayedCall(0.01f, [this] {
            if (!txtSelLevel || !gs || !gs->lv) return;
            SceneExtension::SetTextWithRuby(txtSelLevel, gs->lv->Name(), Gb::RubySize());
            SceneExtension::SetPreferredWidth(txtSelLevel, TransformMemory::Get(txtSelLevel).localscale.x);
        }, true).SetTarget(this);

        const int other = 1 - (gs->you == 1 ? 1 : 0);
        if (gs->com[static_cast<size_t>(other)]) {
            engine::Tweens::DelayedCall(0.1f, [this] {
                if (!txtSelIntl || !gs) return;
                // Worked out afresh, since the sides may have been swapped during the 0.1 s. A
                // human opponent's name carries the side: with you == 0 the opponent is slot 1, on
                // the right.
                const int opp = 1 - (gs->you == 1 ? 1 : 0);
                const Com* c = gs->com[static_cast<size_t>(opp)];
                if (!c) return;
                std::string name;
                if (gs->isDemo) {
                    name = "Demo";
                } else {
                    name = gs->GetPlayerName(opp);
                    if (c->Index() == 0) {
                        // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on a literal + string here.
                        const TextKey side = gs->you == 0 ? TextKey::right_side : TextKey::left_side;
                        name.append("(").append(TextManager::Get(side)).append(")");
                    }
                }
                SceneExtension::SetTextWithRuby(txtSelIntl, name, Gb::RubySize());
                SceneExtension::SetPreferredWidth(txtSelIntl, TransformMemory::Get(txtSelIntl).localscale.x);
            }, true).SetTarget(this);
        }
    }

    if (HasSavedPlay(gs)) {
        engine::Tweens::DelayedCall(0.01f, [this] {
            // The saved play is tested again because the text below dereferences both the level
            // and the current quiz.
            if (!txtCntInfo || !HasSavedPlay(gs)) return;
            // qzNum counts from 0, so qzNum 2 is shown as quiz 3; the last quiz has a text instead
            // of a number.
            const std::string num = gs->IsLastQz() ? TextManager::Get(TextKey::lastqz)
                                                   : TextManager::Get(TextKey::quiz) + std::to_string(gs->qzNum + 1);
            SceneExtension::SetTextWithRuby(
                txtCntInfo,
                Formatter::Format("{0}\n{1} {2}\n{3} : {4}\n{5} : {6}", gs->lv->Name(), num,
                                  TextManager::Get(gs->CurQz()->tkName), gs->GetPlayerName(0), gs->score[0],
                                  gs->GetPlayerName(1), gs->score[1]),
                1);
        }, true).SetTarget(this);
    }

    if (txtDebug && txtDebug->gameObject()->activeInHierarchy()) txtDebug->SetText(DebugLine());
}

// A 1920 by 1080 screen gives "screen 1920x1080 aspect 1.778"; the panel size follows only when
// there is a ScrMan.
std::string MenuMan::DebugLine() const {
    std::string line = Formatter::Format("screen {0}x{1} aspect {2:0.000}", engine::Platform::screenWidth(),
                                         engine::Platform::screenHeight(), engine::Platform::screenAspect());
    if (const ScrMan* scr = Gb::ScrMan()) {
        const engine::Vector2 size = scr->GetScrSize();
        line += Formatter::Format("  panel {0}x{1}", size.x, size.y);
    }
    return line;
}
