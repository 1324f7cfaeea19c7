#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Blur.h"
#include "engine/fx/CircularBlur.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/fx/Fisheye.h"
#include "engine/fx/Graphics.h"
#include "engine/fx/NoiseAndScratches.h"
#include "engine/fx/RadialBlur.h"
#include "engine/fx/RenderTexture.h"
#include "engine/fx/Vortex.h"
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
    blur->blurSpread = 0.3f;  // about 2.4 pixels
    blur->iterations = 1;
    const RenderTexture out = Through(*blur, Halves());
    const Color nearEdgeDark = out.GetPixel(30, 16), nearEdgeLight = out.GetPixel(33, 16);
    EXPECT_GT(nearEdgeDark.r, 0.05f);
    EXPECT_LT(nearEdgeLight.r, 0.95f);
    EXPECT_LT(out.GetPixel(0, 16).r, 0.05f);  // far from the edge: as it was
}

// Columns over which a row goes from a tenth to nine tenths of its way from dark to light.
int EdgeWidth(const RenderTexture& t, int y) {
    int from = -1, to = -1;
    for (int x = 0; x < t.width(); ++x) {
        const float r = t.GetPixel(x, y).r;
        if (from < 0 && r > 0.1f) from = x;
        if (to < 0 && r > 0.9f) to = x;
    }
    return to - from;
}

// The quiz scales the spread with the screen's height: the same blur then looks the same on
// every screen, relative to the picture.
TEST(BlurTest, SpreadInPicturePixelsLooksTheSameOnEveryScreen) {
    Scene scene;
    auto* blur = scene.CreateObject("Cam")->AddComponent<Blur>();
    blur->iterations = 12;
    float width[2];
    for (int i : {0, 1}) {
        const int screenHeight = i == 0 ? 1080 : 720;
        // A strip of the screen, dark to the left, light to the right.
        RenderTexture strip(screenHeight / 2, 24);
        strip.SetPlacement({100, 200, screenHeight * 16 / 9, screenHeight});
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                strip.SetPixel(x, y, x < strip.width() / 2 ? Color::Black() : Color::White());
        blur->blurSpread = 0.77f * screenHeight / 1080;
        width[i] = static_cast<float>(EdgeWidth(Through(*blur, strip), 12)) / screenHeight;
    }
    EXPECT_GT(width[0], 0.02f);
    EXPECT_NEAR(width[1] / width[0], 1, 0.15f);
}

// The renderer's chain: each effect fills a copy of the picture so far, which then takes its
// place.
RenderTexture Chain(const std::vector<ImageEffect*>& effects, const RenderTexture& source) {
    RenderTexture work = source, scratch;
    for (ImageEffect* e : effects) {
        if (!e->enabled()) continue;
        scratch = work;
        e->OnRenderImage(work, scratch);
        std::swap(work, scratch);
    }
    return work;
}

// 160 x 80 on a 320 x 160 screen: dark bars on light, sharp enough for streaks to show.
RenderTexture Bars() {
    RenderTexture t(160, 80);
    t.SetPlacement({80, 40, 320, 160});
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x)
            t.SetPixel(x, y, (x / 12 + y / 16) % 3 == 0 ? Color(0.1f, 0.1f, 0.3f) : Color(1, 0.95f, 0.9f));
    return t;
}

float MeanDifference(const RenderTexture& a, const RenderTexture& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return static_cast<float>(sum / (3.0 * a.width() * a.height()));
}

// Two radial blurs in a row on one camera run as one; the picture is that of the two run
// apart (on two cameras), and a second blur switched off is left out.
TEST(RadialBlurTest, TwoInARowRunAsOneWithTheSameLook) {
    const RenderTexture source = Bars();
    for (float strength : {0.2f, 0.5f, 1.3f}) {  // at full size, on a half- and a quarter-size copy
        Scene scene;
        GameObject* cam = scene.CreateObject("Cam");
        GameObject* one = scene.CreateObject("One");
        GameObject* two = scene.CreateObject("Two");
        std::vector<RadialBlur*> fused, apart;
        for (int i = 0; i < 2; ++i) {
            for (GameObject* o : {cam, i == 0 ? one : two}) {
                auto* r = o->AddComponent<RadialBlur>();
                r->strength = strength;
                r->center = {0.5f + (i == 0 ? 0.3f : -0.3f), 0.6f};
                (o == cam ? fused : apart).push_back(r);
            }
        }
        const RenderTexture together = Chain({fused[0], fused[1]}, source);
        const RenderTexture separate = Chain({apart[0], apart[1]}, source);
        const RenderTexture once = Chain({apart[0]}, source);
        // Against what the blurs change: the second blur left out, or run twice, would be far off.
        const float change = MeanDifference(separate, source);
        EXPECT_GT(change, 0.02f) << strength;
        EXPECT_LT(MeanDifference(together, separate), 0.2f * change) << strength;
        EXPECT_GT(MeanDifference(together, once), 0.2f * change) << strength;
        fused[1]->SetEnabled(false);
        EXPECT_TRUE(Same(Chain({fused[0], fused[1]}, source), once)) << strength;
    }
}

// The search lights against each pixel worked out on its own: lit inside a circle, a soft
// edge of 0.006 screen heights, dark elsewhere.
TEST(SearchLightProgramTest, EveryPixelAsItsDistanceToTheNearestCircleSays) {
    RenderTexture white(150, 90);
    white.SetPlacement({30, 20, 240, 135});
    white.Clear(Color::White());
    EffectMaterial m("", "SearchLight");
    const std::vector<float> radius = {0.2f, 0.05f, 0.011f, 0.003f, 0.6f};
    const std::vector<Vector4> centre = {{0.5f, 0.5f}, {1.2f, 0.3f}, {0.77f, 0.61f}, {0.4f, 0.8f}, {1.6f, 0.9f}};
    m.SetFloatArray("_Radius", radius);
    m.SetVectorArray("_Center", centre);
    RenderTexture out;
    Graphics::Blit(white, out, &m);
    int wrong = 0;
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x) {
            const float px = (x + 30 + 0.5f) / 135, py = (135 - 1 - (y + 20) + 0.5f) / 135;
            float light = 0;
            for (size_t i = 0; i < radius.size(); ++i) {
                const float d = std::hypot(px - centre[i].x, py - centre[i].y);
                light = std::max(light, Clamp01((radius[i] - d) / 0.006f + 0.5f));
            }
            const std::uint32_t want = light >= 1 ? 0xFFFFFFFFu : 0xFF000000u | 0x010101u * ((255 * static_cast<unsigned>(light * 256)) >> 8);
            wrong += std::abs(static_cast<int>(out.Row(y)[x] & 0xFF) - static_cast<int>(want & 0xFF)) > 1;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
