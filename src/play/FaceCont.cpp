/*
 * Shows the faces of the two player slots and makes them react to the game. Score events add to
 * scoreDelta, a short timer gathers them, and EvalFace turns each sum into a motion, a decoration
 * and a timed emotion. Update runs UpdateFaces, which ends expired emotions, falls back to a mood
 * taken from the score difference and picks the matching picture. Motions start from the transform
 * kept in TransformMemory and have to return to it, so that record must exist before a face is
 * moved. The panels may be missing, hence the null checks throughout.
 */
#include "play/FaceCont.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/io/FieldNode.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "frame/SceneExtension.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzLogicBase.h"

using engine::Ease;
using engine::Image;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;

namespace {
float Now() {
    return engine::Time::time();
}
}  // namespace

void FaceCont::Awake() {
    InitIfNeeded();
}

// Finds the panels before recording their transforms, and records those before Reset, which puts
// the faces back from that record.
void FaceCont::Init() {
    gs = PlayContext::gameStatus();
    if (gs) {
        // The handlers stay for the whole run; the handle keeps a destroyed panel out of them.
        engine::Ref<FaceCont> self(this);
        gs->OnWrong.Add([self](int p) {
            if (self) self->OnWrong(p);
        });
        gs->OnCollect.Add([self](int p) {
            if (self) self->OnCollect(p);
        });
        gs->OnAnsweringMode.Add([self](int p) {
            if (self) self->OnAnsweringMode(p);
        });
        gs->OnQzFinished.Add([self] {
            if (self) self->OnQzFinished();
        });
    }
    FindPanels();
    for (engine::GameObject* f : imgFaceFrame)
        if (f) f->SetActive(false);
    TransformMemory::Set(gameObject(), true);
    Reset();
    LoadSprites();
    isAdult = PlayContext::appType() == AppType::Kanji2;
    // An alpha of -1 selects the layout's own opacity and a posX of 0 its own horizontal place.
    SetPosition(true, -1, 0);
}

// Looks the images up by name under each frame. A missing frame leaves that player's pointers
// null, and Reset repeats the search, so the pointers follow a changed hierarchy.
void FaceCont::FindPanels() {
    for (int i = 0; i < 2; ++i) {
        // The object names count from 1: player 0 uses imgFaceFrame1.
        engine::GameObject* f =
            SceneExtension::FindChild(gameObject(), "imgFaceFrame" + std::to_string(i + 1));
        imgFaceFrame[i] = f;
        auto find = [f](const char* name) {
            return f ? SceneExtension::FindAndGetComponent<Image>(f, name) : nullptr;
        };
        imgFace[i] = find("imgFace");
        imgSweat[i] = find("imgSweat");
        imgDowner[i] = find("imgDowner");
        imgShock[i] = find("imgShock");
        imgGlitter[i][0] = find("imgGlitter0");
        imgGlitter[i][1] = find("imgGlitter1");
        imgSigh[i] = find("imgSigh");
        imgSmoke[i] = find("imgSmoke");
    }
}

// Rows follow the order of Com::list(), so Com::Index() selects the right one. The second human
// has no name and keeps a row of empty sprites, as does any emotion whose picture fails to load.
void FaceCont::LoadSprites() {
    const auto& list = Com::list();
    sprites.assign(list.size(), {});
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->name.empty()) continue;
        for (int e = 0; e < static_cast<int>(FaceEmo::Last); ++e) {
            const std::string path = PicturePath(list[i]->name, static_cast<FaceEmo>(e));
            if (auto s = engine::Resources::Load<engine::Sprite>(path)) sprites[i][e] = *s;
        }
    }
}

std::string FaceCont::PicturePath(const std::string& comName, FaceEmo e) {
    return comName.empty() ? "" : "Textures/Face/" + comName + std::string(FaceEmoExt::GetFileName(e));
}

engine::Sprite FaceCont::GetSprite(int i, FaceEmo e) {
    // Callers may ask for a picture before Awake has run, when the table would still be empty.
    InitIfNeeded();
    const int ei = static_cast<int>(e);
    if (i < 0 || i >= static_cast<int>(sprites.size()) || ei < 0 || ei >= static_cast<int>(FaceEmo::Last))
        return {};
    return sprites[i][ei];
}

