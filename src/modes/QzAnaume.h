#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "play/QzLogicBase.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine
class Kanji;

// The fill-the-hole quiz (kanji editions): four questions, each about a kanji that is never
// shown. Compounds that contain it, the kanji replaced by "●", are revealed one at a time over
// the question's 30 s, the difficult ones first; the wrong choices are the kanji that also fill
// the holes of as many of the first (difficult) compounds as possible.
class QzAnaume : public QzLogicBase {
  public:
    static constexpr const char* HOLE = "●";

    engine::Label* txtOrg = nullptr;              // the template hint label; never shown itself
    std::vector<engine::Label*> txtJyukugo;       // hint labels of the question, in hint order
    std::vector<engine::Label*> txtJyukugoRuby;   // each one's reading label ("_ruby0")
    std::vector<std::string> hiddenJyukugo;       // hint compounds with the kanji as "●"
    std::vector<std::string> hiddenJyukuYomi;     // their readings
    int jyukugoCnt = 0;                           // hints per question: min(grade + 4, 8)
    int hint = 0;                                 // hints shown of the current question
    int maxFit = 0;                               // most searched hints that one wrong choice fills

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void UpdateMain(float qRatio) override;
    void QsFinished() override;

    // The hint compounds of k, difficult ones first: from each of k's lists E, D, EH, DH, the
    // shortest compounds (equal lengths in random order) while fewer than `count` are taken,
    // ordered DH, EH, D, E.
    static std::vector<std::string> ChooseHints(const Kanji& k, int count);
    // The three wrong choices for kanji k of grade `nen`: the kanji of grades nen - 3 and up
    // (nen's own first) that fill the holes of the most of the first `searched` hidden
    // compounds, ties in order of first appearance; fewer than three are filled from the same
    // pool at random (logged). `fit` gets the highest count, at least 1.
    static std::vector<std::string> ChooseDecoys(const Kanji& k, int nen,
                                                 const std::vector<std::string>& hidden, int searched,
                                                 int& fit);

  protected:
    friend class QzLogicBase;
    QzAnaume() = default;

  private:
    void MakeHintLabels();
    engine::Ref<engine::Camera> camFront;
};
