#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "frame/IDiagBtnPressedEventHandler.h"
#include "play/MainManLinks.h"
#include "play/QzLogicBase.h"
#include "play/STEP.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Text;
class Transform;
class Material;
class Prefab;
}  // namespace engine
class ExButton;
class GameStatus;

// The quiz screen: drives one quiz at a time through its steps (intro, countdown, watch phase,
// questions, buzzer and answering, answer presentation, count-out and closing), takes every
// press of both player slots, and shows the marks, timers and buttons of each question.
//
// Steps are entered only through SetStep, whose entry actions run while `step` still holds the
// previous step. Clocks are game time: e = now - stepStartedTime, s = now - subStepStartedTime.
// Every tween the screen makes carries TWEEN_ID, so others can end the screen's own tweens only.
class MainMan : public engine::Component, public IDiagBtnPressedEventHandler {
  public:
    static constexpr float ANSBTN_WIDE = 240;
    static constexpr float ANSBTN_NORMAL = 160;
    static constexpr const char* TWEEN_ID = "MainMan";
    // Marks a tween as the screen's own.
    template <class T>
    static T& Own(T&& t) {
        return t.SetId(TWEEN_ID);
    }
    // Shows or hides an object, or a component's object; none is passed over.
    static void Show(engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    }
    static void Show(engine::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    }

    MainMan();
    ~MainMan() override;

    // The outside services; set before the component wakes (tests), else the game's own.
    void SetLinks(std::unique_ptr<MainManLinks> l) { links = std::move(l); }
    MainManLinks& Links() const { return *links; }

    // Set in the scene: the roots under which every quiz mode finds its props.
    std::vector<engine::GameObject*> goQzPropsRoot;
    std::vector<std::string> goQzPropsRootNames;  // the scene names them; resolved at creation

    // --- Step machine ---
    void SetStep(STEP newStep);
    void StartQuestionOrWatch();
    void NextQuestion();
    void NextSubStep(float over);
    STEP Step() const { return step; }
    bool IsGameActive() const { return step == STEP::NONE || step == STEP::COUNTDOWN || step == STEP::MAIN; }
    QzLogicBase* CurQz() const;
    int SubStep() const { return subStep; }
    float SubStepDuration() const { return subStepDuration; }

    // --- Life cycle ---
    void NextQz();
    void ReturnToMenu();
    void OnBackPressed();
    void OnBtnPressed(const std::string& btnName);
    void OnDiagBtnPressed(const std::string& diagId, int btnId) override;
    void RefreshInfo();
    // Ends the screen's own running tweens and delayed calls at once, completing them.
    static int CompleteOwnTweens();

    // --- Answer intake ---
    void OnAnsBtnPressed(int btnId);
    engine::GameObject* GetBtn(QzBtn qzBtn, int playerId) const;
    engine::GameObject* Get1Button(int player) const;
    engine::GameObject* Get4Button(int player, int choice) const;
    static QzBtn AlterBtn(QzBtn qzBtn) { return qzBtn == QzBtn::Btn1 ? QzBtn::Btn4 : QzBtn::Btn1; }
    static int EscapeDir(int playerId) { return playerId == 0 ? -1 : 1; }
    void SubCollect(int playerId, bool isShort);
    void Wrong(int playerId, float showCrossTime);
    void Unlock(int playerId);
    bool MarkPlayer(int p);
    void MarkBothPlayer();
    void UpdateCollectAnsBtn();

    // --- Marks, timers and feedback ---
    void ShowCollectSymbol(int playerId, bool super, float duration);
    void ShowWrongSymbol(int playerId, int demerit, float duration);
    void FlashBtn(int playerId, int enlargeBtnId);
    void ShowDeltaTime(int playerId, int choice, float dt);
    void ShowTimeup();
    void ShowPlayerTimeup(int playerId, float duration);
    void ShowAnswerTimer();

