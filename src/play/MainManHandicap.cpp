// The quiz screen's handicap tricks: what a handicapped player's answer buttons suffer, set up
// at fixed points of the step machine and run every frame of a question.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arithmetic/Formula.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/Texture.h"
#include "engine/math/Decimal.h"
#include "engine/text/Fonts.h"
#include "engine/text/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ExButton.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/GameStatus.h"
#include "play/HandiTrickClone.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"

using engine::Ease;
using engine::GameObject;
using engine::Random;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// The outward direction of a player's half: left for player 0, right for player 1. Multiply a
// positive distance by it to move away from the middle.
float Side(int p) {
    return p == 0 ? -1.f : 1.f;
}

// Face and outline get the same speed, so the scan band runs over both in step. A missing material
// is ignored.
void SetScanSpeed(const std::shared_ptr<engine::Material>& m, float speed) {
    if (!m) return;
    m->SetFloat("_FaceUVSpeedY", speed);
    m->SetFloat("_OutlineUVSpeedY", speed);
}

// False for a transform that was never entered as well as for a tween that has ended or is paused,
// so stale map entries do no harm.
bool Playing(const std::map<const engine::Transform*, Tween>& tweens, const engine::Transform* t) {
    const auto it = tweens.find(t);
    return it != tweens.end() && it->second.IsActive() && it->second.IsPlaying();
}

// Shortens a relative move so that the whole of `o`'s box stays on the screen: a copy half
// off the edge reads as a cut label. The box is taken at the big button's breathing peak.
Vector3 KeepOnScreen(const GameObject* o, Vector3 by) {
    const engine::RectTransform* rt = o->rectTransform();
    // Without a box or a parent there is nothing to measure against, and the move is returned
    // unchanged.
    const engine::Transform* parent = o->transform()->parent();
    if (!rt || !parent) return by;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const Vector3 ps = parent->lossyScale();
    const Vector3 ls = o->transform()->localScale();
    const engine::Vector2 screen = engine::Canvas::screenSize();
    // One axis: the corners' span, the parent's scale, the local scale, the screen's length.
    auto clampAxis = [](float lo, float hi, float parentScale, float localScale, float length, float d) {
        // Written as a negated comparison so that a NaN scale is caught along with zero; either
        // would spoil the division below.
        if (!(std::abs(parentScale) > 0)) return d;
        const float mid = (lo + hi) / 2;
        // Grows the half-size to what it will be at scale 1.1: a button caught at 0.9 counts about
        // 1.22 times larger. A button already above 1.1 is not shrunk, and the 1e-3 floor avoids
        // dividing by zero.
        const float half = (hi - lo) / 2 * std::max(1.f, 1.1f / std::max(std::abs(localScale), 1e-3f));
        // For a screen length of 1000, a half-size of 100, a centre at 850 and a move of 150 at
        // parent scale 1, the centre is held at 900 and the move becomes 50. For a box longer than
        // the screen both limits fall on the middle, which keeps the lower limit from passing the
        // upper one, as std::clamp requires.
        const float moved = std::clamp(mid + d * parentScale, std::min(half, length / 2),
                                       std::max(length - half, length / 2));
        return (moved - mid) / parentScale;
    };
    // All four corners are scanned because a turned button's extremes need not be at fixed
    // corners.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {clampAxis(x0, x1, ps.x, ls.x, screen.x, by.x), clampAxis(y0, y1, ps.y, ls.y, screen.y, by.y),
            by.z};
}

}  // namespace

// A missing status or an id other than 0 or 1 yields 0, which the tricks read as no handicap.
float MainMan::HandiLevel(int p) const {
    GameStatus* gs = Gs();
    return gs && (p == 0 || p == 1) ? gs->GetHandiLevel(p) : 0.f;
}

// The quiz carries one trick for both players; the level decides which of them suffers it.
bool MainMan::HasTrick(HandiTrick trick, int p) const {
    const QzLogicBase* q = CurQz();
    return q && q->handiTrick == trick && HandiLevel(p) > 0;
}

