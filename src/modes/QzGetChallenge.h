#pragma once

#include <string>
#include <vector>

#include "play/QzLogicBase.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine
class Kanji;

// The collection challenge: a solo quiz over GameStatus::kjsGetChallenge, one kanji a question.
// The player types a reading in romaji or kana and submits it; a right reading collects the
// kanji (answer slot 0 right), anything else is wrong. No points are won or lost. The mode has
// no answer buttons: its own field "infYomi" and button "btnSubmit" take the answer.
class QzGetChallenge : public QzLogicBase {
  public:
    static constexpr int INPUT_LIMIT = 20;  // 16-bit units the field takes
    static constexpr float SUBMIT_WAIT = 1;  // seconds between a submit and its judgement

    engine::InputField* infYomi = nullptr;
    engine::Button* btnSubmit = nullptr;
    engine::Label* txtKanji = nullptr;
    engine::Label* txtCollectYomi = nullptr;  // "txtYomi": messages, then the other readings
    engine::Label* txtPlaceholder = nullptr;  // the field's "Placeholder": the cycling hints
    const Kanji* odaiKanji = nullptr;
    int placeHolderMesId = 0;
    float questionElapsedTimeAnswered = 0;  // 0: not answered
    bool marked = false;                    // the answer of this question was taken

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void OnTimeUp() override;
    void StartQuestion() override;
    void UpdateMain(float qRatio) override;
    void OnSubmit(const std::string& text);

    void OnBtnPressed();
    void OnValueChanged();
    void Mark(float wait);
    void SetNextPlaceHolderMes();

    // The reading index that a typed text gives for the kanji (-1: none). The text is read as
    // romaji or kana; with a final "nn" typed the usual input-method way (one ン) it is also
    // tried with that "nn" as one "n".
    static int Judge(const Kanji& k, const std::string& typed);
    // The typed text as kana (lower case, romaji to katakana).
    static std::string ToKana(const std::string& typed);

  protected:
    friend class QzLogicBase;
    QzGetChallenge() = default;

  private:
    void StopPlaceholder();
    void ShowJudgement(int yomiId, std::string ans);
};
