#pragma once

#include <vector>

#include "engine/tween/Sequence.h"
#include "play/QzLogicBase.h"

namespace engine {
class Label;
}

// The marking quiz: a non-stop stream of items, each drifting across the middle of the screen
// (a kanji with its okurigana, or an equation with its result), some of them wrong. A press on
// the big button declares the current item right: a right item scores, a wrong one costs a
// demerit and a lock. An item nobody presses shows its result shortly before it goes (a wrong
// item turns over to its correct form). The stream speeds up at fixed items in its second
// half, announced by a banner and a sound; the last five items play faster music.
class QzSaiten : public QzLogicBase {
  public:
    static constexpr float OUT_TIME = 0.55f;  // the result shows this long before the item ends

    engine::Label* txtFormula = nullptr;  // the current item
    engine::Label* txtColAns = nullptr;   // the correct form of a wrong item
    engine::Label* txtMessage = nullptr;  // the speed-up banner; its text is the scene's
    std::vector<bool> error;              // item i is made wrong
    engine::Sequence seqFormula;          // the item's drift, later its exit; killed before replaced
    float speedUpStep = 0;                // seconds taken off the item time at each speed-up item

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void SetLevel(const Level* level, bool lastQz) override;
    void StartQz() override;
    void InitQuestion() override;
    void StartQuestion() override;
    void UpdateMain(float qRatio) override;
    bool IsCollectChoice(int choiceId) const override;
    bool OnChoice(int choiceId) override;

    // Items 10 and 15 in the kanji editions, 5, 10 and 15 in the arithmetic edition.
    bool SpeedUp() const;
    // Ends the item and shows its result; timeout: it ran out unpressed.
    void ShowResult(bool timeout);

  protected:
    friend class QzLogicBase;
    QzSaiten() = default;
};
