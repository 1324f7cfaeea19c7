#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/RenderTexture.h"
#include "frame/Mosaic.h"
#include "frame/Sand.h"
#include "frame/SearchLight.h"

using namespace engine;

namespace {

// 64 x 32, white with a black left half.
RenderTexture Picture() {
    RenderTexture t(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, x < 32 ? Color::Black() : Color::White());
    return t;
}

RenderTexture Through(ImageEffect& e, const RenderTexture& source) {
    RenderTexture out = source;
    e.OnRenderImage(source, out);
    return out;
}

bool Same(const RenderTexture& a, const RenderTexture& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.Row(y)[x] != b.Row(y)[x]) return false;
    return true;
}

// The material is made from the scene's program name when the component is created.
template <class T>
T* Made(Scene& scene, const char* shader) {
    GameObject* o = scene.CreateObject("camFront");
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    t->shader = shader;
    o->SetActive(true);
    return t;
}

TEST(FullScreenEffects, EachWritesItsParameterAtTheNextFrame) {
    Scene scene;
    const RenderTexture source = Picture();
    auto* mosaic = Made<Mosaic>(scene, "Mosaic");
    EXPECT_TRUE(Same(Through(*mosaic, source), source));  // size 1
    mosaic->size = 48;
    EXPECT_FALSE(Same(Through(*mosaic, source), source));
    auto* sand = Made<Sand>(scene, "Sand");
    EXPECT_TRUE(Same(Through(*sand, source), source));  // threshold 0
    sand->threshold = 1;
    EXPECT_FALSE(Same(Through(*sand, source), source));
}

TEST(FullScreenEffects, SearchLightWithEmptyArraysKeepsTheLastCircles) {
    Scene scene;
    const RenderTexture source = Picture();
    auto* lights = Made<SearchLight>(scene, "SearchLight");
    ASSERT_EQ(lights->center.size(), 7u);
    ASSERT_EQ(lights->radius.size(), 7u);
    // All seven of radius 0: dark everywhere.
    EXPECT_EQ(Through(*lights, source).GetPixel(48, 16), Color::Black());
    lights->center[0] = Vector4(1.5f, 0.5f);  // pixel (48, 16) in screen heights
    lights->radius[0] = 0.25f;
    const RenderTexture lit = Through(*lights, source);
    EXPECT_EQ(lit.GetPixel(48, 16), Color::White());
    lights->center.clear();
    lights->radius.clear();
    EXPECT_TRUE(Same(Through(*lights, source), lit));
}

}  // namespace
