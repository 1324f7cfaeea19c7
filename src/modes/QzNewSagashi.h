#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "modes/GridSearch.h"

namespace engine {
class Button;
}  // namespace engine
class Subject;

// The grid search quiz: a grid of kanji (or formulas) flies in; exactly three cells share the
// target answer that the intro names (the same on reading, or the same result) and every other
// cell is a decoy. Three questions, one per target, on one grid and one clock: a player buzzes,
// then has three counts to touch a target cell; the decoys vanish one by one while the clock
// runs. The cells take no touches: a touch on a decoy or between cells lands on "btnWrong"
// behind the grid, and each target carries a copy of "btnCollect".
class QzNewSagashi : public QzGridSearch {
  public:
    static constexpr int QS_CNT = 3;
    static constexpr int X_CNT = 9, Y_CNT = 6;               // base of the arithmetic grid
    static constexpr int X_EASY_CNT = 15, Y_EASY_CNT = 5;    // kanji, grades 1 and 2
    static constexpr int X_KANJI_CNT = 18, Y_KANJI_CNT = 7;  // kanji, other grades
    static constexpr float VANISH_RATIO = 0.87f;             // the vanishing runs over the last 0.87
    static constexpr int MAX_CREATE_FORMULA_RETRY = 50;      // redraws per cell
    static constexpr float AREA_WIDTH = 900, AREA_HEIGHT = 300;
    static constexpr int FORMULA_CNT_FOR_CREATE_QS = 200;
    static constexpr int KANJISUB_CNT_FOR_CREATE_QS = 79;  // grade 1; 150 at every other grade
    static constexpr int KANJISUB_CNT_FOR_CREATE_QS_HIGH = 150;
    static constexpr float ZOOM_SCALE = 2.5f;
    static constexpr float ZOOM_OUTBACK = 30;
    static constexpr float BTN_COLLECT_SCALE = 1.3f;
    // Pools drawn before the fallback fills a group up to three (a grade-1 pool now and then
    // has no reading shared by three kanji).
    static constexpr int MAX_POOL_DRAW = 10;

    // Pool subjects that share one answer text.
    class SubjectData {
      public:
        int cnt = 0;
        std::vector<std::shared_ptr<Subject>> subjects;
        // Unless forced, refused when the subject is not unique beside a member.
        void Add(std::shared_ptr<Subject> subject, bool force);
    };

    std::vector<engine::Ref<engine::Button>> btnCollects;  // targets not yet found, in cell order
    int formulaCnt = 0;
    std::string ans;
    std::vector<std::shared_ptr<Subject>> subsForDict;

    // Draws the candidate pool (tests pin it); default: the level's kanji or formulas.
    std::function<std::vector<std::shared_ptr<Subject>>(int cnt)> drawPool;

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void CleanupQs() override {}
    void StartQz() override;
    void InitQuestion() override;
    void StartQuestion() override;
    void UpdateMain(float qRatio) override;
    bool BeforeAnswering() override;
    int ComThinkingAnswering(float elapsedTime) override;
    void QsFinished() override;
    void QzFinished() override;

    void OnCollect(engine::Button* button);
    void CollectSub(engine::Button* button);

    // Whether grid cell i (0-based) is a decoy; the grid subjects are those of question 0 from
    // entry 1 on.
    bool IsDecoy(int cell) const;
    int PoolSize() const;

  protected:
    friend class QzLogicBase;
    QzNewSagashi() = default;

  private:
    void GridSize();
    bool FindTargetGroup(const std::vector<std::shared_ptr<Subject>>& pool, SubjectData& target) const;
    void FillTargetGroup(SubjectData& target) const;
    std::shared_ptr<Subject> NewSubject() const;
    bool SharesAnswer(const Subject& s) const;
    void FlyIn();
    // Keeps a target's touch area the size of its settled cell, flat and on the cell, while the
    // cell flies in and turns: a scaled or tilted area would take touches meant for others.
    static void FitTouchArea(engine::Transform* area, engine::Vector3 settledScale);
    void DestroyButtons();
};
