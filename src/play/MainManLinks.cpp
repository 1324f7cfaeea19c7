#include "play/MainManLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"

namespace {

// Reaches the scene and the sound player only: the registry and the director are not part of
// the game yet, so screen switches are logged and the header and faces stay still.
class SceneLinks : public MainManLinks {
  public:
    void SetScrMode(ScreenMode mode) override {
        engine::Log::Info("MainMan: screen " + std::to_string(static_cast<int>(mode)) + " asked for");
    }
    bool Debug() const override { return false; }
    int Loop() const override { return loop; }
    void SetLoop(int l) override { loop = l; }
    engine::GameObject* FindUnderRoot(const std::string& name) const override {
        engine::Scene* scene = engine::Scene::Current();
        engine::GameObject* root = scene ? scene->Find("Root") : nullptr;
        return root ? root->Find(name) : nullptr;
    }
    engine::GameObject* DebugRoot() const override { return FindUnderRoot("DebugRoot"); }
    std::string GetPraiseWord(bool, int num) const override {
        return TextManager::Get("g" + std::to_string((num < 0 ? 0 : num) + 1));
    }
    std::string ReplaceIntro(const std::string& s) const override { return s; }
    void PlayBgm(const std::string& key, bool loop) override { SoundMan::PlayBgm(key, loop); }
    void StopBgm() override { SoundMan::StopBgm(); }
    void FadeBgm(float volume, float duration) override { SoundMan::FadeBgm(volume, duration); }
    void PlaySe(const std::string& key, float volume) override { SoundMan::PlaySe(key, -1, volume); }

  private:
    int loop = 0;
};

}  // namespace

std::unique_ptr<MainManLinks> MainManLinks::CreateDefault() {
    return std::make_unique<SceneLinks>();
}
