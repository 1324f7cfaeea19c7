#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerInput.h"

// A scene with one canvas over a 1920 x 1080 screen (scale 1), so canvas units are pixels and
// a box centred on the canvas at (x, y) sits at screen (960 + x, 540 + y).
class UiTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::PointerInput::Reset();
        engine::Platform::SetScreenSize(1920, 1080);
        scene.MakeCurrent();
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Platform::SetScreenSize(1920, 1080);
        engine::Input::Reset();
        engine::PointerInput::Reset();
    }

    // A child of `parent` (the canvas by default) with a box of the given size centred at
    // (x, y) from the parent's centre.
    engine::GameObject* Box(const char* name, float x, float y, float w, float h,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene.CreateObject(name, parent ? parent : canvasObject);
        engine::RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return o;
    }

    // A tap (or half of one) of a pointer at a screen point, handled at once.
    void Down(engine::Vector2 p, int id = 0) { Send(engine::PointerPhase::Down, p, id); }
    void Up(engine::Vector2 p, int id = 0) { Send(engine::PointerPhase::Up, p, id); }
    void Tap(engine::Vector2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }
    void Send(engine::PointerPhase phase, engine::Vector2 p, int id) {
        engine::Input::Push(engine::InputEvent::Pointer(id, phase, p));
        engine::Input::Dispatch();
    }
    static engine::Vector2 Screen(float x, float y) { return {960 + x, 540 + y}; }

    engine::Scene scene;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