    // --- Question buttons ---
    void InitQuestion();
    void ShowChoiceBtn(QzBtn qzBtn);
    void SwapBtnType(int playerId, QzBtn qzBtn);
    void EscapeChoiceBtn(int playerId, int enlargeBtnId);
    void ObfuscateChoice(engine::GameObject* goChoiceBtn, bool obfuscate, const std::string* dummy);
    void TurnOffBtn(int playerId);
    void CleanupSubQs();
    void CleanupObj();
    // --- Handicap tricks (MainManHandicap.cpp); each acts only for a slot of level above 0 ---
    // Stops every trick animation on the buttons; the scan bands race away.
    void StopAnsBtnTricks();
    // One random distortion of the slot's first button, replacing the one it had.
    void TrickAnsBtn(int p, float level);
    // Two of the slot's buttons trade places (skipped while either still enters or moves).
    void TrickSwapBtn(int p, float level);
    // A copy of an answer button under the slot's dummy group that never answers; touching it
    // removes it (destroyOnTouch) or sets off a bomb (bombOnTouch).
    engine::GameObject* CreateDummyButton(engine::GameObject* goBtn, int p, bool destroyOnTouch,
                                          bool bombOnTouch);
    // A touched bomb: 1 to 9 points off, a burst at pos (world) and the points rising.
    void Bomb(int p, engine::Vector3 pos);
    // Every choice button of the slot trades its place with another (a random single cycle).
    void RandomOrderBtn(int p);
    // Set-ups at fixed points of the steps: the countdown digit 1, the MAIN entry of one-button
    // quizzes, and the START_QZ_2 entry of a watched timer quiz.
    void SetUpCountdownTricks();
    void SetUpMainTricks();
    void SetUpSheepTricks();
    // At question set-up: disguises one choice of a handicapped slot; true when it did.
    bool DisguiseChoice(int p, engine::GameObject* button);
    // After the choices of a disguised slot: new places and a fresh scan band.
    void SetUpDisguisedSlot(int p);
    // The late entry of a handicapped slot's buttons in the arithmetic editions; false (and no
    // draw) when the usual delay holds.
    bool HandiEntryDelay(int p, float& delay) const;

    // --- Presentation ---
    // Moves a praise word off the screen's edges and the question's window (and the header).
    void PlacePraise(engine::Label* praise, const engine::Transform* mark, float markScale);
    // The question's line in the intro window (after an answering prompt), its counter hidden.
    void ShowIntroLine(QzLogicBase* q);
    void UpdateIntro();
    std::string IntroSubStr() const;
    std::string IntroReplaced() const;

    // Scene objects found at creation (public for the tests and the script runner).
    engine::GameObject* goFaceRootHolder = nullptr;
    engine::GameObject* goCountDown = nullptr;
    engine::GameObject* goHideComAns = nullptr;
    std::array<engine::GameObject*, 2> go1Button{};
    std::array<engine::GameObject*, 2> go4Button{};
    std::array<engine::GameObject*, 2> goDummyButtons{};
    engine::Label* txtInit = nullptr;
    engine::Label* txtIntro = nullptr;
    engine::Label* txtIntroKanji = nullptr;
    engine::Label* txtMiniCountDown = nullptr;
    engine::Label* txtQsNum = nullptr;
    engine::Label* txtFinished = nullptr;
    engine::Label* txtTimeup = nullptr;
    engine::Label* txtColAns = nullptr;
    engine::Label* txtAnsDeltaTime = nullptr;
    engine::Label* txtColAnsIntro = nullptr;
    engine::Label* txtCountDown = nullptr;
    engine::Label* txtReady = nullptr;
    engine::Image* imgCountDown = nullptr;
    engine::Image* imgCountDownClock = nullptr;
    engine::Image* imgIntroWindow = nullptr;
    std::array<engine::Image*, 2> imgRight{};
    std::array<engine::Image*, 2> imgWrong{};
    std::array<engine::Label*, 2> txtPraise{};
    std::array<engine::Label*, 2> txtGet{};
    std::array<engine::Label*, 2> txtTimeupPlayer{};
    std::array<engine::GameObject*, 2> goAnsBtnFlash{};
    std::array<engine::GameObject*, 2> psCollect{};
    engine::Text* txtDebug = nullptr;

