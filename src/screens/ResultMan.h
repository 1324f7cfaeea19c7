#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "frame/ComponentWithInit.h"
#include "frame/IDiagBtnPressedEventHandler.h"
#include "frame/ScreenMode.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine
class Director;
class GameStatus;

// The result screen's steps, in their order; the value indexes ResultMan::steps.
enum class RSTEP {
    NONE,
    TITLE,
    PP1,
    FAST1,
    FAST2,
    FAST3,
    FAST4,
    EXACT1,
    EXACT2,
    EXACT3,
    EXACT4,
    RS1,
    RS2,
    RS3,
    RS4,
    RS5,
    RS6,
    CM1,
    CM2,
    DRAW1,
    DRAW2,
    DRAW3,
    SLOT1,
    SLOT2,
    SLOT3,
    SLOT4,
    SLOT5,
    SLOT6,
    REVIEW,
    LAST,
};

// The finale of a play on "ResultRoot": the speed and accuracy prizes, each with a spin of the
// bonus slot machine for its winner, the ranking with its suspense shake, the typed comment, the
// medal, share and return, the review request, the sponsor texts and the collection-challenge
// offer; a tie leads to a sudden-death quiz. A step machine: SetStep runs a step's entry, each
// frame runs its per-frame part, and a step with a length moves on once that many seconds of
// game time have passed. The device owner's side (GameStatus::you) decides whose comment, sound,
// medal, review and share text it is; player 0 and 1 are the slots.
class ResultMan : public ComponentWithInit, public IDiagBtnPressedEventHandler {
  public:
    static constexpr float SLOT_START_SPEED = -1000;
    static constexpr float SLOT_TOP_SPEED = 5000;
    static constexpr float SLOT_ACCEL = 5000;
    static constexpr float SLOT_INT_Y = 256;
    static const std::vector<int> slotPointMaster;
    static const std::vector<int> slotPointMasterTreating;
    static const std::vector<int> slotPointMasterHumility;

    // --- Rules, for the steps and tests ---
    // The lower value wins: 0 or 1, -1 for a draw (equal at two decimals, or both negative); a
    // negative value (no answer) loses against any other.
    static int DecidePrize(float a, float b);
    // The ranking shake's length for a score gap: the closer, the longer.
    static float Rs2Duration(int gap);
    // The first win of the owner against this computer opponent at this level, every quiz mode on.
    static bool IsMedal(const GameStatus& gs);
    // The spinner's table and the text key of its name.
    static const std::vector<int>& SlotTable(const GameStatus& gs, int p);
    // A shuffled reel from a table (a fixed value instead when testScore is not 0), equal
    // neighbours parted where a different value follows.
    static std::vector<int> PrepareReel(const std::vector<int>& table, int testScore);
    // The computer spinner's answer to the offer: it declines only when strictly ahead.
    static bool ComAcceptsSlot(const GameStatus& gs, int p);
    // The filled share text of the play.
    static std::string ShareText(const GameStatus& gs);
    static engine::Color GetPlayerColor(int p);
    static engine::Color GetSlotColor(int value);
    static int Mod(int a, int n) { return ((a % n) + n) % n; }

    std::array<engine::Sprite, 5> spriteMedal;  // opponents 1 to 5 (scene)

    RSTEP Step() const { return step; }
    int SlotPlayer() const { return slotPlayer; }
    int SlotGetScore() const { return slotGetScore; }
    bool TrySlot() const { return trySlot; }
    const std::vector<int>& SlotPoint() const { return slotPoint; }
    int WindowValue() const;  // the value in the reel's window
    int SlotWrites() const { return slotId; }
    float SlotY() const { return slotY; }
    float SlotYZ() const { return slotYZ; }
    const std::string& Congrats() const { return congrats; }

    void SetStep(RSTEP newStep);
    void OnBtnPressed(const std::string& id);
    void OnSlotPressed();
    void OnDiagBtnPressed(const std::string& diagId, int btnId) override;
    void GotoGetChallenge();
    void RequestReview();
    void ShareResults();
    void Exit(ScreenMode mode);
    void CleanupObj();

    // The slot machine.
    std::string GetSlotName(int p) const;
    void SetSlot(int score);
    void MoveSlot();
    void PlaySlotEffect(int value);
    void AfterSlot();

