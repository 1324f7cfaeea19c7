// The game's scene for benchmarks that draw its screens: loaded and run for one frame as the
// window first shows it, with a silent log, the player's record in memory and a fixed seed.
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "frame/ArrayExtensions.h"

namespace bench {

constexpr int WINDOW_W = 1280, WINDOW_H = 720;  // the window's size when it opens

// Draws through `renderer` from here on; the caller undoes what this sets when it is done.
inline void OpenMainScene(engine::Scene& scene, engine::SceneRenderer& renderer) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Prefs::Close();
    engine::Platform::SetScreenSize(WINDOW_W, WINDOW_H);
    engine::Time::Reset();
    engine::Time::SetFrameStep(1.0f / 60);
    // The same play every run, so runs compare: the game's draws and the shuffles.
    engine::Random::PinSeed(5u);
    ArrayExtensions::Seed(5);
    engine::Renderer::SetCurrent(&renderer);
    scene.MakeCurrent();
    engine::SceneFile::LoadScene(scene, "Main");
    scene.RunFrame();
}

}  // namespace bench
