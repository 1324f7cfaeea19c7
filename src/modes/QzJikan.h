#pragma once

#include <array>

#include "engine/math/Decimal.h"
#include "play/QzLogicBase.h"

namespace engine {
class Label;
}

// The time-sense duel: one question whose target is a number of seconds (the formula's answer
// in the arithmetic edition, the kanji's stroke count otherwise). Each player presses the big
// button when they think that many seconds have passed; nothing shows the time. When both have
// pressed, the target is revealed, both times count up, each deviation shows, and the closer
// player wins the points. A player who never presses is timed out (see TimeOut) and scores
// nothing.
class QzJikan : public QzLogicBase {
  public:
    // The question waits for presses at most this long: a few times the target, and never
    // less than this many seconds past it.
    static constexpr float TIME_OUT_FACTOR = 3;
    static constexpr float TIME_OUT_MIN_EXTRA = 10;

    engine::Label* txtCurTime = nullptr;  // always hidden
    std::array<engine::Label*, 2> txtTime{};
    engine::Label* txtStart = nullptr;
    std::array<engine::Label*, 2> txtDeltaTime{};
    engine::Label* txtWinner = nullptr;
    std::array<engine::Label*, 2> txtPlayer{};
    engine::Label* txtFormula = nullptr;

    int mainStep = 0;
    float mainStepStartedTime = 0;
    std::array<float, 2> answerTimeDelta{0, 0};  // press time minus the target, seconds
    int winner = -1;                             // -1 draw, else the closer player
    std::array<bool, 2> timedOut{false, false};  // the press was made for the player at the time-out
    float resultMin = 0, resultMax = 0;          // the counting range
    engine::Decimal ansSec;                      // the target in seconds

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void InitQuestion() override;
    void InitCom(Com* com) override;
    void StartQuestion() override;
    void UpdateMain(float qRatio) override;

    void NextMainStep();
    std::string GetDeltaTimeString(int p) const;
    static std::string GetSignSymbol(float f) { return f > 0 ? "+" : ""; }
    // Seconds on the question clock after which a missing press is made for the player. Such a
    // press never wins: the other player wins, and when nobody pressed nobody scores.
    float TimeOut() const;
    // Step 0's decision from the two press times (public for tests).
    void Decide();

  protected:
    friend class QzLogicBase;
    QzJikan() = default;

  private:
    // The steps of the question, in their order (mainStep 0 to 4); t is the step's seconds.
    void UpdateAwaitPresses();
    void UpdateRevealTarget(float t);
    void UpdateShowTimes(float t);
    void UpdateCountToFirst(float t);
    void UpdateCountToLast(float t);
};
