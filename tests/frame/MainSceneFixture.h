#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "support/TestLog.h"

// The game's scene, loaded as the executable loads it, with a fresh registry and sound player
// and a settings store that lives in memory.
class MainSceneFixture : public testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFrameStep(1.0f / 60);
        engine::Prefs::Close();
        SetScreen(1920, 1080);
        Gb::Reset();
        SoundMan::Reset();
    }
    void TearDown() override {
        scene.reset();
        Gb::Reset();
        SoundMan::Reset();
        engine::Prefs::Close();
        engine::Time::Reset();
        SetScreen(1920, 1080);
    }
    static void SetScreen(int w, int h) { engine::Platform::SetScreenSize(w, h); }
    // A new scene from the game's scene file (the creation steps run), replacing the last one.
    void Load() {
        scene.reset();
        Gb::Reset();
        SoundMan::Reset();
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        ASSERT_FALSE(engine::SceneFile::LoadScene(*scene, "Main").empty());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->RunFrame();
    }
    engine::GameObject* Go(std::string_view name) const { return scene->Find(name); }

    std::unique_ptr<engine::Scene> scene;
};
