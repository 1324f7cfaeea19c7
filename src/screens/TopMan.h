#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class GameStatus;

// The title screen on "TopRoot": once the start-up splash is over, the title image grows in,
// the version, the play count and the rights notice show, and 4 s later (or at once on a tap
// of "bg") the menu follows. No step machine: it waits a fixed time from its first update.
class TopMan : public engine::Component {
  public:
    static constexpr float WAIT = 4;  // seconds from the title animation to the menu

    // The copyright holder for the rights notice (the text table leaves it to a setting).
    std::string copyrightHolder;

    // "bg" leaves for the menu at once; other names do nothing.
    void OnBtnPressed(const std::string& btnName);

    // The edition's year in the rights notice.
    static int CopyrightYear();
    // The edition's rights notice: the year and holder, and in the kanji editions the credit of
    // the kanji dictionary data they are made from (the text's second line); the arithmetic
    // edition uses no such data.
    std::string CopyrightText() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Init();
    void FirstUpdate();
    void Exit();
    engine::Routine ShowSplash();

    float stepStartedTime = 0;
    float timesX = 0;  // the play count's place, where it slides in to
    GameStatus* gs = nullptr;
    bool firstUpdate = false;
    engine::Ref<engine::Image> imgTitle;
    engine::Ref<engine::Label> txtVersion;
    engine::Ref<engine::Label> txtTimes;
    engine::Ref<engine::Label> txtCopyright;
};
