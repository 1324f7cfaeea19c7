#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class GameStatus;
class Kanji;

// The dictionary on "DictRoot" (screen DICT): every kanji of one grade on a wheel that the
// player turns with a finger or the mouse; the kanji at the selection point is enlarged and
// the panel "KanjiData" beside it flips through random kanji before it settles on the
// selected one. Collected kanji (answered right at least once) show their data, the others
// question marks. The menu sets Nen before it switches here.
//
// The wheel stands in world coordinates; each label is placed where the back camera sees its
// world position (the canvas units are screen pixels), scaled by the camera's depth scale.
class DictMan : public engine::Component {
  public:
    static const std::vector<std::string> questionArray;  // the one compound line {"?"}
    static constexpr int MAX_CHR = 300;

    // --- Scene settings (defaults; the scene may replace them) ---
    float radius = 165;                                  // world units
    float radiusMax = 1.4f;                              // the wheel opens at radius x radiusMax
    engine::Vector3 circleCenterPos{-70, -110, 100};     // world
    engine::Vector2 circleYZ{0.2f, 0.8f};                // the sine part over y and z
    float friction = 0.95f;                              // speed factor per physics step
    float faceAngle = 0;                                 // degrees, y rotation of the labels
    float circleStartTheta = 0;                          // half turns
    float selScale = 3;
    float step = 0.03f;                                  // radians between neighbours
    int jyukugoLineLen = 22;                             // visible characters
    int jyukugoLines = 11;
    float jyukugoLineHeight = 28;
    float thetaSensitivity = 0.0007f;  // radians per pixel of horizontal movement

    int startKjCnt = 30;
    int stopFrameCount = 1000;     // 1 in debug mode
    float dataRotDuration = 0.05f;  // seconds, each half of a panel flip
    int showCnt = 24;

    // --- State (public for tests) ---
    GameStatus* gs = nullptr;
    engine::GameObject* goKanjiData = nullptr;
    engine::GameObject* templateChr = nullptr;
    std::vector<engine::Label*> txtChr, txtRuby;
    engine::Label *txtKakusu = nullptr, *txtBusyu = nullptr, *txtBusyuName = nullptr, *txtOn = nullptr,
                  *txtKun = nullptr, *txtJyukugo = nullptr;
    std::vector<std::vector<engine::Label*>> txtJyukugoLines;
    engine::Label *txtNen = nullptr, *txtCollection = nullptr, *txtStats = nullptr, *txtRare = nullptr;
    engine::GameObject* goJyukugoRoot = nullptr;
    engine::GameObject* goBtnChallenge = nullptr;
    engine::GameObject* goChrSelRoot = nullptr;

    float thetaOffset = 0;       // radians, kept within one whole turn
    float thetaTouchStart = 0;   // NaN: no touch began since the screen opened
    float thetaZReleased = 0;    // radians per physics step
    float startedFrameCount = 0;
    int curKjFrameCount = 0;
    const Kanji* curKj = nullptr;
    int curKjIdx = -1;
    std::vector<const Kanji*> kjs;
    int curKaku = -1;
    int lastJyukugoIdx = -1, curJyukugoIdx = -1;
    std::string joinedOn, joinedKun;
    engine::Vector2 startTouchPos, lastTouchPos;
    int doneKjIdx = 0;
    bool isTouched = false;
    int txtIdx = 0;
    float camBackFOV = -1;
    std::map<const Kanji*, std::vector<std::string>> dicJyukugoWithRuby, dicJyukugo;
    int Nen = -1;  // the grade to show; below 0: none

    // --- Bound to the scene's buttons ---
    void OnBtnPressed(const std::string& btnName);  // "Back", "Challenge"
    void OnDiagBtnPressed(const std::string& diagId, int btnId);

    // --- Pure rules (tests) ---
    // The index at the selection point for a wheel angle, in [0, n) for any angle.
    static int SelectionIndex(float thetaOffset, float step, int n);
    // The angle of slot j (-5 ..) for a wheel angle.
    static float SlotAngle(float thetaOffset, float step, int j);
    static float SlotAlpha(int j, float a);
    static float SlotScale(float a, float step, float selScale);
    // The angle reduced by whole turns into (-pi, pi], the slots and the selection unchanged
    // when a whole turn is a whole number of steps; otherwise into [0, n x step).
    static float WrapTheta(float theta, float step, int n);
    // The wheel's radius t thirtieths of a second after opening.
    static float WheelRadius(float radius, float radiusMax, int t);
    // One step of inertia, friction and snapping; returns the new angle, speed updated.
    static float Coast(float theta, float& speed, float friction, float step);
    static std::string JoinString(const std::vector<std::string>& t, const std::string& seperator, int lineLength);
    // The compound lines at the first width of 22, 28, 34, 40 that gives at most `lines` lines.
    static std::vector<std::string> LayoutJyukugo(const std::vector<std::string>& items, int firstLen, int lines);
    static std::string JoinedOn(const Kanji* k);
    static std::string JoinedKun(const Kanji* k);
    std::vector<std::string> JoinedJyukugo(const Kanji* kj, bool ruby);
    bool Collected(const Kanji* k) const;

    void ShowKanji(int ki);
    void ShowJyukugo(int kjidx, int line, const std::string& s);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void Open();
    void PrepareLabels();
    void LayoutWheel();
    void UpdatePanel();
    void UpdateTouch();
    int FlipIndex() const;
    bool PlaceLabel(engine::Label* l, engine::Vector3 world, float scale);  // false: not seen
};
