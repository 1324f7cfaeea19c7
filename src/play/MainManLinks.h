#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "frame/ScreenMode.h"
#include "play/FaceAct.h"
#include "play/FaceDeco.h"

namespace engine {
class GameObject;
}

// What the quiz screen asks of the rest of the game: the director, the score header, the face
// panels, the background, sound, cameras and the registry's text services. The default set
// goes to the game's own components through the registry; tests put a recording set in its
// place. Every call is safe when the part it reaches is missing from the scene.
class MainManLinks {
  public:
    virtual ~MainManLinks() = default;

    // The set the game uses.
    static std::unique_ptr<MainManLinks> CreateDefault();

    // Director
    virtual void SetScrMode(ScreenMode mode) = 0;
    virtual bool Debug() const = 0;
    virtual int Loop() const = 0;
    virtual void SetLoop(int loop) = 0;
    // Developer keys and captures only work inside an editor.
    virtual bool IsEditor() const { return false; }
    virtual void CaptureScreen(const std::string& /*fileName*/) {}

    // Score header
    virtual void HeaderShow() {}
    virtual void HeaderRefreshName() {}
    virtual void HeaderRefresh(float /*scoreRatio*/) {}
    virtual void HeaderRefreshQzScore(float /*scoreRatio*/) {}
    virtual void HeaderRefreshPlayerScore(float /*ratio*/) {}
    virtual void HeaderShowAll(bool /*anim*/, float /*delay*/) {}
    virtual void HeaderMemorizePlayerScore() {}
    virtual engine::Vector3 HeaderScorePos(int /*playerId*/) const { return {}; }

    // Face panels
    virtual void FaceSetParent(engine::GameObject* /*parent*/) {}
    virtual void FaceReset() {}
    virtual void FaceSetPosition(bool /*corner*/, float /*alpha*/, float /*posX*/) {}
    virtual void FaceShow(bool /*anim*/) {}
    virtual void FaceHide() {}
    virtual void FaceDoAction(int /*side*/, FaceAct /*action*/, float /*duration*/) {}
    virtual void FaceDoDeco(int /*side*/, FaceDeco /*deco*/, float /*duration*/) {}

    // Background, cameras, device
    virtual void BackStartMainAnim() {}
    virtual void SetNoiseEffect(bool /*on*/) {}
    virtual void DisableFrontCamera() {}
    virtual void SetSleepNever() {}

    // Sound
    virtual void PlayBgm(const std::string& /*key*/, bool /*loop*/) {}
    virtual void StopBgm() {}
    virtual void FadeBgm(float /*volume*/, float /*duration*/) {}
    virtual void PlaySe(const std::string& /*key*/, float /*volume*/) {}

    // Registry
    virtual engine::GameObject* FindUnderRoot(const std::string& name) const = 0;
    virtual engine::GameObject* DebugRoot() const = 0;
    virtual std::string GetPraiseWord(bool super, int num) const = 0;
    virtual int PraiseWordCnt() const { return 54; }
    virtual std::string ReplaceIntro(const std::string& s) const = 0;
    virtual float RubySize() const { return 1; }
    virtual engine::Color HighlightColor() const { return engine::Color::White(); }
};
