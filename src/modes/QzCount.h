#pragma once

#include <vector>

#include "play/QzLogicBase.h"

namespace engine {
class Image;
}

// The sheep count of the arithmetic edition: groups of sheep cross the screen from right to
// left, one group after another, faster and bigger as the count goes on; then four formulas
// without results, and the players pick the one whose value is the number of sheep.
class QzCount : public QzLogicBase {
  public:
    engine::Image* imgSheepOrg = nullptr;  // the scene's template, never shown
    std::vector<engine::Image*> imgSheep;  // this question's sheep; null once destroyed
    std::vector<float> wait;               // per group: seconds from the previous group's start
    std::vector<float> duration;           // per group: seconds its movement takes
    std::vector<int> cnt;                  // per group: its sheep
    std::vector<int> type;                 // per group: its movement, 0 to 4
    int curIdx = 0;                        // the next group to start
    int sheepIdx = 0;                      // the next sheep to send
    float lastTime = 0;                    // game time the last group started

    std::string ColAns() const override;
    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void UpdateWatch(float qRatio) override;
    void Watched() override;
    std::string GetChoice(int c) const override;

    // The groups of n sheep and the watch length (public for tests).
    void MakeSchedule(int n);
    // Groups the schedule holds (the arrays have one entry per sheep).
    int GroupCount() const { return groups; }

  protected:
    friend class QzLogicBase;
    QzCount() = default;

  private:
    void MakeSheep(int n);
    void StartGroup();
    int groups = 0;
};
