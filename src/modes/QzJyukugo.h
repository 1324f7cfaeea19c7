#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "kanji/Kanji.h"
#include "play/QzLogicBase.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Prefab;
}  // namespace engine

// The compound balloons quiz: one theme kanji for the whole quiz; about fifty balloons rise on
// both players' halves at once, mirrored, each with a kanji. A player taps the balloons of their
// own half whose kanji makes a compound with the theme: a right tap pops it and scores, a wrong
// one costs points and locks the player for a moment. Every balloon is done once, by a tap or
// by rising out; the quiz ends when all are done. The mode judges each tap itself (the answer
// slots) and plays the computer's taps.
class QzJyukugo : public QzLogicBase {
  public:
    static constexpr int MAX_QS_CNT = 54;
    static constexpr float MAX_DURATION = 12.5f;
    static const std::vector<std::string> exceptChrs;

    engine::Image* imgBallonOrg = nullptr;
    engine::Label* txtBallonOrg = nullptr;
    std::array<std::array<engine::Image*, 2>, MAX_QS_CNT> imgBallon{};
    engine::GameObject* goBalloonRoot = nullptr;
    std::shared_ptr<const engine::Prefab> templatePsBalloon;
    std::shared_ptr<const engine::Prefab> templatePsBomb;
    std::array<engine::Tween, MAX_QS_CNT> tweenQsNum{};
    std::vector<float> wait;
    std::vector<float> duration;  // -1 once the balloon is done (tapped or risen out)
    std::vector<float> xpos;
    std::vector<std::string> collect;  // "compound,reading", or "" for a wrong balloon
    std::array<std::vector<float>, 2> comTime;
    std::array<float, 2> lastComTime{};
    int curIdx = 0;
    float lastTime = 0;
    std::vector<std::string> colKanjis;
    Kanji odaiKanji;

    std::string ColAns() const override;
    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void UpdateMain(float qRatio) override;
    void Watched() override;
    void QsFinished() override;

    void OnTxtPressedJyukugo(int idx, int playerId);
    void Mark(int idx, int playerId);

    // Balloons planned for this quiz.
    int BalloonCnt() const { return static_cast<int>(colKanjis.size()); }
    // The balloon object of balloon idx on player p's half (child 2 idx + p of "BalloonRoot").
    engine::GameObject* Balloon(int idx, int p) const;

  protected:
    friend class QzLogicBase;
    QzJyukugo() = default;

  private:
    void PlanKanji();
    void SetUpBalloons();
    void PlanSchedule();
    void Launch(int idx);
    void Expire(int idx);
    void Pop(int idx, int tapper, bool right, const std::string& compound, const std::string& reading);
    void SweepParticles();
    bool Over() const;

    bool planned = false;
    std::vector<engine::Ref<engine::GameObject>> particles;
    std::vector<std::pair<int, int>> pendingTaps;  // taps that wait for their player's slot
};
