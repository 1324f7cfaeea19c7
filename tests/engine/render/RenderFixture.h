#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/fx/RenderTexture.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// A scene with one canvas over a small screen (scale 1, canvas units are pixels) and a
// renderer. Picture rows run top-down: canvas point (x, y) from the centre is pixel
// (w / 2 + x, h / 2 - y).
class RenderTest : public testing::Test {
  protected:
    static constexpr int W = 640, H = 360;

    void SetUp() override {
        engine::Platform::SetScreenSize(W, H);
        scene.MakeCurrent();
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Platform::SetScreenSize(1920, 1080); }

    engine::GameObject* Box(const char* name, float x, float y, float w, float h,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene.CreateObject(name, parent ? parent : canvasObject);
        engine::RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return o;
    }
    engine::Image* Colored(const char* name, float x, float y, float w, float h, engine::Color c,
                           engine::GameObject* parent = nullptr) {
        auto* image = Box(name, x, y, w, h, parent)->AddComponent<engine::Image>();
        image->SetColor(c);
        return image;
    }
    const engine::RenderTexture& Draw() {
        renderer.Render(scene);
        return renderer.frame();
    }
    // The pixel at canvas point (x, y) from the centre.
    engine::Color At(float x, float y) {
        return renderer.frame().GetPixel(static_cast<int>(W / 2 + x), static_cast<int>(H / 2 - y));
    }
    // Writes the picture for a look; KQ_SHOTS_DIR keeps it.
    void Keep(const char* name) {
        const char* dir = std::getenv("KQ_SHOTS_DIR");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_EQ(renderer.SavePng(std::filesystem::path(dir) / name), "");
    }

    engine::Scene scene;
    engine::GameObject* canvasObject = nullptr;
    engine::SceneRenderer renderer;
};

// Channels within 2/255 of each other.
inline void ExpectColor(engine::Color got, engine::Color want, float tolerance = 2.5f / 255) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}