// Returns faces, decorations and emotions to rest but kills no tweens itself. The Normal emotion
// of zero seconds does that: once the clock has moved on, UpdateFaces finds it expired and calls
// EndFaceAction.
void FaceCont::Reset() {
    FindPanels();
    for (int i = 0; i < 2; ++i) {
        if (imgFace[i]) TransformMemory::Reset(imgFace[i]);
        if (imgDowner[i]) imgDowner[i]->gameObject()->SetActive(false);
        DoFaceDeco(i, FaceDeco::None, 0);
        SetEmotion(i, FaceEmo::Normal, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout and visibility

void FaceCont::SetPosition(bool bCorner, float alpha, float posX) {
    // The two frames mirror each other: x is negated for player 0, so it stands on the left and
    // player 1 on the right.
    const Vector3 pos = bCorner ? posCorner : posLarge;
    const float x = posX > 0 ? posX : pos.x;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* f = imgFaceFrame[i];
        engine::RectTransform* rt = f ? f->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        rt->SetAnchoredPosition({i == 0 ? -x : x, pos.y});
        // The x edges are read back after the move above, so the horizontal placement is kept and
        // just the top and bottom insets change.
        rt->SetOffsetMin({rt->offsetMin().x, bCorner ? bottomCorner : bottomLarge});
        rt->SetOffsetMax({rt->offsetMax().x, -(bCorner ? topCorner : topLarge)});
        const float s = bCorner ? scaleCorner : scaleLarge;
        rt->SetLocalScale({s, s, s});
        if (auto* frame = f->GetComponent<Image>()) frame->SetEnabled(bCorner);
        engine::CanvasGroup* cg = f->GetComponent<engine::CanvasGroup>();
        // The frame's own group is preferred; otherwise the first one found among its children,
        // inactive ones included, is faded.
        for (int c = 0; !cg && c < f->childCount(); ++c)
            cg = f->GetChild(c)->GetComponentInChildren<engine::CanvasGroup>(true);
        if (cg) {
            const float to = alpha != -1 ? alpha
                             : bCorner   ? alphaCorner
                             : isAdult   ? alphaLargeAdult
                                         : alphaLarge;
            Tweens::Fade(cg, to, 1);
        }
        // Records the finished layout, since Show resets the frame to the recorded state; without
        // this it would return to an earlier layout.
        TransformMemory::Set(f, false, true);
    }
}

// Places the frames only when the panel was hidden, so calling it again while visible does not
// restart the slide.
void FaceCont::Show(bool anim) {
    if (!gameObject()->activeSelf()) {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* f = imgFaceFrame[i];
            if (!f) continue;
            TransformMemory::Reset(f);
            // The reset above comes first because the slide ends at the x read here. Player 0
            // enters from -900 and player 1 from 900.
            if (anim)
                Tweens::LocalMoveX(f->transform(), f->transform()->localPosition().x, 1)
                    .From(i == 0 ? -900 : 900, true);
        }
    }
    gameObject()->SetActive(true);
}

// Ends the actions before switching off: an inactive panel gets no updates, so UpdateFaces could
// not bring a displaced face home.
void FaceCont::Hide() {
    for (int i = 0; i < 2; ++i)
        EndFaceAction(i);
    gameObject()->SetActive(false);
}

void FaceCont::SetParent(engine::GameObject* parent) {
    if (parent) transform()->SetParent(parent->transform(), true);
}

// ---------------------------------------------------------------------------------------------
// Emotions and faces

void FaceCont::SetEmotion(int p, FaceEmo fe, float duration) {
    // Stamps the emotion with the current time; UpdateFaces drops it after the duration. A later
    // call replaces an emotion still showing, along with its remaining time.
    if (p != 0 && p != 1) return;
    emo[p] = fe;
    durationEmo[p] = duration;
    lastEmo[p] = Now();
}

// Restores the transform alone; tweens and colour are left as they are. The index is not checked
// here, so p must be 0 or 1.
void FaceCont::RestoreFace(int p) {
    if (imgFace[p]) TransformMemory::Reset(imgFace[p]);
}

void FaceCont::EndFaceAction(int p) {
    Image* face = imgFace[p];
    if (!face) return;
    // A tween's last step after the restore (or one killed before its own restore) would leave
    // the face out of its frame.
    Tweens::Kill(face->gameObject());
    RestoreFace(p);
    // Removes the tint of Launch, which otherwise clears it on completion.
    face->SetColor(engine::Color::White());
}

void FaceCont::Update() {
    UpdateFaces();
    if (!editorKeys) return;
    if (engine::Input::GetKeyDown("F")) {
        DoFaceDeco(1, static_cast<FaceDeco>((testIdx + 1) % 7), 2);
        ++testIdx;
    }
    if (engine::Input::GetKeyDown("G")) {
        // FaceAct has 11 values before Last, so the modulo steps through them all, None included.
        // Both test keys advance the same counter.
        DoFaceAction(1, static_cast<FaceAct>((testIdx + 1) % 11), 4);
        ++testIdx;
    }
}

// Runs on each update. A positive lastEmo marks a timed emotion still in force; 0 means that the
// mood follows the score.
void FaceCont::UpdateFaces() {
    if (!gs) return;
    for (int p = 0; p < 2; ++p) {
        const int d = gs->score[p] - gs->score[1 - p];
        if (lastEmo[p] > 0 && Now() - lastEmo[p] > durationEmo[p]) {
            EndFaceAction(p);
            lastEmo[p] = 0;
        }
        if (lastEmo[p] <= 0) {
            // A lead has to exceed 180 points to change the mood, but in the last quiz any lead
            // does. Being 150 ahead gives Normal in an earlier quiz and Win in the last.
            const int t = gs->IsLastQz() ? 0 : 180;
            emo[p] = d > t ? FaceEmo::Win : d < -t ? FaceEmo::Lose : FaceEmo::Normal;
        }
        const bool com = gs->IsCom(p);
        if (Image* face = imgFace[p]) {
            engine::Sprite s;
            // For a human, s stays empty, which clears a picture left by a computer opponent in
            // the same slot.
            if (com && gs->com[p]) s = GetSprite(gs->com[p]->Index(), emo[p]);
            if (!(face->sprite() == s)) face->SetSprite(s);
            // A face without a picture draws nothing rather than a plain box.
            face->SetEnabled(face->hasSprite());
        }
        // Depends on the score alone: more than 500 points behind shows it, whichever emotion is
        // running.
        if (imgDowner[p]) imgDowner[p]->gameObject()->SetActive(d < -500);
        if (imgFaceFrame[p]) imgFaceFrame[p]->SetActive(com);
    }
}

// ---------------------------------------------------------------------------------------------
// Events and judgement

int FaceCont::G() const {
    // The current quiz's score value, used by the handlers as the measure of a close game; 0 when
    // no quiz is running.
    const QzLogicBase* q = gs ? gs->CurQz() : nullptr;
    return q ? q->score : 0;
}

// Each call restarts the 0.3 second wait, so events in quick succession add up in scoreDelta and
// give one reaction per player instead of several.
void FaceCont::ScheduleEval() {
    delayedEvalFace.Kill();
    engine::Ref<FaceCont> self(this);
    delayedEvalFace = Tweens::DelayedCall(
        0.3f,
        [self] {
            if (self) self->EvalFace();
        },
        true);
}

void FaceCont::OnCollect(int p) {
    if (!gs || (p != 0 && p != 1)) return;
    const int q = 1 - p;
    const int s = gs->score[p], o = gs->score[q], g = G();
    const int big = 3 * g + (gs->IsLastQz() ? 100 : 20);
    // The larger weight applies when p has points and, by the scores read here, is level or behind
    // by less than g. With g = 10, s = 40 and o = 45 outside the last quiz, p gains 3 × 10 + 20 =
    // 50 instead of 10.
    scoreDelta[p] += (s - o <= 0 && s - o + g > 0 && s > 0) ? big : g;
    const int a = o - s;
    scoreDelta[q] -= (a <= 0 && a + g > 0 && o > 0) ? big : g;
    ScheduleEval();
}

void FaceCont::OnWrong(int p) {
    if (!gs || (p != 0 && p != 1)) return;
    const int q = 1 - p;
    scoreDelta[p] += gs->GetLastScoreZ(p);
    ScheduleEval();
    // The opponent sighs unless it already leads by at least one question's worth. With G() at 10,
    // a lead of 5 brings the sigh and a lead of 10 does not.
    if (gs->score[q] - gs->score[p] < G()) DoFaceDeco(q, FaceDeco::Sigh, 1.8f);
}

void FaceCont::OnAnsweringMode(int p) {
    if (!gs || (p != 0 && p != 1)) return;
    const int q = 1 - p;
    // Same closeness test as in OnWrong: a player leading by G() or more is not shocked by the
    // other's buzz.
    if (gs->score[q] - gs->score[p] < G()) DoFaceDeco(q, FaceDeco::Shock, 1.2f);
}

void FaceCont::OnQzFinished() {
    if (!gs) return;
    const int limit = gs->IsLastQz() ? 450 : 250;
    for (int i = 0; i < 2; ++i) {
        const int o = 1 - i;
        // Compares gains within this quiz, not totals. If the opponent went from 300 to 620 and
        // this player from 280 to 330, the loss is 320 - 50 = 270, enough for a launch except in
        // the last quiz. The other player's value is the exact negative, so at most one face is
        // launched.
        const int loss = (gs->score[o] - gs->scoreQuizStarted[o]) - (gs->score[i] - gs->scoreQuizStarted[i]);
        if (loss > limit) {
            DoFaceDeco(i, FaceDeco::Smoke, 5);
            DoFaceAction(i, FaceAct::Launch, 5);
        }
    }
}

// Clearing each sum after use keeps it out of the next reaction. A sum of exactly 0 leaves the
// face alone.
void FaceCont::EvalFace() {
    for (int p = 0; p < 2; ++p) {
        const int z = scoreDelta[p];
        if (z < 0)
            BadFace(p, z);
        else if (z > 0)
            GoodFace(p, z);
        scoreDelta[p] = 0;
    }
}

// Takes a negative z and returns the first match, so the tests must run from mild to severe. The
// limits belong to the harsher side: -30 already sinks, while -299 still spins and -300 flies.
FaceCont::Reaction FaceCont::BadReaction(int z) {
    if (z > -30) return {FaceAct::None, FaceDeco::Sweat, 1};
    if (z > -60) return {FaceAct::Sink, FaceDeco::Sweat, 1.5f};
    if (z > -120) return {FaceAct::Shake, FaceDeco::None, 1.5f};
    if (z > -180) return {FaceAct::Thrown, FaceDeco::None, 2.5f};
    if (z > -240) return {FaceAct::ZoomOut, FaceDeco::Gray, 2.5f};
    if (z >= -299) return {FaceAct::Kurukuru, FaceDeco::None, 4};
    return {FaceAct::Flying, FaceDeco::None, 4};
}

// The counterpart for gains: 99 only glitters, 100 jumps and 200 brings the big close-up.
FaceCont::Reaction FaceCont::GoodReaction(int v) {
    if (v < 100) return {FaceAct::None, FaceDeco::Kirakira, 1.2f};
    if (v < 200) return {FaceAct::Jump, FaceDeco::Kirakira, 1.5f};
    return {FaceAct::Doya, FaceDeco::Kirakira, 2.5f};
}

void FaceCont::BadFace(int p, int z) {
    // The random part can only make the reaction harsher, so equal losses may look different: -50
    // with a draw of 5 sinks, with a draw of 15 it becomes -65 and shakes.
    const Reaction r = BadReaction(z - engine::Random::Range(0, 20));
    if (r.act != FaceAct::None) DoFaceAction(p, r.act, r.seconds);
    if (r.deco != FaceDeco::None) DoFaceDeco(p, r.deco, r.seconds);
    // The emotion lasts as long as the motion, and its expiry makes UpdateFaces call
    // EndFaceAction. That is what brings back a face whose motion has no restore of its own, such
    // as Sink.
    SetEmotion(p, FaceEmo::Damaged, r.seconds);
}

void FaceCont::GoodFace(int p, int z) {
    // The draw can lift a gain into the next step: 70 with a draw of 35 counts as 105 and jumps.
    const Reaction r = GoodReaction(z + engine::Random::Range(0, 40));
    DoFaceAction(p, r.act, r.seconds);
    DoFaceDeco(p, r.deco, r.seconds);
    SetEmotion(p, FaceEmo::Win, r.seconds);
}

// ---------------------------------------------------------------------------------------------
// Decorations

void FaceCont::DoFaceDeco(int p, FaceDeco fd, float d) {
    // Each decoration switches its image on, plays over about d seconds and in most cases hides it
    // on completion. Decorations are separate images, so several can show at once, and one may
    // start while a face motion is running.
    if (p != 0 && p != 1) return;
    auto show = [](Image* i) -> Transform* {
        if (!i) return nullptr;
        i->gameObject()->SetActive(true);
        return i->transform();
    };
    // The callback holds a handle rather than the pointer, because the image may be destroyed
    // before the tween completes.
    auto hideOnDone = [](Image* i) {
        engine::Ref<Image> r(i);
        return [r] {
            if (r) r->gameObject()->SetActive(false);
        };
    };
    switch (fd) {
        case FaceDeco::None:
            if (imgFace[p]) imgFace[p]->SetMaterial(nullptr);
            for (Image* i :
                 {imgShock[p], imgSweat[p], imgGlitter[p][0], imgGlitter[p][1], imgSigh[p], imgSmoke[p]})
                if (i) i->gameObject()->SetActive(false);
            break;
        case FaceDeco::Kirakira:
            for (Image* g : imgGlitter[p]) {
                Transform* t = show(g);
                if (!t) continue;
                engine::Sequence seq = Tweens::NewSequence();
                // Two hops for each second of d, rounded down: 2.5 gives 5. A hop lasts about a
                // quarter second, so the glitter is over after roughly half of d.
                const int hops = static_cast<int>(std::floor(2 * d));
                for (int h = 0; h < hops; ++h) {
                    const float theta = engine::Random::Range(0.f, 2 * engine::PI);
                    const float r = engine::Random::Range(48.f, 64.f);
                    // The near-zero duration makes this a jump to a random point 48 to 64 units
                    // from the centre; the joined punch then plays there.
                    seq.Append(Tweens::LocalMove(t, {r * std::cos(theta), r * std::sin(theta), 0}, 1e-05f));
                    seq.Join(Tweens::PunchScale(t, {1, 1, 1}, 0.25f, 2, 1));
                }
                seq.SetTarget(static_cast<const engine::Object*>(g)).OnComplete(hideOnDone(g));
            }
            break;
        case FaceDeco::Sweat:
            if (Transform* t = show(imgSweat[p])) {
                SceneExtension::SetLocalPositionY(t, 10);
                Tweens::LocalMoveY(t, -25, d).OnComplete(hideOnDone(imgSweat[p]));
            }
            break;
        case FaceDeco::Shock:
            if (Transform* t = show(imgShock[p])) {
                // Scales from the remembered size, not the current one, so a shock that interrupts
                // another does not grow from a half-finished scale.
                const Vector3 s0 = TransformMemory::Get(t).localscale;
                t->SetLocalScale(s0 * 0.8f);
                Tweens::Scale(t, s0 * 1.3f, d).OnComplete(hideOnDone(imgShock[p]));
            }
            break;
        case FaceDeco::Gray:
            if (Image* face = imgFace[p]) {
                face->SetMaterial(matGray);
                engine::Ref<Image> r(face);
                // Gray changes the face itself and has no image to hide, so a timer takes the
                // material off after d seconds.
                Tweens::DelayedCall(
                    d,
                    [r] {
                        if (r) r->SetMaterial(nullptr);
                    },
                    true);
            }
            break;
        case FaceDeco::Sigh:
            if (Transform* t = show(imgSigh[p])) {
                const float y0 = isAdult ? -50.f : -60.f;
                t->SetLocalPosition({15, y0, 0});
                Tweens::LocalMove(t, {30, y0 - 10, 0}, d)
                    .SetEase(Ease::Linear)
                    .OnComplete(hideOnDone(imgSigh[p]));
            }
            break;
        case FaceDeco::Smoke:
            if (Transform* t = show(imgSmoke[p])) {
                t->SetLocalPosition({0, -110, 0});
                // The end of the shake does not hide the smoke; it stays until the None
                // decoration, which Reset applies, switches it off.
                Tweens::ShakePosition(t, d, 10, 100, 100, false);
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Actions

void FaceCont::DoFaceAction(int p, FaceAct fa, float d) {
    if (p != 0 && p != 1) return;
    Image* face = imgFace[p];
    // A motion in progress is not interrupted: the new request is dropped, even if it is the
    // stronger one.
    if (!face || Tweens::IsTweening(face)) return;
    // Puts the face home first, since Sink and Launch move relative to where it stands. With None
    // nothing more happens.
    RestoreFace(p);
    Transform* t = face->transform();
    const Vector3 lpos = TransformMemory::Get(t).localPosition;
    const Vector3 sg = ScaleSign(p);
    engine::Ref<FaceCont> self(this);
    auto restore = [self, p] {
        if (self) self->RestoreFace(p);
    };
    switch (fa) {
        case FaceAct::Shake:
            Tweens::ShakePosition(t, d, 30, 75, 90, true);
            break;
        case FaceAct::BigShake:
            Tweens::ShakePosition(t, d, 90, 100, 90, true);
            break;
        case FaceAct::Kurukuru: {
            // The parts fill d exactly: 0.7 for fifteen turns while shrinking to nothing, 0.2 out
            // of sight, 0.1 for growing back with one turn the other way. At d = 4 that is 2.8,
            // 0.8 and 0.4 seconds.
            Tweens::Rotate(t, {0, 0, 5400}, 0.7f * d, engine::RotateMode::Beyond360).SetEase(Ease::InCubic);
            engine::Ref<Transform> rt(t);
            Tweens::Scale(t, 0.f, 0.7f * d).SetEase(Ease::InExpo).OnComplete([rt, sg, d] {
                if (!rt) return;
                Tweens::Rotate(rt.get(), {0, 0, -360}, 0.1f * d, engine::RotateMode::Beyond360)
                    .SetRelative()
                    .SetDelay(0.2f * d)
                    .SetEase(Ease::OutCubic);
                Tweens::Scale(rt.get(), sg, 0.1f * d).SetDelay(0.2f * d).SetEase(Ease::OutCubic);
            });
            break;
        }
        case FaceAct::Sink:
            // Stays lowered when the tween ends; the expiring emotion or the next action lifts it.
            Tweens::LocalMoveY(t, -35, d).SetRelative().SetEase(Ease::OutQuart);
            break;
        case FaceAct::Jump: {
            // A jump takes half a second, so floor(2 × d) jumps fit into d: 1.5 gives 3. Below 0.5
            // there is no room for one, and the check avoids a loop count of 0.
            const int n = static_cast<int>(std::floor(2 * d));
            if (n > 0) Tweens::LocalJump(t, lpos, 20, 1, 0.5f).SetLoops(n);
            break;
        }
        case FaceAct::Doya:
            Tweens::Scale(t, sg * 3.5f, d).SetEase(Ease::OutExpo);
            // Scaling and moving take the same time, so one restore, hung on the move, serves
            // both.
            Tweens::LocalMove(t, isAdult ? Vector3{40, 30, 0} : Vector3{25, 80, 0}, d)
                .SetEase(Ease::OutExpo)
                .OnComplete(restore);
            break;
        case FaceAct::Launch: {
            face->SetColor({1, 0.5f, 0, 1});
            Tweens::ShakePosition(t, d, 10, 100, 100, false);
            engine::Ref<Image> rf(face);
            // OnQzFinished sets no emotion along with the launch, so the motion itself has to
            // bring the face home and clear the tint.
            Tweens::LocalMoveY(t, 640, d).SetRelative().SetEase(Ease::InCubic).OnComplete([restore, rf] {
                restore();
                if (rf) rf->SetColor(engine::Color::White());
            });
            break;
        }
        case FaceAct::Thrown: {
            // One sequence on the game clock: the throw, the rocking and the return all follow the
            // time scale together.
            t->SetLocalPosition(lpos);
            engine::Sequence seq = Tweens::NewSequence();
            // Start times and lengths are fractions of d and end together at d. With d = 2.5 the
            // throw lasts 0.375 seconds, the rocking ends at about 1.31, the jump back starts at
            // 2.3 and the face is upright at 2.5.
            seq.Insert(0, Tweens::LocalJump(t, lpos + Vector3{-25, -40, 0}, 500, 1, 0.15f * d)
                              .SetEase(Ease::InOutCubic));
            seq.Insert(0.05f * d, Tweens::LocalRotate(t, {0, 0, 229}, 0.075f * d));
            // Twenty short swings between 229 and 231 degrees last 0.4 × d; the even number ends
            // the rocking at the angle where it began.
            seq.Insert(0.125f * d,
                       Tweens::LocalRotate(t, {0, 0, 231}, 0.02f * d).SetLoops(20, engine::LoopType::Yoyo));
            seq.Insert(0.92f * d, Tweens::LocalJump(t, lpos, 25, 1, 0.08f * d).SetEase(Ease::InOutCubic));
            seq.Insert(0.96f * d, Tweens::LocalRotate(t, {0, 0, 0}, 0.04f * d));
            seq.SetTarget(static_cast<const engine::Object*>(t));
            break;
        }
        case FaceAct::ZoomOut:
            Tweens::Scale(t, sg * 0.8f, d).SetEase(Ease::Linear).OnComplete(restore);
            break;
        case FaceAct::Flying: {
            t->SetLocalScale({0.6f, 0.6f, 0.6f});
            // A step takes 0.001 seconds to turn and 0.249 to move, so four fill a second; d = 4
            // gives 16 steps.
            const int k = static_cast<int>(std::floor(4 * d));
            engine::Sequence seq = Tweens::NewSequence();
            float alpha = 0;
            for (int i = 0; i < k; ++i) {
                // Advances by a quarter to three quarters of a turn, so the next point on the
                // circle of radius 120 is at least 90 degrees away and no step is a mere twitch.
                alpha += (engine::Random::Range(0.f, 1.f) * 0.5f + 0.25f) * 2 * engine::PI;
                seq.Append(Tweens::LocalRotate(t, {0, 0, -(alpha * engine::RAD2DEG + 90)}, 0.001f));
                seq.Append(Tweens::LocalMove(t, {120 * std::cos(alpha), 120 * std::sin(alpha), 0}, 0.249f)
                               .SetEase(Ease::Linear));
            }
            // Restoring on kill instead of on completion also covers a flight that is cut short.
            seq.SetTarget(static_cast<const engine::Object*>(t)).OnKill(restore);
            break;
        }
        default:
            break;
    }
}

namespace {
// The initializer runs when the program's statics are set up and makes the type available under
// its name; the bool exists only to trigger it.
const bool registered = [] {
    engine::TypeRegistry::Register<FaceCont>("FaceCont")
        .Field("matGray", std::function<bool(FaceCont&, const engine::FieldNode&, std::string&)>(
                              [](FaceCont& f, const engine::FieldNode& n, std::string& e) {
                                  // A value that is not a scalar is treated like an unknown
                                  // material: the reader reports an error and matGray keeps its
                                  // former value.
                                  auto m =
                                      n.IsScalar() ? engine::UiTypes::SharedMaterial(n.Scalar()) : nullptr;
                                  if (!m) {
                                      e = "no material \"" + n.Scalar() + "\"";
                                      return false;
                                  }
                                  f.matGray = m;
                                  return true;
                              }));
    return true;
}();
}  // namespace
