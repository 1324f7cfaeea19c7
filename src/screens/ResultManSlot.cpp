// The bonus slot machine of the result screen: the spin offer, the reel and its result.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Util.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "screens/ResultMan.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {

// A null component is passed over, so callers can hand in scene objects that were not found.
void Active(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The label a write goes to, and the one in the window, after `slotId` writes.
int NextLabel(int slotId) {
    // Writes run down the labels 3, 2, 1, 0 and round again, because the highest label is the
    // first to wrap. With slotId 4, 3 - 4 is -1 and Mod makes it 3; a plain % would give a
    // negative index.
    return ResultMan::Mod(3 - slotId, 4);
}
int WindowLabel(int slotId) {
    // Holds only while a write is due but not yet done, when slotY is SLOT_INT_Y * (slotId - 3).
    // With slotId 4 and slotY 256 it gives label 1, which MoveSlot puts at 256 + 256 - 512 + 15 =
    // 15, the window's height.
    return ResultMan::Mod(1 - slotId, 4);
}

}  // namespace

// The offer of a spin to the prize's winner; a computer answers after a second.
bool ResultMan::EnterSlot1() {
    const int p = Spinner();
    // Cleared before the question is put, so UpdateSlot2 cannot act on the answer to an earlier
    // offer.
    trySlot = false;
    if (txtChanceSlot) {
        const std::string offer =
            gs->GetPlayerName(p) + Formatter::Format(TextManager::Get("chance_slot"), GetSlotName(p));
        SceneExtension::SetTextWithRuby(txtChanceSlot, Gb::ReplaceIntro(offer), Gb::RubySize());
        Active(txtChanceSlot, true);
    }
    const bool human = !gs->IsCom(p);
    const engine::Color tint = GetPlayerColor(p);
    for (engine::Button* b : {btnYes, btnYes2, btnNo}) {
        if (!b) continue;
        // The endless scale tween of an earlier offer has to end before the transform is restored,
        // and the slide below takes the restored x as its goal.
        Tweens::Kill(b);
        TransformMemory::Reset(b);
        engine::Transform* t = b->transform();
        Tweens::LocalMoveX(t, t->localPosition().x, 0.4f).From(b == btnYes ? -400.f : 400.f);
        // A computer's buttons are shown but locked; UpdateSlot1 takes the locked btnYes as its
        // cue to answer.
        b->SetInteractable(human);
        if (auto* img = b->GetComponent<engine::Image>()) img->SetColor(tint);
        t->SetLocalScale({0.9f, 0.9f, 0.9f});
        if (human) Tweens::Scale(t, 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
    Active(btnYes, true);
    // At handi 2 btnYes2 stands in the place of btnNo; below 2 the pair is btnYes and btnNo.
    Active(btnNo, gs->handi[static_cast<size_t>(p)] < 2);
    Active(btnYes2, gs->handi[static_cast<size_t>(p)] == 2);
    return true;
}

// The answer goes through OnBtnPressed as a button id, like a press. For a person btnYes is
// interactable, so the offer waits here without a time limit.
void ResultMan::UpdateSlot1() {
    if (Elapsed() > 1 && btnYes && !btnYes->interactable())
        OnBtnPressed(ComAcceptsSlot(*gs, slotPlayer) ? "yes" : "no");
}

// The answer stands a second.
void ResultMan::UpdateSlot2() {
    if (Elapsed() > 1) {
        if (trySlot)
            SetStep(RSTEP::SLOT3);
        else
            AfterSlot();
    }
}

// The machine comes up with its name and the reel starts slowly backwards.
bool ResultMan::EnterSlot3() {
    const int p = Spinner();
    CleanupObj();
    if (txtSlotTitle) {
        SceneExtension::SetTextWithRuby(txtSlotTitle, GetSlotName(p) + "!", Gb::RubySize());
        Active(txtSlotTitle, true);
        engine::Transform* t = txtSlotTitle->transform();
        Tweens::Scale(t, t->localScale(), 1).From(Vector3{3, 3, 3});
        // The delay lets the one-second shrink from triple size finish before the endless shake
        // takes over the same scale.
        Tweens::ShakeScale(t, 2, 0.1f, 1, 0, false).SetDelay(1).SetLoops(-1);
    }
    if (goSlot) {
        goSlot->SetActive(true);
        engine::Transform* t = goSlot->transform();
        Tweens::LocalMoveY(t, t->localPosition().y, 2.5f).From(-800).SetEase(Ease::OutBack);
    }
    SoundMan::PlaySe("slot_start");
    // The reel must hold at least one value, as the result of max_element is dereferenced below.
    // The counters and slotY restart together because ReelMotion works out each write point from
    // slotId and compares it with slotY.
    slotPoint = PrepareReel(SlotTable(*gs, p), director ? director->testSlotScore : 0);
    slotId = 0;
    slotPointId = 0;
    slotY = 0;
    slotYZ = SLOT_START_SPEED;
    // These four writes fill labels 3, 2, 1 and 0. Label 2 stands at 512 - 512 + 15 = 15 while
    // slotY is 0, so the largest value is in the window as the machine appears. It replaces reel
    // entry 1 on this lap only, since a given score advances slotPointId too.
    SetSlot(-1);
    SetSlot(*std::max_element(slotPoint.begin(), slotPoint.end()));
    SetSlot(-1);
    SetSlot(-1);
    MoveSlot();
    if (psSlot) psSlot->Play();
    return true;
}

// Rolls the title through a span of 540, fast at first and slowing to rest. At 2.5 seconds t is 0,
// b is 270 and the offset b - 270 is 0, which leaves txtSlotTitleY. The power of ten holds the
// title near 0 at the start: at half a second the factor is still below 0.001.
void ResultMan::UpdateSlot3() {
    if (!txtSlotTitle) return;
    const float e = Elapsed();
    const float t = 1 - engine::Clamp01(e / 2.5f);
    const float b = std::fmod(engine::Lerp(270, 30000, t * t * t * t), 540.f);
    SceneExtension::SetLocalPositionY(txtSlotTitle->transform(),
                                      engine::Lerp(0, txtSlotTitleY + b - 270, std::pow(e, 10.f) / 1.25f));
}

// The reel speeds up to its top speed; then a touch (or a computer at once) stops it.
bool ResultMan::EnterSlot4() {
    for (int i = 0; i < 2; ++i) {
        Active(txtPlayerName[i], false);
        Active(txtScore[i], false);
    }
    return true;
}

void ResultMan::UpdateSlot4() {
    // Going from -1000 to 5000 takes 1.2 seconds. The clamp ends on exactly SLOT_TOP_SPEED, which
    // is why the equality tests here and in OnSlotPressed work on a float.
    slotYZ = std::clamp(slotYZ + engine::Time::deltaTime() * SLOT_ACCEL, SLOT_START_SPEED, SLOT_TOP_SPEED);
    ReelMotion();
    if (step != RSTEP::SLOT4) return;
    const bool top = slotYZ == SLOT_TOP_SPEED;
    Active(txtTouch, top && std::fmod(Elapsed(), 0.5f) < 0.25f);
    if (top && gs->IsCom(slotPlayer)) SetStep(RSTEP::SLOT5);
}

// The reel slows down until a label stands in the window.
bool ResultMan::EnterSlot5() {
    if (psSlot) psSlot->Stop();
    return true;
}

void ResultMan::UpdateSlot5() {
    // The blinking in UpdateSlot4 may have left the text switched on.
    Active(txtTouch, false);
    // The speed nears 100 and not 0, so the reel still reaches another write point once it is
    // below 140. Falling from 5000 to 140 takes about 4.8 seconds, as the distance to 100 shrinks
    // from 4900 to 40.
    slotYZ = engine::Lerp(slotYZ, 100, engine::Time::deltaTime());
    ReelMotion();
}

// The window's value goes to the spinner's score.
bool ResultMan::EnterSlot6() {
    engine::Label* won = txtSlot[static_cast<size_t>(WindowLabel(slotId))];
    if (won) SceneExtension::Aura(won, 1.2f, 0.5f, 2, 0.25f, 0.9f, true);
    // Taken from slotValue and not from the label's text, so the score counts even when the label
    // is missing. A negative value lowers the spinner's score.
    slotGetScore = slotValue[static_cast<size_t>(WindowLabel(slotId))];
    gs->score[static_cast<size_t>(Spinner())] += slotGetScore;
    PlaySlotEffect(slotGetScore);
    SlotReactions(slotGetScore);
    return true;
}

void ResultMan::UpdateSlot6() {
    if (slotGetScore == 200) {
        // Two frames white, then two frames black, for a value of exactly 200.
        const int f = engine::Time::frameCount() % 4;
        if (txtSlotTitle)
            txtSlotTitle->SetColor(f == 2 || f == 3 ? engine::Color::Black() : engine::Color::White());
        if (imgSlotBase) imgSlotBase->SetColor(Util::GetRandomColor(1));
    }
    if (Elapsed() > 4) AfterSlot();
}

void ResultMan::ReelMotion() {
    slotY += slotYZ * engine::Time::deltaTime();
    MoveSlot();
    // Write n is due once the reel has travelled n label spacings: the label it refills has just
    // wrapped to the bottom. A long frame can pass several labels; each gets its write, in order.
    while (slotY >= SLOT_INT_Y * static_cast<float>(slotId - 3)) {
        // The spin ends on a write point, and slotY is set back by the little it overshot: with
        // slotId 20 the point is 256 * 17 = 4352, so 4354 becomes 4352. The return must come
        // before SetSlot, which would raise slotId and make WindowLabel name the neighbouring
        // label.
        if (step == RSTEP::SLOT5 && slotYZ < 140) {
            slotY = SLOT_INT_Y * static_cast<float>(slotId - 3);  // the window holds a whole label
            MoveSlot();
            SetStep(RSTEP::SLOT6);
            return;
        }
        SetSlot(-1);
        SoundMan::PlaySe("slot_tick");
    }
}

void ResultMan::OnSlotPressed() {
    if (!gs || step != RSTEP::SLOT4 || slotYZ != SLOT_TOP_SPEED || gs->IsCom(slotPlayer)) return;
    SoundMan::PlaySe("slot_touch");
    SetStep(RSTEP::SLOT5);
}

// A negative score asks for the reel's next entry, going round at its end; negative entries of the
// reel itself still get through, as they are read after that test.
void ResultMan::SetSlot(int score) {
    if (score < 0 && !slotPoint.empty())
        score = slotPoint[static_cast<size_t>(Mod(slotPointId, static_cast<int>(slotPoint.size())))];
    const int li = NextLabel(slotId);
    slotValue[static_cast<size_t>(li)] = score;
    if (engine::Label* l = txtSlot[static_cast<size_t>(li)]) {
        l->SetText(std::to_string(score));
        SceneExtension::SetPreferredWidth(l, 0.8f);
        // Labels are reused for value after value, so both branches set the gradient switch as
        // well as the colour.
        if (score <= 200) {
            l->SetEnableVertexGradient(false);
            l->SetColor(GetSlotColor(score));
        } else {
            l->SetColor(engine::Color::White());
            l->SetEnableVertexGradient(true);
            l->SetColorGradient({engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                 engine::Color(0, 0, 1, 1), engine::Color(1, 1, 0, 1)});
        }
    }
    ++slotId;
    ++slotPointId;
}

// Puts label i at i * 256 + slotY, wrapped at 1024 and shifted by -512 + 15. With slotY 256, label
// 1 is at 15 in the window and label 3 has wrapped to -497.
void ResultMan::MoveSlot() {
    for (int i = 0; i < 4; ++i)
        if (engine::Label* l = txtSlot[static_cast<size_t>(i)])
            SceneExtension::SetLocalPositionY(
                l->transform(),
                std::fmod(static_cast<float>(i) * SLOT_INT_Y + slotY, 4 * SLOT_INT_Y) - 2 * SLOT_INT_Y + 15);
}

// Goes by position alone, so it also holds between write points, where WindowLabel does not. With
// slotY 300, label 1 is at 59 and wins with a gap of 44 against 212 for label 0.
int ResultMan::WindowValue() const {
    // The label nearest the window's height, wherever the reel stands.
    int best = 0;
    float bestGap = 1e9f;
    for (int i = 0; i < 4; ++i) {
        const float y =
            std::fmod(static_cast<float>(i) * SLOT_INT_Y + slotY, 4 * SLOT_INT_Y) - 2 * SLOT_INT_Y + 15;
        if (std::abs(y - 15) < bestGap) bestGap = std::abs(y - 15), best = i;
    }
    return slotValue[static_cast<size_t>(best)];
}

void ResultMan::PlaySlotEffect(int value) {
    engine::Transform* slot = goSlot ? goSlot->transform() : nullptr;
    if (value < 0) {
        Active(imgCMBase, true);
        if (slot) {
            Tweens::ShakePosition(slot, 0.8f, 100, 100, 100, true);
            if (value == -70) {
                // 7200 degrees are twenty full turns, added to the current rotation and starting
                // slowly.
                Tweens::Rotate(slot, {0, 0, 7200}, 5, engine::RotateMode::Beyond360)
                    .SetRelative()
                    .SetEase(Ease::InQuart);
                Tweens::Scale(slot, 5.f, 5).SetEase(Ease::InQuart);
            }
        }
        SoundMan::PlaySe("slot-40");
    } else if (value == 100 || value == 150) {
        if (slot) Tweens::Scale(slot, slot->localScale(), 0.5f).From(Vector3{1.2f, 1.2f, 1.2f});
        SoundMan::PlaySe("slot100");
    } else if (value == 1) {
        SoundMan::PlaySe("slot1");
    } else if (value >= 200) {
        if (psSlotPrize) psSlotPrize->Play();
        if (slot) Tweens::ShakePosition(slot, 2.5f, Vector3{0, 200, 0}, 7, 0, true);
        SoundMan::PlaySe(value < 500 ? "slot200" : "slot1000");
        // Exactly 200 keeps its title text, which UpdateSlot6 flashes instead.
        if (value > 200 && txtSlotTitle) {
            Tweens::ShakeRotation(txtSlotTitle->transform(), 2.5f, 90, 10, 90, true);
            txtSlotTitle->SetText("くぁwせdrftgyふじこlp");
        }
    } else {
        SoundMan::PlaySe("getscore2");
    }
}

// The tests run upwards, so "value <= 1" means 0 or 1 here. Values from 2 to 99 get no reaction.
void ResultMan::SlotReactions(int value) {
    FaceCont* f = Gb::FaceCont();
    if (!f) return;
    const int s = Spinner(), o = 1 - s;
    if (value < 0) {
        f->DoFaceDeco(s, FaceDeco::Shock, 2);
        f->DoFaceDeco(s, FaceDeco::Gray, 4);
        f->DoFaceDeco(s, FaceDeco::Sweat, 2);
        f->DoFaceAction(o, FaceAct::Jump, 0.5f);
        f->DoFaceDeco(o, FaceDeco::Shock, 1);
        // The call comes a second later, so it goes through a Ref that is tested before use.
        engine::Ref<FaceCont> rf(f);
        Tweens::DelayedCall(1, [rf, o] {
            if (rf) rf->SetEmotion(o, FaceEmo::Win, 3);
        });
    } else if (value <= 1) {
        f->SetEmotion(s, FaceEmo::Win, 3);
        f->DoFaceDeco(s, FaceDeco::Gray, 3);
        f->DoFaceDeco(s, FaceDeco::Sweat, 3);
        f->DoFaceDeco(o, FaceDeco::Sigh, 2);
    } else if (value >= 100 && value < 150) {
        f->DoFaceAction(s, FaceAct::Jump, 3);
        f->DoFaceAction(o, FaceAct::BigShake, 4);
    } else if (value >= 150 && value < 200) {
        f->DoFaceAction(s, FaceAct::Jump, 3);
        f->DoFaceAction(o, FaceAct::Flying, 5);
    } else if (value >= 200) {
        engine::Ref<FaceCont> rf(f);
        // Ten poses of 0.49 seconds, half a second apart, fill the five seconds of the
        // decorations. The last is due at 4.5 seconds, after UpdateSlot6 has moved on at 4, so
        // each call tests the Ref.
        for (int i = 0; i < 10; ++i)
            Tweens::DelayedCall(0.5f * static_cast<float>(i), [rf, s] {
                if (rf) rf->DoFaceAction(s, FaceAct::Doya, 0.49f);
            });
        f->DoFaceDeco(s, FaceDeco::Kirakira, 5);
        f->DoFaceDeco(o, FaceDeco::Smoke, 5);
        f->DoFaceAction(o, FaceAct::Launch, 5);
    }
}

// A refused offer and a finished spin both end here, so they go on alike: to the ranking when
// afterFast is set, otherwise to the accuracy prize.
void ResultMan::AfterSlot() {
    SetStep(afterFast ? RSTEP::RS1 : RSTEP::EXACT1);
}