// Gives a button one trick tween at a time. The old one is killed before it is replaced, since two
// loops on the same transform would fight and the first could no longer be stopped through the
// map.
void MainMan::SetTrickTween(engine::Transform* t, Tween tween) {
    if (auto it = dictAnsBtnTrickTween.find(t); it != dictAnsBtnTrickTween.end()) it->second.Kill();
    dictAnsBtnTrickTween[t] = tween;
}

// ---------------------------------------------------------------------------------------------
// Set-ups

void MainMan::SetUpCountdownTricks() {
    QzLogicBase* q = CurQz();
    if (!q) return;
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        // Lowers the big button during the countdown. SetUpMainTricks later measures from the
        // remembered place, so this drop does not add to the jump's.
        if (HasTrick(HandiTrick::IntervalJump, p) && go1Button[i]) {
            engine::Transform* t = go1Button[i]->transform();
            Own(Tweens::LocalMoveY(t, t->localPosition().y - 120, 0.9f));
        }
        if (HasTrick(HandiTrick::BombButton, p)) {
            GameObject* group = GetBtn(q->qzBtn, p);
            if (!group) continue;
            for (GameObject* child : Children(group)) {
                // The bomb is laid over each real button and is not destroyed on touch, so it
                // keeps blocking until it steps aside.
                GameObject* bomb = CreateDummyButton(child, p, false, true);
                if (!bomb) continue;
                AddBombPicture(bomb);
                if (auto* l = bomb->GetComponentInChildren<engine::Label>(true)) {
                    // The word in the bold interface face with an outline, over the bomb.
                    l->SetFont(engine::Fonts::Default());
                    l->SetOutlineWidth(0.25f);
                    l->SetOutlineColor(engine::Color(0.6f, 0.1f, 0.05f, 1));
                    l->SetFontSize(l->fontSize() * 0.8f);
                    SceneExtension::SetTextWithRuby(l, TextManager::Get(TextKey::destruct),
                                                    links->RubySize());
                    SceneExtension::SetPreferredWidth(l, 1);  // the word is wider than a choice
                }
                engine::Transform* t = bomb->transform();
                // The second argument makes the start relative: the bomb begins 400 outside its
                // place and slides in to cover the button.
                Own(Tweens::LocalMoveX(t, t->localPosition().x, 1).From(400 * Side(p), true));
                if (auto* img = bomb->GetComponentInChildren<engine::Image>(true))
                    img->SetColor(engine::Color(0, 0, 0, img->color().a));
            }
            // Holds back the first chance of a sidestep by one full waiting period.
            bombBtnTime = Now() + bombBtnWait;
        }
    }
}

