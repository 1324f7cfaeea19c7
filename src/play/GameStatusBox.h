#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class Transform;
}  // namespace engine
class GameStatus;

// The score header on "Header": both players' names and totals ("Score"), and the current quiz's
// score value as three rolling digits under a caption ("GetScore"). It shows what GameStatus
// holds and changes nothing there.
//
// A count-up: MemorizePlayerScore before the points are added, then RefreshPlayerScore with a
// ratio rising from 0 to 1 over successive frames; the call with 1 makes the new totals the
// remembered ones. Every operation may come before the header was first shown: it finds its
// parts on first need.
class GameStatusBox : public engine::Component {
  public:
    static constexpr float ROLL_DISTANCE = 90;  // units a digit rolls down
    static constexpr float ROLL_TIME = 0.5f;    // seconds
    static constexpr float POP_TIME = 0.9f;     // seconds a total takes to settle after a pop

    GameStatusBox();

    GameStatus* gs = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::GameObject* goScore = nullptr;
    engine::GameObject* goGetScore = nullptr;
    std::array<engine::Transform*, 2> tfAnsBtnPlacer{};
    std::array<engine::Label*, 2> txtScore{};
    engine::Label* txtPlayer1 = nullptr;
    engine::Label* txtPlayer2 = nullptr;
    // [0] the shown digits, [1] the outgoing ones; [.][0] ones, [.][1] tens, [.][2] hundreds.
    std::array<std::array<engine::Label*, 3>, 2> txtGetScore{};
    engine::Label* txtGetScoreTitle = nullptr;
    std::array<int, 2> score{};  // the totals the next count-up starts from

    // The width and height of the header's rectangle.
    engine::Vector2 RectSize();
    // World position of the anchor of player p's answer button (answers fly there).
    engine::Vector3 ScorePos(int p);

    // Hides both parts; names, totals and digits keep their texts.
    void Hide();
    // The quiz-score part rises from below (after `delay` s), then ShowScore(anim, 0).
    void ShowAll(bool anim, float delay);
    // The players' part drops in from 100 units above over 1 s after `delay` s (or is placed).
    void ShowScore(bool anim, float delay);
    void RefreshName();
    // RefreshPlayerScore(1), then RefreshQzScore(scoreRatio).
    void Refresh(float scoreRatio);
    // The quiz's score value (or, in a non-stop quiz without decay, the questions left) times
    // scoreRatio; a negative ratio shows the value itself.
    void RefreshQzScore(float scoreRatio);
    // Each total shown between the remembered one and the current one (ratio 0..1); a changed
    // text pops, the more the larger the gain.
    void RefreshPlayerScore(float ratio);
    void MemorizePlayerScore();

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool Bind();
    void Remember();
    void RollDigit(int position, const std::string& text);

    bool bound = false;
};