    int praiseWordId = -1;
    float bombBtnWait = 0.1f;
    float bombBtnTime = 0;
    bool btnSwapped = false;
    float answeredQuestionRatio = 0;
    std::map<const engine::Transform*, engine::Tween> dictAnsBtnTrickTween;
    std::map<const engine::Transform*, engine::Tween> dictAnsBtnAppearTween;
    std::array<std::array<std::shared_ptr<engine::Material>, 2>, 2> fontMaterial{};
    std::shared_ptr<const engine::Prefab> bombPrefab;
    std::shared_ptr<const engine::Prefab> sheepPrefab;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    GameStatus* Gs() const;
    float Now() const;
    void DeveloperKeys();
    void UpdateStep(float e, float s);
    // Each step's per-frame part, in the steps' order; e is the step's seconds, s the sub-step's.
    void UpdateStartQz0(float s);
    void UpdateStartQz1(QzLogicBase* q, float s);
    void UpdateStartQz2(QzLogicBase* q, bool isNonStop, float e);
    void UpdateCountdown(float s);
    void UpdateWatch(QzLogicBase* q, float e);
    void UpdateBeforeSubCollect(QzLogicBase* q, GameStatus* gs, bool buzzer, float e);
    void UpdateSubCollect(QzLogicBase* q, bool isNonStop, bool buzzer, float e);
    void UpdateSubStart(QzLogicBase* q, float e);
    void UpdateSubTimeup(float e);
    void UpdateTimeup(float e);
    void UpdateEnterAnswering(QzLogicBase* q, GameStatus* gs, float e);
    void UpdateExitAnswering(QzLogicBase* q, GameStatus* gs, float e);
    void UpdateBeforeColans(float e);
    void UpdateColans(QzLogicBase* q, float e);
    void UpdatePresentColans1(float e);
    void UpdatePresentColans2(float e);
    void UpdatePresentColans3(float s);
    void UpdatePresentColans4(float e);
    void UpdateAfterGetscore(QzLogicBase* q, float e);
    void UpdateFinished(float e);
    void UpdateMainStep();
    void UpdateAnswering(float e, float s);
    void UpdateGetScore(float s);
    void EnterStep(STEP newStep);
    // Each step's entry, in the steps' order (MainManPresent.cpp).
    void EnterStartQz0(QzLogicBase* q, bool watched);
    void EnterStartQz1();
    void EnterStartQz2(QzLogicBase* q, bool watched);
    void EnterCountdown();
    void EnterWatch(QzLogicBase* q);
    void EnterMain(QzLogicBase* q);
    void EnterBeforeSubCollect(QzLogicBase* q);
    void EnterSubCollect();
    void EnterSubStart(QzLogicBase* q);
    void EnterSubTimeup();
    void EnterTimeup(QzLogicBase* q);
    void EnterEnterAnswering(QzLogicBase* q);
    void EnterAnswering(QzLogicBase* q, GameStatus* gs);
    void EnterExitAnswering(QzLogicBase* q);
    void EnterColans();
    void EnterPresentColans1(QzLogicBase* q, GameStatus* gs);
    void EnterPresentColans2();
    void EnterPresentColans3();
    void EnterPresentColans4(QzLogicBase* q);
    void EnterFinished(GameStatus* gs);
    void WriteDebugLine(STEP newStep);
    void ComPress(int p);
    void TrickPerFrame(int p);
    void StepBombAside(int p, float level);
    static void AddBombPicture(engine::GameObject* bomb);
    float HandiLevel(int p) const;
    bool HasTrick(HandiTrick trick, int p) const;
    void SetTrickTween(engine::Transform* t, engine::Tween tween);
    void LockWarnings(int p, float before, float after);
    void UpdateAnswerClock();
    void ShowScreen();  // what each show of the screen does; also the developer restart
    void StartInitQz();
    engine::Routine InitQzRoutine();
    engine::Routine WrongLater(float delay);
    engine::Routine PlayCollectLater(int p, float delay);
    engine::Routine HideLater(engine::GameObject* go, float delay);
    void PlaySe(const std::string& key, float volume = 1);
    bool HasButtons() const;
    QzBtn CurKind() const;  // the quiz's kind, or the other one while swapped
    std::vector<engine::GameObject*> Children(engine::GameObject* group) const;

    std::unique_ptr<MainManLinks> links;
    STEP step = STEP::NONE;
    float stepStartedTime = 0;
    int subStep = 0;
    float subStepStartedTime = 0;
    float subStepDuration = 0.08f;
    int stepChanges = 0;  // SetStep calls so far, so a frame can tell that an exit has fired
    bool created = false;
};