void MainMan::SetUpMainTricks() {
    QzLogicBase* q = CurQz();
    if (!q || q->qzBtn != QzBtn::Btn1) return;
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        const float level = HandiLevel(p);
        if (HasTrick(HandiTrick::IntervalJump, p) && go1Button[i]) {
            // A higher level puts the resting point further below the normal place: level 0 gives
            // 70, level 0.5 gives 370 and level 1 gives 670.
            const float drop = engine::Lerp(70, 670, level);
            // A quiz of one question gets the full value at once. Otherwise the jump grows as the
            // quiz goes on: at question 5 of 10, x is 0.5 and extra is 0, so the peak just meets
            // the button's normal place; later questions overshoot it by up to 65.
            const float x = q->qsCnt == 1 ? 1.f : static_cast<float>(q->qsNum) / static_cast<float>(q->qsCnt);
            const float extra = engine::Lerp(-65, 65, x);
            const float t = Random::Range(0.8f, 1.3f);
            engine::Transform* tf = go1Button[i]->transform();
            // Set from the remembered place rather than the current one, so repeated questions do
            // not sink the button further and further.
            SceneExtension::SetLocalPositionY(tf, TransformMemory::Get(go1Button[i]).localPosition.y - drop);
            // The button is in reach only near the top of each jump.
            SetTrickTween(tf, Own(Tweens::LocalJump(tf, tf->localPosition(), drop + extra, 1, t)
                                      .SetEase(Ease::InOutCubic)
                                      .SetLoops(-1)));
        }
        if (HasTrick(HandiTrick::CopyButtons, p) && go1Button[i] && goDummyButtons[i]) {
            GameObject* real = go1Button[i]->GetChild(0);
            if (!real) continue;
            // From 10 buttons at the lowest levels up to 50 at level 1; level 0.5 gives 30, the
            // real one counted among them.
            const int n = static_cast<int>(level * 40) + 10;
            const int r = Random::Range(0, n);
            // Starts from the copies already there, so a second call tops the group up to n
            // instead of doubling it.
            for (int k = goDummyButtons[i]->childCount(); k < n; ++k) {
                // The real button takes the random slot r and scatters with the same kind of move
                // and delay as the copies, so its timing does not give it away.
                GameObject* o = k == r ? real : CreateDummyButton(real, p, true, false);
                if (!o) continue;
                // x drawn before y on every compiler: a seeded play must repeat everywhere.
                const float bx = Random::Range(-150.f, 150.f);
                const Vector3 by(bx, Random::Range(-50.f, 50.f), 0);
                Own(Tweens::LocalMove(o->transform(), KeepOnScreen(o, by), 0.5f)
                        .SetRelative()
                        .SetDelay(0.1f * k));
            }
        }
    }
}

void MainMan::SetUpSheepTricks() {
    // The flock grows with the level, from 10 towards 60; level 0.5 makes 35. Sheep are parented
    // under goDummyButtons, so CleanupSubQs removes those that were not chased off.
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        if (!HasTrick(HandiTrick::SheepBtn, p)) continue;
        GameObject* group = goDummyButtons[i];
        engine::Scene* scene = gameObject()->scene();
        const int n = static_cast<int>(engine::Lerp(10, 60, HandiLevel(p)));
        for (int k = 0; k < n && group && sheepPrefab && scene; ++k) {
            GameObject* sheep = sheepPrefab->Instantiate(*scene, group);
            if (!sheep) continue;
            engine::Transform* t = sheep->transform();
            t->SetLocalScale(Vector3::One());
            // x is drawn from 0 to 200 towards the player's own outer side, so the sheep gather on
            // that half.
            t->SetLocalPosition({Side(p) * Random::Range(-200.f, 0.f), Random::Range(-200.f, 200.f), 0});
            // The sheep's place is set first, so the tween can run from a random outer point to
            // it; the shaking starts on arrival, as both drive the position.
            Own(Tweens::Move(t, t->position(), 0.5f).From(Gb::RandomOuterPos()).OnComplete([t] {
                Own(Tweens::ShakePosition(t, 30, 70, 2, 90));
            }));
            if (auto* b = sheep->GetComponent<ExButton>()) {
                engine::Ref<GameObject> ref(sheep);
                b->onDown.AddListener([this, ref] {
                    GameObject* o = ref.get();
                    if (!o) return;
                    PlaySe("sheep", 1);
                    // The arrival or shaking must end before the flight starts; killing afterwards
                    // would stop the new tweens as well.
                    Tweens::Kill(o);
                    Own(Tweens::Move(o->transform(), Gb::RandomOuterPos(), 4));
                    Own(Tweens::PunchRotation(o->transform(), {0, 0, 360}, 4, 10, 1));
                    // The sheep is removed after one second, a quarter of the way through its
                    // four-second flight. The Ref copes with a sheep that has gone by then.
                    Own(Tweens::DelayedCall(1, [ref] {
                        engine::Destroy(ref.get());
                    })).SetTarget(static_cast<const engine::Object*>(o));
                });
            }
        }
        if (go1Button[i]) {
            engine::Transform* t = go1Button[i]->transform();
            Own(Tweens::LocalMoveY(t, t->localPosition().y - 120, 0.9f));
        }
        RandomOrderBtn(p);
    }
}

