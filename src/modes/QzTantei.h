#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "play/QzLogicBase.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

// The detective quiz: one kanji hidden among 18 kanji buttons, five hints about it one after
// another (a reading, its strokes, an easy compound with it hidden, another reading, its
// radical). A player buzzes and then has four ticks to tap the kanji; the points fall with the
// hint clock, which stands still while a player answers.
class QzTantei : public QzLogicBase {
  public:
    static constexpr float BASE_DURATION = 62;
    static constexpr int HINT_CNT = 5;
    engine::Vector2 BTN_SIZE{95, 75};

    engine::Button* borg = nullptr;
    engine::Label* torg = nullptr;
    std::array<engine::Label*, HINT_CNT> txtHint{};
    std::vector<engine::Label*> txtSub;
    std::vector<bool> drop;
    engine::Transform* tfActive = nullptr;
    int cnt = 0;
    int hintPhase = 0;
    std::vector<engine::Tween> tweenerScale;
    std::vector<engine::Sequence> tweenerHandi;
    std::string jyukugo;
    std::string yomi1;
    std::string yomi2;
    bool answeringMode = false;

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void StartQuestion() override;
    void BeforeMain() override;
    void UpdateMain(float qRatio) override;
    int ComThinkingAnswering(float elapsedTime) override;
    bool BeforeAnswering() override;
    bool BeforeExitAnswering() override;
    bool AfterExitAnswering() override;
    void QsFinished() override;

    static engine::Vector3 ToPos(int i);
    void AnswerMode(bool enable);
    void ShowHint(int i);
    void MarkAnswer(int idx);
    void DropBtnAll();
    void DropBtn(int idx);
    void OnTxtPressed(int idx);

    // The kanji of the buttons, by button index (the hidden one at collectAns).
    std::vector<std::string> btnKanji;
    engine::GameObject* Btn(int i) const;

  protected:
    friend class QzLogicBase;
    QzTantei() = default;

  private:
    void Readings();
    void WrongKanji();
    void MakeButtons();
    bool IsShaking(int i) const;
};
