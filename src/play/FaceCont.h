#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/ComponentWithInit.h"
#include "play/FaceAct.h"
#include "play/FaceDeco.h"
#include "play/FaceEmo.h"

namespace engine {
class GameObject;
class Image;
class Material;
class Transform;
}  // namespace engine
class GameStatus;

// The two opponents' face panels on "FaceRoot": side 0 on the left, side 1 on the right (its
// face mirrored). A panel shows only for a slot held by a computer opponent; its picture follows
// the score gap, or an emotion forced for some seconds. The component reacts by itself to the
// play's four events (right, wrong, buzz-in, quiz end); the screens move it under their holders,
// lay it out, show and hide it and call its actions and decorations. Times are game time except
// the 0.3 s wait before a swing is judged and the grey look's length, which are real time.
class FaceCont : public ComponentWithInit {
  public:
    // Layouts: the right panel's anchored position (the left one mirrored), its edges' vertical
    // offsets from the anchor (top negated), its scale and default alpha.
    static constexpr engine::Vector3 posCorner{410, 70, 0};
    static constexpr engine::Vector3 posLarge{457, 15, 0};
    static constexpr float topCorner = -72;
    static constexpr float bottomCorner = -50;
    static constexpr float topLarge = -60;
    static constexpr float bottomLarge = -125;
    static constexpr float scaleCorner = 1;
    static constexpr float scaleLarge = 3;
    static constexpr float alphaCorner = 1;
    static constexpr float alphaLarge = 0.4f;
    static constexpr float alphaLargeAdult = 0.56f;

    // A reaction to a judged swing: an action and a decoration for some seconds.
    struct Reaction {
        FaceAct act = FaceAct::None;
        FaceDeco deco = FaceDeco::None;
        float seconds = 0;
    };
    // The reaction to a loss z' (the swing less a random 0..19) and to a gain v (plus 0..39).
    static Reaction BadReaction(int zPrime);
    static Reaction GoodReaction(int v);

    std::shared_ptr<engine::Material> matGray;  // the grey look (scene)
    // The developer keys F (next decoration) and G (next action) on the right face; the game
    // runs outside an editor, so they are off unless a developer build switches them on.
    bool editorKeys = false;

    // The face picture of entry i of the opponent list with emotion e; loads the pictures on first
    // use. An empty sprite for the second human, an index out of the list or a missing picture.
    engine::Sprite GetSprite(int i, FaceEmo e);
    // The resource path of an opponent's face picture with an emotion ("" for a name of none).
    static std::string PicturePath(const std::string& comName, FaceEmo e);
    // The adult look (the Kanji2 edition): paler large panels, other sigh height and gloat target.
    bool IsAdult() {
        InitIfNeeded();
        return isAdult;
    }

    // Finds both panels and their face again, restores the faces' poses, hides the downer marks,
    // clears every decoration and sets the normal emotion.
    void Reset();
    // The corner layout (bCorner) or the large one; alpha -1 fades to the layout's default, posX
    // above 0 replaces the layout's x. The panels' remembered poses become the new ones.
    void SetPosition(bool bCorner, float alpha, float posX);
    // On a hidden root: restores the panels' poses and, with anim, slides them in from 900 units
    // outside over 1 s; then shows the root. A shown root stays as it is.
    void Show(bool anim);
    // Hides the root at once; a face in the middle of an action is put back where it began.
    void Hide();
    // Keeps the root's world pose.
    void SetParent(engine::GameObject* parent);

    void SetEmotion(int p, FaceEmo fe, float duration);
    // A side other than 0 or 1 does nothing; nor does a decoration above Smoke or an action
    // outside Flying..ZoomOut (after the pose restore). An action on a face still moving is dropped.
    void DoFaceDeco(int p, FaceDeco fd, float duration);
    void DoFaceAction(int p, FaceAct fa, float duration);

    // Judges the pending swings of both sides and clears them.
    void EvalFace();
    void BadFace(int p, int z);
    void GoodFace(int p, int z);

    void OnWrong(int playerId);
    void OnCollect(int playerId);
    void OnAnsweringMode(int playerId);
    void OnQzFinished();

    // State, for the screens and tests.
    FaceEmo Emotion(int p) const { return emo[Side(p)]; }
    int ScoreDelta(int p) const { return scoreDelta[Side(p)]; }
    engine::Image* FaceImage(int p) const { return imgFace[Side(p)]; }
    engine::GameObject* Panel(int p) const { return imgFaceFrame[Side(p)]; }

  protected:
    void Init() override;
    void Awake() override;
    void Update() override;

  private:
    static size_t Side(int p) { return p == 1 ? 1 : 0; }
    void LoadSprites();
    void FindPanels();
    void UpdateFaces();
    void ScheduleEval();
    engine::Vector3 ScaleSign(int p) const { return {p == 0 ? 1.f : -1.f, 1, 1}; }
    void RestoreFace(int p);
    // Stops the face's action where it began: its pose restored, its tint white.
    void EndFaceAction(int p);
    int G() const;  // the points a right answer earns now

    GameStatus* gs = nullptr;
    bool isAdult = false;
    std::array<engine::GameObject*, 2> imgFaceFrame{};
    std::array<engine::Image*, 2> imgFace{};
    std::array<engine::Image*, 2> imgSweat{}, imgShock{}, imgDowner{}, imgSigh{}, imgSmoke{};
    std::array<std::array<engine::Image*, 2>, 2> imgGlitter{};
    std::vector<std::array<engine::Sprite, static_cast<int>(FaceEmo::Last)>> sprites;
    std::array<float, 2> lastEmo{};
    std::array<float, 2> durationEmo{};
    std::array<FaceEmo, 2> emo{FaceEmo::Normal, FaceEmo::Normal};
    std::array<int, 2> scoreDelta{};
    engine::Tween delayedEvalFace;
    int testIdx = 0;
};
