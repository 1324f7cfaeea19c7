#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Label;
class Material;
}  // namespace engine
class GameStatus;
class QzLogicBase;

// The title card before each quiz (screen QZ_TITLE, on "QzTitleRoot"). Each showing hands the
// play's level and the last-quiz flag to the quiz mode, shows the quiz's number, name and rules
// with short animations and a sound, and after `duration` seconds of game time switches to the
// quiz screen.
//
// Durations: 2.1 s for the collection challenge, 4.2 s for the last quiz (a sudden death
// included), 3.5 s otherwise. A play of one quiz (not a sudden death) shows no number and starts
// its animations without the 0.5 s lead.
class QzTitleMan : public engine::Component {
  public:
    static constexpr float DURATION_GET_CHALLENGE = 2.1f;
    static constexpr float DURATION_LAST = 4.2f;
    static constexpr float DURATION_NORMAL = 3.5f;

    std::shared_ptr<engine::Material> matNormal;  // number label of every quiz but the last (scene)
    std::shared_ptr<engine::Material> matLast;    // number label of the last quiz (scene)
    float stepStartedTime = 0;                    // game time of the last set-up
    GameStatus* gs = nullptr;
    engine::CanvasGroup* cr = nullptr;  // fades the whole card
    engine::Label* txtQzTitle = nullptr;
    engine::Label* txtQzNum = nullptr;
    engine::Label* txtRule = nullptr;
    float duration = 0;  // seconds the card stays

    // Developer builds inside an editor may cut the card short by a tap; a device never does.
    bool inEditor = false;

    // Sets the card up for the current quiz of the play; without one it logs a warning and
    // changes nothing.
    void Init();
    void Exit();
    // The card's background button: "bg" ends the card at once, inside an editor only.
    void OnBtnPressed(const std::string& btnName);

    // The rule text of a quiz: its rule with "{qscnt}" and "{score}" filled, and for the last
    // quiz the double-score line; a sudden death has a rule of its own.
    static std::string RuleText(const QzLogicBase& q, bool last, bool suddenDeath);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