  protected:
    void Init() override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    // A step's entry (false when it went on to another step), its per-frame part (either may be
    // missing) and its length in seconds of game time, 0 for a step that ends itself.
    struct StepDef {
        bool (ResultMan::*enter)();
        void (ResultMan::*update)();
        float length;
    };
    static const StepDef steps[];

    // Runs a step's entry; false when the entry went on to another step.
    bool Enter(RSTEP s);
    // The steps, in their order.
    bool EnterTitle();
    bool EnterPp1();
    bool EnterFast1();
    bool EnterFast2();
    void UpdateFast2();
    bool EnterFast3();
    bool EnterFast4();
    void UpdateFast4();
    bool EnterExact1();
    bool EnterExact2();
    void UpdateExact2();
    bool EnterExact3();
    bool EnterExact4();
    void UpdateExact4();
    void AfterPrizeAnnounce(RSTEP afterDraw);
    bool EnterRs1();
    bool EnterRs2();
    void UpdateRs2();
    bool EnterRs3();
    bool EnterRs4();
    void UpdateRs4();
    bool EnterRs5();
    bool EnterRs6();
    void UpdateRs6();
    bool EnterCm1();
    bool EnterCm2();
    bool EnterDraw1();
    bool EnterDraw2();
    bool EnterDraw3();
    bool EnterSlot1();
    void UpdateSlot1();
    void UpdateSlot2();
    bool EnterSlot3();
    void UpdateSlot3();
    bool EnterSlot4();
    void UpdateSlot4();
    bool EnterSlot5();
    void UpdateSlot5();
    bool EnterSlot6();
    void UpdateSlot6();

    void ShowChallengeDialog();
    void UpdateGlitter();
    void ReelMotion();
    void SlotReactions(int value);
    void PrizeFigures();
    void PrizeFiguresRoll(bool speed);
    void PrizeFiguresShow(bool speed);
    void PrizeEntry(bool speed);
    void PrizeAnnounce();
    void PopDraw();
    void ShowName(engine::Label* l, const std::string& text, float ruby);
    float Elapsed() const { return stepElapsedTime; }
    int Owner() const;
    int Spinner() const { return slotPlayer == 1 ? 1 : 0; }  // the prize winner's slot
    int Other() const { return 1 - Owner(); }
    engine::Label* Lbl(const char* name) const;

    std::vector<int> slotPoint;
    RSTEP step = RSTEP::NONE;
    float stepStartedTime = 0;
    float stepElapsedTime = 0;
    float subStepStartedTime = 0;
    int subStep = 0;
    std::string congrats;
    std::string congratsPrefix;
    Director* director = nullptr;
    GameStatus* gs = nullptr;
    engine::GameObject* goSlot = nullptr;
    engine::GameObject* goFaceRootHolder = nullptr;
    engine::ParticleSystem *psSlot = nullptr, *psSlotPrize = nullptr, *psKamifubuki = nullptr,
                           *psThunder = nullptr;
    engine::Image *imgCrown = nullptr, *imgGlitter = nullptr, *imgSlotBase = nullptr, *imgCMBase = nullptr,
                  *imgMedal = nullptr;
    engine::Button *btnYes = nullptr, *btnYes2 = nullptr, *btnNo = nullptr, *btnShare = nullptr,
                   *btnReturn = nullptr;
    engine::Label *txtSlotTitle = nullptr, *txtTouch = nullptr, *txtResult = nullptr, *txtMessage = nullptr,
                  *txtMessage2 = nullptr, *txtCongrats = nullptr, *txtChanceSlot = nullptr,
                  *txtDraw = nullptr;
    std::array<engine::Label*, 2> txtPlayerName{}, txtPlayerWinner{}, txtScore{};
    std::array<engine::Vector2, 2> winnerPivot{};
    std::array<engine::Label*, 4> txtSlot{};
    std::array<int, 4> slotValue{};  // the value each reel label shows
    bool afterFast = false;
    int slotId = 0;
    int slotPointId = 0;
    float slotY = 0;
    float slotYZ = 0;
    bool trySlot = false;
    float txtSlotTitleY = 0;
    int slotGetScore = 0;
    int slotPlayer = -1;
    float rs2X = 0;
    float rs2Duration = 0;
    bool prizeDraw = false;  // the prize being presented was drawn
};
