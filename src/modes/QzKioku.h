#pragma once

#include <array>
#include <vector>

#include "play/QzLogicBase.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

// The memory quiz: for 13.5 s up to eight single pieces circle the middle of the screen (one
// kana of a kanji's two-kana on reading, or one number of an equation); the pieces that belong
// together share a trick (yellow, light blue, spinning, flashing). Then two questions each name
// a trick and offer the same four kanji (or results): the right one is the kanji whose reading
// was shown with that trick. The two questions ask different choices with different tricks.
class QzKioku : public QzLogicBase {
  public:
    static constexpr int QS_CNT = 2;
    static constexpr int TXT_CNT_MAX = 8;
    static constexpr float ROT_RADIUS = 140;
    static constexpr float ROT_CENTER_Y = -75;
    // The watch ratios at which the pieces gather and then fly apart.
    static constexpr float END1 = 0.94f;
    static constexpr float END2 = 0.95f;
    // The text that names each trick in a question.
    static constexpr std::array<TextKey, 4> TrickIntro{TextKey::trick_0, TextKey::trick_1, TextKey::trick_2,
                                                       TextKey::trick_3};
    // The most formulas drawn for one place of the three-number level before a repeated result
    // is kept.
    static constexpr int MAX_FORMULA_REDRAWS = 100;

    // One circling piece.
    struct QzKiokuNum {
        engine::Label* txtNum = nullptr;
        int order = 0;  // its value of the random order of the entries
        int trick = 0;  // 0 yellow, 1 light blue, 2 spinning, 3 flashing
        engine::Transform* transform() const;
    };

    int txtCnt = TXT_CNT_MAX;  // pieces shown in this quiz
    std::vector<QzKiokuNum> num;
    std::array<engine::Label*, TXT_CNT_MAX> txtNum{};
    int trickCnt = 4;                // tricks in use, one per shown choice
    std::vector<int> trickByChoice;  // per choice; -1: not shown
    int pairCnt = 2;                 // pieces per shown choice

    std::string ColAns() const override;
    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void StartWatch() override;
    void UpdateWatch(float qRatio) override;
    void Watched() override;

    // Applies a trick to piece `id`.
    void Trick(int id, int trick);
    // The three-number level: the four choices of the first question become new formulas of
    // a sum or product with a sub-expression, each with a result of its own (after
    // MAX_FORMULA_REDRAWS draws a repeated result is kept, with a warning).
    void ReplaceWithThreeNumberFormulas();

  protected:
    friend class QzLogicBase;
    QzKioku() = default;

  private:
    void SetLevelParameters();
    int AskedChoice() const;  // the choice the current question asks
};
