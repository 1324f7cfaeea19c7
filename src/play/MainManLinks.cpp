/*
 * Forwards each request to a part of the running game, looked up through Gb at the moment of the
 * call. The class keeps no pointers or other state, so a part that appears or goes away between
 * two calls is picked up or dropped by the next one. Commands to a part that the lookup does not
 * find do nothing, and queries fall back to a neutral value. Sound, platform and text requests go
 * straight to static functions with no check here. Callers get the set from CreateDefault and see
 * only the MainManLinks interface.
 */
#include "play/MainManLinks.h"

#include "engine/fx/Camera.h"
#include "engine/fx/NoiseAndScratches.h"
#include "engine/platform/Platform.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "play/FaceCont.h"
#include "play/GameStatusBox.h"

namespace {

// The game's own parts, reached through the registry.
class GameLinks : public MainManLinks {
  public:
    void SetScrMode(ScreenMode mode) override {
        if (Director* d = Gb::Director()) d->SetScrMode(mode);
    }
    // Reads false when there is no director, so debug behaviour stays off by default.
    bool Debug() const override { return Gb::Director() && Gb::Director()->debug; }
    int Loop() const override { return Gb::Director() ? Gb::Director()->loop : 0; }
    void SetLoop(int loop) override {
        if (Director* d = Gb::Director()) d->loop = loop;
    }

    void BackStartMainAnim() override {
        if (BackAnimMan* b = Gb::BackAnimMan()) b->StartAnim(BackAnim::Main);
    }

    void HeaderShow() override {
        // Activates the header's whole game object, unlike the calls below, which go to the
        // GameStatusBox component.
        if (GameStatusBox* h = Gb::GameStatusBox()) h->gameObject()->SetActive(true);
    }
    void HeaderRefreshName() override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->RefreshName();
    }
    void HeaderRefresh(float scoreRatio) override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->Refresh(scoreRatio);
    }
    void HeaderRefreshQzScore(float scoreRatio) override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->RefreshQzScore(scoreRatio);
    }
    void HeaderRefreshPlayerScore(float ratio) override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->RefreshPlayerScore(ratio);
    }
    void HeaderShowAll(bool anim, float delay) override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->ShowAll(anim, delay);
    }
    void HeaderMemorizePlayerScore() override {
        if (GameStatusBox* h = Gb::GameStatusBox()) h->MemorizePlayerScore();
    }
    // Without a header the result is a default Vector3, which a caller cannot tell apart from a
    // score that really sits at that position.
    engine::Vector3 HeaderScorePos(int playerId) const override {
        GameStatusBox* h = Gb::GameStatusBox();
        return h ? h->ScorePos(playerId) : engine::Vector3();
    }

    void FaceSetParent(engine::GameObject* parent) override {
        if (FaceCont* f = Gb::FaceCont()) f->SetParent(parent);
    }
    void FaceReset() override {
        if (FaceCont* f = Gb::FaceCont()) f->Reset();
    }
    void FaceSetPosition(bool corner, float alpha, float posX) override {
        if (FaceCont* f = Gb::FaceCont()) f->SetPosition(corner, alpha, posX);
    }
    void FaceShow(bool anim) override {
        if (FaceCont* f = Gb::FaceCont()) f->Show(anim);
    }
    void FaceHide() override {
        if (FaceCont* f = Gb::FaceCont()) f->Hide();
    }
    void FaceDoAction(int side, FaceAct action, float duration) override {
        if (FaceCont* f = Gb::FaceCont()) f->DoFaceAction(side, action, duration);
    }
    void FaceDoDeco(int side, FaceDeco deco, float duration) override {
        if (FaceCont* f = Gb::FaceCont()) f->DoFaceDeco(side, deco, duration);
    }

    // Two lookups can fail here, the object and then its component, and either one ends the call
    // quietly. Only the effect component is switched; the camera object itself stays as it was.
    void SetNoiseEffect(bool on) override {
        engine::GameObject* cam = Gb::FindGo("camBack");
        if (auto* noise = cam ? cam->GetComponent<engine::NoiseAndScratches>() : nullptr)
            noise->SetEnabled(on);
    }
    void DisableFrontCamera() override {
        if (engine::Camera* c = Gb::CamFront()) c->SetEnabled(false);
    }
    void SetSleepNever() override { engine::Platform::SetKeepAwake(true); }

    void PlayBgm(const std::string& key, bool loop) override { SoundMan::PlayBgm(key, loop); }
    void StopBgm() override { SoundMan::StopBgm(); }
    void FadeBgm(float volume, float duration) override { SoundMan::FadeBgm(volume, duration); }
    // The middle argument is fixed at -1, so users of this interface can choose only the key and
    // the volume.
    void PlaySe(const std::string& key, float volume) override { SoundMan::PlaySe(key, -1, volume); }

    // A failed lookup is passed on as it comes, so callers check the pointer before use.
    engine::GameObject* FindUnderRoot(const std::string& name) const override { return Gb::FindGo(name); }
    engine::GameObject* DebugRoot() const override { return Gb::DebugRoot(); }
    std::string GetPraiseWord(bool super, int num) const override { return Gb::GetPraiseWord(super, num); }
    int PraiseWordCnt() const override { return Gb::PraiseWordCnt(); }
    std::string ReplaceIntro(const std::string& s) const override { return Gb::ReplaceIntro(s); }
    float RubySize() const override { return Gb::RubySize(); }
    engine::Color HighlightColor() const override { return Gb::HighlightColor(); }
};

}  // namespace

// Ownership passes to the caller. IsEditor and CaptureScreen are not overridden by GameLinks, so
// this set reports false for the first and does nothing for the second.
std::unique_ptr<MainManLinks> MainManLinks::CreateDefault() {
    return std::make_unique<GameLinks>();
}