// Disguises one choice as the subject allows: a scan material for the kanji series, an altered
// number for Sansu at handicap 2. It returns true whenever the trick applies to the player, even
// if the label stayed as it was, because the caller then still shuffles the choices.
bool MainMan::DisguiseChoice(int p, GameObject* button) {
    const QzLogicBase* q = CurQz();
    if (!q || !button || HandiLevel(p) <= 0) return false;
    if (q->handiTrick != HandiTrick::Obfuscate && q->handiTrick != HandiTrick::SwapAndObfuscate) return false;
    auto* label = SceneExtension::FindAndGetComponent<engine::Label>(button, "txtChoice");
    if (PlayContext::IsKanjiSeries()) {
        // Without a disguise material the label keeps the normal one that InitQuestion has just
        // set.
        if (label && fontMaterial[size_t(p)][1]) label->SetFontSharedMaterial(fontMaterial[size_t(p)][1]);
    } else if (PlayContext::IsSansu() && Gs()->handi[size_t(p)] == 2 && label) {
        // A plain number is tried first; a choice that is not one is evaluated as a formula.
        std::optional<engine::Decimal> value = engine::Decimal::Parse(label->text());
        if (!value) value = Formula(label->text()).EvalAB();
        // The strength varies by half around the level: level 0.4 gives from 0.2 to 0.6. The
        // result goes into the dummy label, so the real choice text survives.
        const std::string text = Formula::ObfuscateNumber(*value, HandiLevel(p) * Random::Range(0.5f, 1.5f));
        ObfuscateChoice(button, true, &text);
    }
    return true;
}

void MainMan::SetUpDisguisedSlot(int p) {
    // The shuffle applies to each series; what follows concerns the kanji scan material alone.
    RandomOrderBtn(p);
    if (!PlayContext::IsKanjiSeries()) return;
    const auto& m = fontMaterial[size_t(p)][1];
    if (!m) return;
    // The same speed that TrickPerFrame computes at ratio 0, so the band does not jerk when the
    // question starts.
    SetScanSpeed(m, 0.01f);
    m->SetTextureScale("_FaceTex", {1, 1});
    m->SetTextureScale("_OutlineTex", {1, 1});
    // One band texture serves face and outline, sharing scale and speed, so they reveal the same
    // part of the glyph.
    std::shared_ptr<engine::Texture> band = Gb::CreateScanTex(HandiLevel(p));
    m->SetTexture("_FaceTex", band);
    m->SetTexture("_OutlineTex", band);
}

// Offers ShowChoiceBtn a late entry for a handicapped player's button. On false, delay is
// untouched and no random value has been drawn, so the caller's own random sequence is not
// shifted.
bool MainMan::HandiEntryDelay(int p, float& delay) const {
    const QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs || PlayContext::IsKanjiSeries() || (p != 0 && p != 1)) return false;
    if (q->handiTrick != HandiTrick::Obfuscate && q->handiTrick != HandiTrick::SwapAndObfuscate) return false;
    const int handi = gs->handi[size_t(p)];
    if (handi != 1 && handi != 2) return false;
    const float v = Random::Value();
    const float h = static_cast<float>(handi);
    // With a questionDuration of 20, handicap 1 gives 4.8 to 10 seconds and handicap 2 gives 9 to
    // 12. The higher handicap both lengthens the span and pulls v closer to 1, so short waits
    // disappear.
    delay = engine::Lerp(v, 1, h * 0.35f) * ((h * 0.1f + 0.3f) * q->questionDuration) + 2;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Every frame of MAIN

