#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Blur.h"
#include "engine/fx/CircularBlur.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/fx/Fisheye.h"
#include "engine/fx/Graphics.h"
#include "engine/fx/NoiseAndScratches.h"
#include "engine/fx/RadialBlur.h"
#include "engine/fx/Vortex.h"
#include "engine/render/RenderTexture.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// 64 x 32: left half black, right half white, with a one-pixel red dot at (10, 8).
RenderTexture Halves() {
    RenderTexture t(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, x < 32 ? Color::Black() : Color::White());
    t.SetPixel(10, 8, Color(1, 0, 0));
    return t;
}

bool Same(const RenderTexture& a, const RenderTexture& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.Row(y)[x] != b.Row(y)[x]) return false;
    return true;
}

RenderTexture Through(ImageEffect& effect, const RenderTexture& source) {
    RenderTexture out = source;  // the renderer hands a copy of the source
    effect.OnRenderImage(source, out);
    return out;
}

TEST(MosaicProgramTest, CellsTakeTheirMeanColourAndSizeOneChangesNothing) {
    const RenderTexture source = Halves();
    RenderTexture out;
    EffectMaterial m("", "Mosaic");
    m.SetFloat("_Size", 1);
    Graphics::Blit(source, out, &m);
    EXPECT_TRUE(Same(out, source));
    m.SetFloat("_Size", 16);
    Graphics::Blit(source, out, &m);
    // Cell (0, 0) spans x, y 0..15: one red pixel of 256 leaves it black.
    EXPECT_EQ(out.GetPixel(10, 8), Color::Black());
    // Cell x 16..31 is black, cell x 32..47 white: the edge between them stays sharp.
    EXPECT_EQ(out.GetPixel(31, 20), Color::Black());
    EXPECT_EQ(out.GetPixel(32, 20), Color::White());
    // A cell of 48 over 32 black and 16 white columns is a third white, everywhere in it.
    m.SetFloat("_Size", 48);
    Graphics::Blit(source, out, &m);
    EXPECT_EQ(out.Row(0)[0], out.Row(31)[47]);
    EXPECT_EQ(out.Row(0)[0] & 0xFF, 255u * 16 / 48);
}

TEST(SearchLightProgramTest, DarkOutsideEveryCircleInScreenHeights) {
    RenderTexture white(64, 32);
    white.Clear(Color::White());
    RenderTexture out;
    EffectMaterial m("", "SearchLight");
    m.SetFloat("_AspectRatio", 2);
    // One circle at x 0.5, y 0.5 screen heights (pixel 16, 16), radius 0.25 (8 pixels), one of
    // radius 0 elsewhere.
    m.SetFloatArray("_Radius", {0.25f, 0});
    m.SetVectorArray("_Center", {{0.5f, 0.5f}, {1.5f, 0.5f}});
    Graphics::Blit(white, out, &m);
    EXPECT_EQ(out.GetPixel(16, 16), Color::White());
    EXPECT_EQ(out.GetPixel(16, 10), Color::White());  // 5.5 pixels up: inside
    EXPECT_EQ(out.GetPixel(16, 2), Color::Black());   // 13.5 pixels up: outside
    EXPECT_EQ(out.GetPixel(48, 16), Color::Black());  // the circle of radius 0 shows nothing
    // Without any circle every pixel is dark.
    m.SetFloatArray("_Radius", {});
    Graphics::Blit(white, out, &m);
    EXPECT_EQ(out.GetPixel(16, 16), Color::Black());
}

TEST(GraphicsTest, SandThresholdZeroAndUnknownProgramsCopy) {
    const RenderTexture source = Halves();
    RenderTexture out;
    EffectMaterial sand("", "Sand");
    Graphics::Blit(source, out, &sand);
    EXPECT_TRUE(Same(out, source));
    sand.SetFloat("_Threshold", 1);
    Graphics::Blit(source, out, &sand);
    EXPECT_FALSE(Same(out, source));

    Material unknown("", "NoSuchShader");
    TestLog::Expect("No effect program \"NoSuchShader\"");
    Graphics::Blit(source, out, &unknown);
    Graphics::Blit(source, out, &unknown);
    EXPECT_TRUE(Same(out, source));
    EXPECT_EQ(TestLog::Count("NoSuchShader"), 1);
}

// Each platform effect at rest leaves the picture as it is, and at strength changes it.
struct EffectCase {
    const char* name;
    std::function<void(ImageEffect*&, GameObject&, bool strong)> make;
};

class PlatformEffectTest : public testing::TestWithParam<EffectCase> {};

TEST_P(PlatformEffectTest, AtRestUnchangedAtStrengthChanged) {
    Scene scene;
    GameObject* camera = scene.CreateObject("Cam");
    const RenderTexture source = Halves();
    for (bool strong : {false, true}) {
        ImageEffect* effect = nullptr;
        GetParam().make(effect, *camera, strong);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(Same(Through(*effect, source), source), !strong) << GetParam().name << " strong " << strong;
    }
}

template <class T>
T* Add(ImageEffect*& out, GameObject& o) {
    T* t = o.AddComponent<T>();
    out = t;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Effects, PlatformEffectTest,
    testing::Values(
        EffectCase{"blur", [](ImageEffect*& e, GameObject& o,
                              bool s) { Add<Blur>(e, o)->blurSpread = s ? 1.0f : 0.0f; }},
        EffectCase{"vortex", [](ImageEffect*& e, GameObject& o,
                                bool s) { Add<Vortex>(e, o)->angle = s ? 300.0f : 0.0f; }},
        EffectCase{"radial blur", [](ImageEffect*& e, GameObject& o,
                                     bool s) { Add<RadialBlur>(e, o)->strength = s ? 1.7f : 0.0f; }},
        EffectCase{"circular blur", [](ImageEffect*& e, GameObject& o,
                                       bool s) { Add<CircularBlur>(e, o)->angle = s ? 10.0f : 0.0f; }},
        EffectCase{"fisheye",
                   [](ImageEffect*& e, GameObject& o, bool s) {
                       auto* f = Add<Fisheye>(e, o);
                       f->strengthX = f->strengthY = s ? 1.0f : 0.0f;
                   }},
        EffectCase{"noise",
                   [](ImageEffect*& e, GameObject& o, bool s) {
                       auto* n = Add<NoiseAndScratches>(e, o);
                       n->grainIntensity = n->scratchIntensity = s ? 1.0f : 0.0f;
                   }}),
    [](const testing::TestParamInfo<EffectCase>& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(BlurTest, SoftensTheEdgeBothWays) {
    Scene scene;
    auto* blur = scene.CreateObject("Cam")->AddComponent<Blur>();
    blur->blurSpread = 10;  // about 2.4 pixels on this 32-pixel-high picture
    blur->iterations = 1;
    const RenderTexture out = Through(*blur, Halves());
    const Color nearEdgeDark = out.GetPixel(30, 16), nearEdgeLight = out.GetPixel(33, 16);
    EXPECT_GT(nearEdgeDark.r, 0.05f);
    EXPECT_LT(nearEdgeLight.r, 0.95f);
    EXPECT_LT(out.GetPixel(0, 16).r, 0.05f);  // far from the edge: as it was
}

}  // namespace