void MainMan::TrickPerFrame(int p) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q || !gs || (p != 0 && p != 1)) return;
    const float level = HandiLevel(p);
    // The tricks stop for a player who is locked or has already answered; a negative answer means
    // none yet.
    if (gs->IsLocked(p) || q->answer[size_t(p)] >= 0 || level <= 0) return;
    // A chance per frame, growing with the square of the level: 0.01 at level 0.5, about once in
    // 100 frames, and 0.04 at level 1, about once in 25. The frame rate therefore affects how
    // often tricks come.
    const float chance = 0.04f * level * level;
    if (q->handiTrick == HandiTrick::Random && Random::Value() < chance) TrickAnsBtn(p, level);
    if (q->handiTrick == HandiTrick::SwapAndObfuscate && Random::Value() < chance) TrickSwapBtn(p, level);
    if (q->handiTrick == HandiTrick::BombButton && Now() > bombBtnTime) StepBombAside(p, level);
    if ((q->handiTrick == HandiTrick::Obfuscate || q->handiTrick == HandiTrick::SwapAndObfuscate) &&
        PlayContext::IsKanjiSeries()) {
        // Squaring the ratio keeps the scan slow early on: at ratio 0.5 the speed is 0.075, well
        // below the midpoint of 0.14.
        const float r = q->QuestionRatio();
        SetScanSpeed(fontMaterial[size_t(p)][1], engine::Lerp(0.01f, 0.27f, r * r));
    }
}

// A bomb drawn on the blackened copy, under its word, so the trick reads as a bomb at a glance.
void MainMan::AddBombPicture(GameObject* bomb) {
    // Without the sprite the bomb simply keeps its blackened button and its word.
    const auto sprite = engine::Resources::Load<engine::Sprite>("Textures/Quiz/bomb");
    if (!sprite) return;
    GameObject* picture = bomb->scene()->CreateObject("imgBomb", bomb);
    // First among the siblings, so it is drawn beneath the label added earlier.
    picture->transform()->SetAsFirstSibling();
    engine::RectTransform* rt = picture->EnsureRectTransform();
    // The anchors leave a margin of a tenth at the sides and a twentieth above and below; with a
    // zero size delta the picture follows the button's size.
    rt->SetAnchorMin({0.1f, 0.05f});
    rt->SetAnchorMax({0.9f, 0.95f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite(*sprite);
    image->preserveAspect = true;
    // Touches pass through the picture to the button beneath, whose onDown sets the bomb off.
    image->SetRaycastTarget(false);
}

// Now and then slides the first bomb off its button and back, opening a gap for the player.
// TrickPerFrame has already checked the quiz and the id, which are used here unchecked.
void MainMan::StepBombAside(int p, float level) {
    const QzLogicBase* q = CurQz();
    const float ratio = q->QuestionRatio();
    GameObject* group = goDummyButtons[size_t(p)];
    GameObject* bomb = group ? group->GetChild(0) : nullptr;
    // The chance per check rises with the square of the ratio: 0.0625 at 0.5 and 0.25 at 1. A bomb
    // still on its way is not started again.
    if (Random::Value() < 0.25f * ratio * ratio && bomb &&
        !Playing(dictAnsBtnTrickTween, bomb->transform())) {
        const float v = Random::Value();
        GameObject* real = GetBtn(q->qzBtn, p);
        GameObject* first = real ? real->GetChild(0) : nullptr;
        const float sx = first ? TransformMemory::Get(first).localPosition.x : 0;
        // A small h favours the generous sidestep: 88 percent of them go 230 aside and 88 percent
        // take the full time. With 0.8 most go only 50 and are quick. At level 0.5 and ratio 0.3,
        // any v below 0.6 gives the small h.
        const float h = level * v < ratio ? 0.12f : 0.8f;
        const float t0 = engine::Lerp(0.8f, 0.16f, level);
        const float a = Random::Value(), b = Random::Value(), s = Random::Value();
        const float x = sx + (b < h ? 50.f : 230.f) * (s < 0.5f ? 1.f : -1.f);
        // Two yoyo loops bring the bomb back to where it started, covering the button again.
        SetTrickTween(bomb->transform(),
                      Own(Tweens::LocalMoveX(bomb->transform(), x, t0 * (a < h ? 0.4f : 1.f))
                              .SetLoops(2, engine::LoopType::Yoyo)));
    }
    // Set whether or not the bomb moved, so the chance is drawn once per waiting period and not on
    // each frame after it.
    bombBtnTime = Now() + bombBtnWait;
}

// Makes two random buttons trade heights, with an occasional turn or a "?" over the choice.
// Nothing happens while either one is still busy with another trick or its entry.
void MainMan::TrickSwapBtn(int p, float level) {
    const QzLogicBase* q = CurQz();
    GameObject* group = q ? GetBtn(q->qzBtn, p) : nullptr;
    if (!group) return;
    const std::vector<ExButton*> buttons = group->GetComponentsInChildren<ExButton>();
    const int n = static_cast<int>(buttons.size());
    if (n == 0) return;
    const int a = Random::Range(0, n);
    ExButton* btnA = buttons[size_t(a)];
    // An offset of 1 to n - 1 never lands on the first pick again: with n = 4, a = 3 and an offset
    // of 2, the second button is 1.
    ExButton* btnB = buttons[size_t((a + Random::Range(1, n)) % n)];
    engine::Transform* ta = btnA->transform();
    engine::Transform* tb = btnB->transform();
    for (engine::Transform* t : {ta, tb})
        if (Playing(dictAnsBtnTrickTween, t) || Playing(dictAnsBtnAppearTween, t)) return;

    const float d = engine::Lerp(2, 0.5f, level);
    // One loop leaves the two buttons exchanged; two loops bring each back to its own height. The
    // total time is d in both cases, as each loop lasts d / loops.
    const int loops = Random::Value() < 0.5f ? 1 : 2;
    const float startX = TransformMemory::Get(ta).localPosition.x;
    // Both heights are read before anything moves, because each is the other button's target.
    const float ya = ta->position().y, yb = tb->position().y;
    auto build = [&](engine::Transform* t, float toY, float toX) {
        return Tweens::NewSequence()
            .Append(Tweens::MoveY(t, toY, d / static_cast<float>(loops))
                        .SetEase(Ease::InOutExpo)
                        .SetLoops(loops, engine::LoopType::Yoyo))
            .Join(Tweens::LocalMoveX(t, toX, d * 0.5f).SetLoops(2, engine::LoopType::Yoyo));
    };
    // The opposite 50-unit swings make the two buttons pass beside each other instead of straight
    // through; the yoyo returns each to its own x.
    engine::Sequence seqA = build(ta, yb, startX + 50);
    engine::Sequence seqB = build(tb, ya, startX - 50);
    // Possible only above level 0.3; at level 0.8 it is an even chance. The half turn is relative
    // and not undone here, so the button ends upside down.
    for (auto [t, seq] : {std::pair{ta, &seqA}, {tb, &seqB}})
        if (Random::Value() + 0.3f < level) seq->Join(Tweens::LocalRotate(t, {0, 0, 180}, d).SetRelative());
    for (GameObject* o : {btnA->gameObject(), btnB->gameObject()}) {
        static const std::string QUESTION_MARK = "?";
        if (Random::Value() + 0.8f < level) ObfuscateChoice(o, true, &QUESTION_MARK);
    }
    SetTrickTween(ta, Own(seqA));
    SetTrickTween(tb, Own(seqB));
}

// Puts one of six looping or shaking distortions on the first button, while easing back the
// properties the new distortion does not use. Without that, scale, turn and shift from earlier
// calls would pile up.
void MainMan::TrickAnsBtn(int p, float /*level*/) {
    const QzLogicBase* q = CurQz();
    GameObject* group = q ? GetBtn(q->qzBtn, p) : nullptr;
    ExButton* target = group ? group->GetComponentInChildren<ExButton>() : nullptr;
    if (!target) return;
    engine::Transform* t = target->transform();
    // Must come before the new tweens are made: killing the old distortion also kills its
    // companions through OnKill, and those might still be driving this transform.
    if (auto it = dictAnsBtnTrickTween.find(t); it != dictAnsBtnTrickTween.end()) it->second.Kill();
    const TransformValue start = TransformMemory::Get(target);
    auto scaleBack = [t] { return Own(Tweens::Scale(t, 1.f, 1).SetEase(Ease::InExpo)); };
    auto rotationBack = [t] { return Own(Tweens::LocalRotate(t, Vector3(), 2).SetEase(Ease::InExpo)); };
    auto positionBack = [t, start] {
        return Own(Tweens::LocalMove(t, start.localPosition, 3).SetEase(Ease::InExpo));
    };

    // The first tween is the distortion; the others go when it goes.
    std::vector<Tween> parts;
    switch (Random::Range(0, 6)) {
        case 0: {
            // The swing heads back towards the remembered place, so repeated calls do not carry
            // the button away.
            const float by = t->localPosition().x > start.localPosition.x ? -100.f : 100.f;
            parts.push_back(
                Own(Tweens::LocalMoveX(t, by, 1).SetRelative().SetLoops(-1, engine::LoopType::Yoyo)));
            // 90000 degrees in 90 seconds is 1000 degrees a second.
            parts.push_back(Own(Tweens::LocalRotate(t, {0, 0, 90000}, 90).SetRelative()));
            parts.push_back(scaleBack());
            break;
        }
        case 1:
            parts.push_back(Own(Tweens::Scale(t, Vector3(0.08f, 1, 1), 5)
                                    .SetEase(Ease::InElastic)
                                    .SetLoops(-1, engine::LoopType::Yoyo)));
            parts.push_back(rotationBack());
            parts.push_back(positionBack());
            break;
        case 2:
            parts.push_back(Own(Tweens::Scale(t, Vector3(1, 0.01f, 1), 1)
                                    .SetEase(Ease::InExpo)
                                    .SetLoops(-1, engine::LoopType::Yoyo)));
            parts.push_back(rotationBack());
            parts.push_back(positionBack());
            break;
        case 3:
            parts.push_back(Own(Tweens::ShakePosition(t, 30, 30, 10, 100)));
            parts.push_back(scaleBack());
            parts.push_back(rotationBack());
            break;
        case 4:
            // Jumps from wherever the button is to 30 below its remembered place, so position is
            // left to this tween and only scale and rotation are restored.
            parts.push_back(Own(Tweens::LocalJump(t, start.localPosition - Vector3(0, 30, 0), 60, 1, 0.5f)
                                    .SetLoops(-1, engine::LoopType::Restart)));
            parts.push_back(scaleBack());
            parts.push_back(rotationBack());
            break;
        default:
            parts.push_back(Own(Tweens::ShakeRotation(t, 30, 30, 1, 100)));
            parts.push_back(scaleBack());
            parts.push_back(positionBack());
            break;
    }
    // Each case adds at least three tweens, so front() and begin() + 1 are valid; a new case must
    // add its distortion first.
    std::vector<Tween> rest(parts.begin() + 1, parts.end());
    // The companions are held by the callback, since the map stores only the first tween. Killing
    // that one entry is enough to stop the whole set.
    parts.front().OnKill([rest]() mutable {
        for (Tween& r : rest)
            r.Kill();
    });
    dictAnsBtnTrickTween[t] = parts.front();
}

// ---------------------------------------------------------------------------------------------
// Copies, bombs and the order of the choices

GameObject* MainMan::CreateDummyButton(GameObject* goBtn, int p, bool destroyOnTouch, bool bombOnTouch) {
    // Makes a copy of a button under the player's dummy group, at the same size and screen
    // position, whose touch does only what the two flags ask for. Null when the button, the id or
    // the group is missing, so callers must check.
    if (!goBtn || (p != 0 && p != 1) || !goDummyButtons[size_t(p)]) return nullptr;
    GameObject* copy = HandiTrickClone::Clone(goBtn, goDummyButtons[size_t(p)]);
    if (!copy) return nullptr;
    // A fixed box of the button's size: the group it lands in has a size of its own.
    if (engine::RectTransform* from = goBtn->rectTransform(); from && copy->rectTransform()) {
        engine::RectTransform* rt = copy->rectTransform();
        const engine::Rect r = from->rect();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetSizeDelta({r.width, r.height});
    }
    // Placed last, in world space, because the new parent and anchors would otherwise shift the
    // copy off its original.
    copy->transform()->SetPosition(goBtn->transform()->position());
    if (auto* b = copy->GetComponent<ExButton>()) {
        b->onDown.RemoveAllListeners();
        b->onDown.SetPersistentListenerState(0, false);  // a copy never answers
        engine::Ref<GameObject> ref(copy);
        if (destroyOnTouch) b->onDown.AddListener([ref] { engine::Destroy(ref.get()); });
        if (bombOnTouch)
            b->onDown.AddListener([this, p, ref] {
                if (GameObject* o = ref.get()) Bomb(p, o->transform()->position());
            });
    }
    return copy;
}

// Takes 1 to 9 points from the player, then shows the blast and the loss. Score and sound come
// before the prefab is used, so the penalty counts even when no blast can be made.
void MainMan::Bomb(int p, Vector3 pos) {
    GameStatus* gs = Gs();
    GameObject* group = (p == 0 || p == 1) ? goDummyButtons[size_t(p)] : nullptr;
    if (!gs || !group) return;
    const int points = Random::Range(-9, 0);
    gs->UpdateScore(p, points);
    PlaySe("bomb", 1);
    engine::Scene* scene = group->scene();
    GameObject* blast = bombPrefab && scene ? bombPrefab->Instantiate(*scene, group) : nullptr;
    if (!blast) return;
    blast->transform()->SetPosition(pos);
    auto* label = blast->GetComponentInChildren<engine::Label>(true);
    if (!label) return;
    GameObject* o = label->gameObject();
    // The label leaves the blast and joins the group, keeping its world position, so its rise and
    // fade do not depend on the blast's own life.
    o->SetParent(group, true);
    if (GameObject* first = group->GetChild(0))
        o->transform()->SetLocalPosition(first->transform()->localPosition());
    label->SetColor(engine::Color::White());
    label->SetText(std::to_string(points));
    Own(Tweens::LocalMoveY(o->transform(), 40, 1).SetRelative().SetEase(Ease::OutCubic));
    Own(Tweens::Fade(label, 0, 3));
    engine::Ref<GameObject> ref(o);
    // Fires as the three-second fade ends; the Ref allows for a cleanup that has removed the label
    // earlier.
    Own(Tweens::DelayedCall(3, [ref] {
        engine::Destroy(ref.get());
    })).SetTarget(static_cast<const engine::Object*>(o));
}

// Swaps world positions only. Child order and indexes stay, so Get4Button(p, c) still returns the
// button of choice c wherever it now stands.
void MainMan::RandomOrderBtn(int p) {
    const QzLogicBase* q = CurQz();
    if (!q) return;
    // Each button trades places with a later one: every button leaves its place.
    for (int i = 0; i < q->choiceCnt - 1; ++i) {
        // With four choices, button 0 trades with one of 1 to 3, button 1 with 2 or 3, and button
        // 2 with 3. A single choice makes no swap.
        const int j = Random::Range(i + 1, q->choiceCnt);
        GameObject* a = Get4Button(p, i);
        GameObject* b = Get4Button(p, j);
        if (!a || !b) continue;
        const Vector3 pa = a->transform()->position();
        a->transform()->SetPosition(b->transform()->position());
        b->transform()->SetPosition(pa);
    }
}

void MainMan::StopAnsBtnTricks() {
    // The killed tweens stay in the map, where Playing reports them as not running. A callback
    // that runs on a kill must not add or remove map entries, as this loop is still walking them.
    for (auto& [t, tween] : dictAnsBtnTrickTween)
        tween.Kill();
    if (!PlayContext::IsKanjiSeries()) return;
    // Applies to both players' disguise materials. The speed is over twenty times the 0.27 reached
    // at the end of a question, and the next SetUpDisguisedSlot sets it back to 0.01.
    for (const auto& slot : fontMaterial)
        SetScanSpeed(slot[1], 6);
}
