#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "RenderFixture.h"
#include "engine/fx/Camera.h"
#include "engine/fx/EffectMaterial.h"
#include "engine/fx/Graphics.h"
#include "engine/fx/ImageEffect.h"
#include "engine/io/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// A mosaic through the built-in program, as a scene's effect component would run it.
class MosaicEffect : public ImageEffect {
  public:
    float size = 16;
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        material.SetFloat("_Size", size);
        Graphics::Blit(source, destination, &material);
    }
    EffectMaterial material{"mosaic", "Mosaic"};
};

const Color GREY(0.2f, 0.2f, 0.2f), RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), YELLOW(1, 1, 0);

TEST_F(RenderTest, FixtureSceneDrawsImagesLabelRotatedButtonAndEffect) {
    Colored("Back", 0, 0, W, H, GREY);
    Colored("Red", -250, 100, 80, 80, RED);
    // Later siblings go on top: green covers the right half of red.
    Colored("Green", -210, 100, 40, 80, GREEN);

    // A picture made at run time: left half blue, right half yellow (rows bottom-up).
    auto texture = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(0, y, BLUE);
        texture->SetPixel(1, y, YELLOW);
    }
    auto* picture = Box("Picture", -250, -80, 80, 80)->AddComponent<Image>();
    picture->SetSprite({"", {2, 2}, texture});

    // A button turned by 45 degrees.
    GameObject* button = Box("Button", 0, -80, 100, 100);
    button->AddComponent<Image>()->SetColor(Color::White());
    button->AddComponent<Button>();
    button->transform()->SetLocalEulerAngles({0, 0, 45});

    // A label with a red-to-blue gradient from top to bottom.
    auto* label = Box("Label", 120, 80, 300, 140)->AddComponent<Label>();
    label->SetFontSize(120);
    label->SetAlignment(TextAlignment::Center);
    label->SetText("漢字");
    label->SetEnableVertexGradient(true);
    label->SetColorGradient({RED, RED, BLUE, BLUE});

    // The effect camera films its own canvas on a see-through layer: only that part turns to
    // cells.
    GameObject* effectCanvas = scene.CreateObject("EffectCanvas");
    effectCanvas->AddComponent<Canvas>();
    auto* stripes = Box("Stripes", 200, -100, 160, 100, effectCanvas)->AddComponent<Image>();
    auto stripeTexture = std::make_shared<Texture>(16, 1);
    for (int x = 0; x < 16; ++x)
        stripeTexture->SetPixel(x, 0, x % 2 ? Color::White() : Color::Black());
    stripes->SetSprite({"", {16, 1}, stripeTexture});
    GameObject* cameraObject = scene.CreateObject("CamFront");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->depth = 1;
    camera->films = {"EffectCanvas"};
    camera->clear = true;
    camera->backgroundColor = Color::Clear();
    cameraObject->AddComponent<MosaicEffect>();

    const RenderTexture& frame = Draw();
    Keep("fixture.png");
    ASSERT_EQ(frame.width(), W);
    ASSERT_EQ(frame.height(), H);

    ExpectColor(At(0, 160), GREY);
    ExpectColor(At(-270, 100), RED);
    ExpectColor(At(-200, 100), GREEN);
    ExpectColor(At(-286, -80), BLUE);
    ExpectColor(At(-214, -80), YELLOW);

    // Inside the turned square only: along the axis beyond the half side; and the reverse.
    ExpectColor(At(62, -80), Color::White());
    ExpectColor(At(0, -80 + 62), Color::White());
    ExpectColor(At(44, -80 + 44), GREY);

    // Glyph pixels: redder near the top of the text, bluer near its bottom.
    const TextInfo& info = label->textInfo();
    ASSERT_GE(info.characterCount(), 2);
    const TextCharacter& first = info.characters[0];
    ASSERT_TRUE(first.isVisible);
    float topRed = 0, topBlue = 0, bottomRed = 0, bottomBlue = 0;
    const Vector3 origin = label->transform()->TransformPoint({0, 0, 0});
    for (int pass = 0; pass < 2; ++pass) {
        const float y = pass == 0 ? first.topRight.y - (first.topRight.y - first.bottomLeft.y) * 0.2f
                                  : first.bottomLeft.y + (first.topRight.y - first.bottomLeft.y) * 0.2f;
        for (float x = first.bottomLeft.x; x < first.topRight.x; x += 1) {
            const Color c =
                frame.GetPixel(static_cast<int>(origin.x + x), static_cast<int>(H - (origin.y + y)));
            if (c == RenderTexture::Unpack(RenderTexture::Pack(GREY))) continue;
            (pass == 0 ? topRed : bottomRed) += c.r;
            (pass == 0 ? topBlue : bottomBlue) += c.b;
        }
    }
    EXPECT_GT(topRed, 0);
    EXPECT_GT(topRed, topBlue * 2);
    EXPECT_GT(bottomBlue, bottomRed * 2);

    // Cells of 16 pixels, starting at the picture's top-left corner: every pixel of a cell
    // has the colour at the cell's centre, so the one-pixel stripes are gone.
    const int cellX = (W / 2 + 200) / 16 * 16, cellY = (H / 2 + 100) / 16 * 16;
    const Color centre = frame.GetPixel(cellX + 8, cellY + 8);
    for (int dx = 0; dx < 16; dx += 3)
        ExpectColor(frame.GetPixel(cellX + dx, cellY + 1), centre);
    // Outside the filmed stripes the layer is see-through: the grey stays.
    ExpectColor(At(200, 20), GREY);
}

TEST_F(RenderTest, OutlinesSurroundTheGlyphsEvenly) {
    Colored("Back", 0, 0, W, H, GREY);
    auto* label = Box("Bar", 0, 0, 400, 200)->AddComponent<Label>();
    label->SetFontSize(100);
    label->SetAlignment(TextAlignment::Center);
    label->SetText("一");
    label->SetOutlineWidth(0.5f);  // about 12 pixels at this size
    label->SetOutlineColor(Color::Black());
    Draw();
    const TextCharacter& bar = label->textInfo().characters.at(0);
    const float midX = (bar.bottomLeft.x + bar.topRight.x) / 2,
                midY = (bar.bottomLeft.y + bar.topRight.y) / 2;
    ExpectColor(At(midX, midY), Color::White());
    // Above and below the bar's ink box (the ink rises at the bar's right end, so above its
    // middle the face ends lower than the box).
    for (const float dy : {4.0f, -6.0f})
        ExpectColor(At(midX, (dy > 0 ? bar.topRight.y : bar.bottomLeft.y) + dy), Color::Black(), 0.05f);
    ExpectColor(At(bar.topRight.x + 6, midY), Color::Black(), 0.05f);
    ExpectColor(At(bar.bottomLeft.x - 6, midY), Color::Black(), 0.05f);
    ExpectColor(At(midX, bar.topRight.y + 20), GREY);
}

TEST_F(RenderTest, PlainTextStandsUpright) {
    Colored("Back", 0, 0, W, H, GREY);
    auto* text = Box("Plain", 0, 0, 400, 300)->AddComponent<Text>();
    text->SetFontSize(200);
    text->SetAlignment(TextAlignment::Center);
    text->SetColor(Color::White());
    text->SetText("T");
    Draw();
    const TextCharacter& t = text->textInfo().characters.at(0);
    const float w = t.topRight.x - t.bottomLeft.x, h = t.topRight.y - t.bottomLeft.y;
    const float side = t.bottomLeft.x + w * 0.12f;
    // The bar is at the top of the ink box; below it, beside the stem, the grey shows.
    ExpectColor(At(side, t.topRight.y - h * 0.05f), Color::White(), 0.1f);
    ExpectColor(At(side, t.bottomLeft.y + h * 0.2f), GREY, 0.1f);
}

TEST_F(RenderTest, AMaterialsFaceTextureLaysOverEachCharacter) {
    Colored("Back", 0, 0, W, H, GREY);
    auto* label = Box("Block", 0, 0, 300, 200)->AddComponent<Label>();
    label->SetFontSize(120);
    label->SetAlignment(TextAlignment::Center);
    label->SetText("■");
    // Upper half seen, lower half not (texture rows run bottom-up).
    auto band = std::make_shared<Texture>(1, 2);
    band->SetPixel(0, 0, Color(1, 1, 1, 0));
    band->SetPixel(0, 1, Color(1, 1, 1, 1));
    auto material = std::make_shared<Material>("scan");
    material->SetTexture("_FaceTex", band);
    label->SetFontSharedMaterial(material);
    Draw();
    const TextCharacter& c = label->textInfo().characters.at(0);
    const float x = (c.bottomLeft.x + c.topRight.x) / 2, h = c.topRight.y - c.bottomLeft.y;
    ExpectColor(At(x, c.topRight.y - h * 0.25f), Color::White());
    ExpectColor(At(x, c.bottomLeft.y + h * 0.25f), GREY);
    // Half a turn of offset swaps the halves.
    material->SetTextureOffset("_FaceTex", {0, 0.5f});
    Draw();
    ExpectColor(At(x, c.topRight.y - h * 0.25f), GREY);
    ExpectColor(At(x, c.bottomLeft.y + h * 0.25f), Color::White());
}

TEST_F(RenderTest, CanvasGroupAlphaAndTintMultiply) {
    Colored("Back", 0, 0, W, H, Color::Black());
    GameObject* group = Box("Group", 0, 0, 200, 200);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = Colored("White", 0, 0, 100, 100, Color::White(), group);
    image->SetTint(Color(1, 0, 0, 1));
    Draw();
    ExpectColor(At(0, 0), Color(0.5f, 0, 0));
}

TEST_F(RenderTest, FilledImagesShowTheirPart) {
    Colored("Back", 0, 0, W, H, Color::Black());
    auto* bar = Colored("Bar", -150, 0, 200, 40, Color::White());
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);  // from the left: x in [-250, -200)
    auto* dial = Colored("Dial", 150, 0, 100, 100, Color::White());
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter
    Draw();
    ExpectColor(At(-240, 0), Color::White());
    ExpectColor(At(-190, 0), Color::Black());
    ExpectColor(At(150 - 20, -10), Color::White());
    ExpectColor(At(150 + 20, -10), Color::Black());
    ExpectColor(At(150 - 20, 10), Color::Black());
}

TEST_F(RenderTest, SlicedImagesKeepTheirCornersAndStretchTheRest) {
    // 30 x 30: a red frame of 10 around a blue middle, green edge centres.
    auto texture = std::make_shared<Texture>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            texture->SetPixel(x, y, edgeX && edgeY ? RED : edgeX || edgeY ? GREEN : BLUE);
        }
    Colored("Back", 0, 0, W, H, Color::Black());
    for (const auto& [name, x, type] :
         {std::tuple{"Sliced", -160.0f, Image::Type::Sliced}, {"Stretched", 160.0f, Image::Type::Simple}}) {
        Image* image = Colored(name, x, 0, 300, 100, Color::White());
        image->SetSprite({"", {30, 30}, texture});
        image->type = type;
        image->border = {10, 10, 10, 10};
    }
    Draw();
    // The sliced one: 10-pixel corners, edges between them, the middle filling the rest.
    ExpectColor(At(-160 - 145, 45), RED);
    ExpectColor(At(-160 - 120, 45), GREEN);
    ExpectColor(At(-160 - 145, 20), GREEN);
    ExpectColor(At(-160 - 120, 20), BLUE);
    ExpectColor(At(-160 + 145, -45), RED);
    // Stretched, the corner covers a third of each side.
    ExpectColor(At(160 - 120, 45), RED);
    ExpectColor(At(160 - 145, 20), RED);
}

TEST(ImageSlices, BordersShrinkEvenlyInASmallBoxAndNoSizeGivesOneCell) {
    Scene scene;
    GameObject* o = scene.CreateObject("Box");
    o->EnsureRectTransform()->SetSizeDelta({40, 200});
    Image* image = o->AddComponent<Image>();
    image->SetSprite({"p", {100, 100}, nullptr});
    image->border = {30, 10, 30, 10};  // 60 across a 40-wide box: two thirds of the border
    const auto cells = image->Slices();
    ASSERT_EQ(cells.size(), 6u);  // the middle column is empty
    EXPECT_FLOAT_EQ(cells[0].rect.width, 20);
    EXPECT_NEAR(cells[0].rect.height, 10 * 40.0f / 60, 1e-4);
    EXPECT_FLOAT_EQ(cells[0].u1, 0.3f);
    EXPECT_FLOAT_EQ(cells[1].u0, 0.7f);
    image->SetSprite({"p", {0, 0}, nullptr});
    ASSERT_EQ(image->Slices().size(), 1u);
    EXPECT_FLOAT_EQ(image->Slices()[0].rect.height, 200);
}

TEST_F(RenderTest, DisabledCameraHidesWhatItFilmsAndRunsNoEffect) {
    Colored("Back", 0, 0, W, H, GREY);
    GameObject* world = scene.CreateObject("World");
    world->AddComponent<Canvas>();
    Colored("Red", 0, 0, 100, 100, RED, world);
    auto* camera = scene.CreateObject("Cam")->AddComponent<Camera>();
    camera->films = {"World"};
    camera->gameObject()->AddComponent<MosaicEffect>()->size = 64;
    camera->SetEnabled(false);
    Draw();
    ExpectColor(At(0, 0), GREY);
    camera->SetEnabled(true);
    Draw();
    // The effect runs over everything below it: the mosaic cell across the red box's lower
    // edge takes the mean of red and grey, below the edge too.
    const Color mixed = At(0, -5);
    EXPECT_GT(mixed.r, GREY.r + 0.1f);
    EXPECT_LT(mixed.g, GREY.g - 0.1f);
    EXPECT_EQ(At(0, -5), At(0, 5));
    // What a camera films is drawn only while it is shown in the tree.
    GameObject* holder = scene.CreateObject("Holder");
    world->transform()->SetParent(holder->transform());
    holder->SetActive(false);
    Draw();
    ExpectColor(At(0, 0), GREY);
}

TEST_F(RenderTest, WorldPicturesAreSeenThroughAPerspectiveCamera) {
    Colored("Back", 0, 0, W, H, GREY);
    // At 180 / tan(30 degrees) from the camera a world unit is a pixel of this 360-pixel-high
    // screen; twice as far, half a pixel.
    const float d = 180 / std::tan(30 * DEG2RAD);
    GameObject* world = scene.CreateObject("World");
    GameObject* near = scene.CreateObject("Near", world);
    near->AddComponent<Image>()->SetColor(RED);
    near->EnsureRectTransform()->SetSizeDelta({100, 100});
    near->transform()->SetLocalPosition({-200, 0, 0});
    GameObject* far = scene.CreateObject("Far", world);
    far->AddComponent<Image>()->SetColor(GREEN);
    far->EnsureRectTransform()->SetSizeDelta({100, 100});
    far->transform()->SetLocalPosition({200, 0, d});
    GameObject* cameraObject = scene.CreateObject("CamBack");
    cameraObject->transform()->SetLocalPosition({0, 0, -d});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->depth = -1;
    camera->films = {"World"};
    camera->orthographic = false;
    camera->fieldOfView = 60;
    // Behind the canvas's backdrop: seen only where the backdrop is not.
    scene.Find("Back")->SetActive(false);
    Draw();
    ExpectColor(At(-200 + 45, 0), RED);
    ExpectColor(At(-200 + 55, 0), Color::Black());
    ExpectColor(At(100 + 20, 0), GREEN);  // centre 200 / 2 from the middle, 50 wide
    ExpectColor(At(100 + 30, 0), Color::Black());

    // Turned about its vertical axis, its right edge comes nearer the camera and its left edge
    // goes away: a trapezoid, not a parallelogram.
    far->SetActive(false);
    near->transform()->SetLocalPosition({0, 0, 0});
    near->transform()->SetLocalEulerAngles({0, 60, 0});
    Draw();
    auto heightAt = [&](float x) {
        int n = 0;
        for (int y = -80; y <= 80; ++y)
            n += At(x, static_cast<float>(y)).r > 0.5f;
        return n;
    };
    EXPECT_GT(heightAt(20), heightAt(-20) + 6);
    EXPECT_GT(heightAt(-20), 60);
    Keep("perspective.png");
}

TEST_F(RenderTest, PicturesMadeAtRunTimeRedrawWhenTheyChangeOrAreReplaced) {
    auto* image = Box("Pic", 0, 0, 100, 100)->AddComponent<Image>();
    auto solid = [](Color c) {
        auto t = std::make_shared<Texture>(1, 1);
        t->SetPixel(0, 0, c);
        return t;
    };
    auto first = solid(RED);
    image->SetSprite({"", {1, 1}, first});
    Draw();
    ExpectColor(At(0, 0), RED);
    first->SetPixel(0, 0, GREEN);
    Draw();
    ExpectColor(At(0, 0), GREEN);
    // A new texture, perhaps at the old one's address once that is freed.
    image->SetSprite({"", {1, 1}, nullptr});
    first.reset();
    image->SetSprite({"", {1, 1}, solid(BLUE)});
    Draw();
    ExpectColor(At(0, 0), BLUE);
}

// Characters wholly off the screen need no glyph pictures (text flying in from outside makes
// them as it comes into view); a label half in view draws as a renderer that made them all.
TEST_F(RenderTest, CharactersOffTheScreenMakeNoGlyphs) {
    auto* label = Box("Far", 2000, 0, 400, 100)->AddComponent<Label>();
    label->SetFontSize(60);
    label->SetOutlineWidth(0.3f);
    label->SetText("遠い");
    Draw();
    EXPECT_EQ(renderer.glyphs().size(), 0u);
    label->rectTransform()->SetAnchoredPosition({W / 2.0f, 0});  // its left half in view
    scene.RunFrame();
    const RenderTexture& drawn = Draw();
    EXPECT_GT(renderer.glyphs().size(), 0u);
    SceneRenderer all;
    all.glyphs().SetFrameBudget(std::numeric_limits<long>::max());
    all.Render(scene);
    EXPECT_TRUE(std::equal(drawn.Pixels(), drawn.Pixels() + size_t(W) * H, all.frame().Pixels()));
}

// A frame whose quads are the last frame's changes nothing; one that moves a picture redraws
// only the tiles it left and entered, and comes out as a renderer drawing the whole frame.
TEST_F(RenderTest, OnlyTheTilesThatChangedAreDrawnAgain) {
    Colored("Back", 0, 0, W, H, GREY);
    auto* label = Box("Words", -100, 100, 300, 80)->AddComponent<Label>();
    label->SetFontSize(50);
    label->SetOutlineWidth(0.2f);
    label->SetText("漢字");
    Image* moving = Colored("Moving", 0, 0, 40, 40, RED);
    Colored("Above", 10, 10, 40, 40, Color(0, 0, 1, 0.5f));
    auto changedPixels = [&] {
        int pixels = 0;
        for (const SceneRenderer::PixelRect& r : renderer.changedRects())
            pixels += r.width * r.height;
        return pixels;
    };
    Draw();
    EXPECT_EQ(changedPixels(), W * H);  // the first frame: whole
    const long drawn = renderer.framesDrawn();
    Draw();
    EXPECT_TRUE(renderer.changedRects().empty());
    EXPECT_EQ(renderer.framesDrawn(), drawn);
    moving->rectTransform()->SetAnchoredPosition({150, -100});
    scene.RunFrame();
    const RenderTexture& frame = Draw();
    EXPECT_GT(changedPixels(), 0);
    // A 40-pixel box (and the pixel the rasterizer may touch around it) lies on at most 3 x 3
    // tiles where it was and 3 x 3 where it is.
    EXPECT_LE(changedPixels(), 2 * 9 * SceneRenderer::TILE * SceneRenderer::TILE);
    SceneRenderer whole;
    whole.Render(scene);
    EXPECT_TRUE(std::equal(frame.Pixels(), frame.Pixels() + size_t(W) * H, whole.frame().Pixels()));
}

TEST(GlyphCacheTest, SizesAboveTwentyFourComeInSmallSteps) {
    EXPECT_EQ(GlyphCache::Bucket(12), 12);
    EXPECT_EQ(GlyphCache::Bucket(1), GlyphCache::MIN_SIZE);
    EXPECT_EQ(GlyphCache::Bucket(5000), GlyphCache::Bucket(GlyphCache::MAX_SIZE));
    int last = 0, distinct = 0;
    for (int px = 25; px <= 200; ++px) {
        const int b = GlyphCache::Bucket(px);
        // Past COARSE_FROM the steps are coarser: such large text is in a zoom.
        const double share = px <= GlyphCache::COARSE_FROM ? 0.025 : 0.065;
        EXPECT_LE(std::abs(b - px), px * share + 0.5) << px;
        if (b != last) ++distinct;
        last = b;
    }
    EXPECT_LT(distinct, 60);  // a growing label reuses a few dozen sizes, not 176
}

TEST_F(RenderTest, ImagesWithoutAPictureFileDrawNothingAndSayWhy) {
    Colored("Back", 0, 0, W, H, GREY);
    auto* image = Box("Missing", 0, 0, 100, 100)->AddComponent<Image>();
    image->SetSprite({"Textures/NoSuchPicture", {10, 10}, nullptr});
    TestLog::Expect("Picture not found: Textures/NoSuchPicture");
    Draw();
    ExpectColor(At(0, 0), GREY);
}

}  // namespace

TEST_F(RenderTest, AGreyMaterialDrawsPicturesAndColoursByTheirLuminance) {
    auto gray = std::make_shared<Material>("matGray", "UI/Grayscale");
    auto* pic = Box("Pic", -100, 0, 100, 100)->AddComponent<Image>();
    auto red = std::make_shared<Texture>(1, 1);
    red->SetPixel(0, 0, RED);
    pic->SetSprite({"", {1, 1}, red});
    pic->SetMaterial(gray);
    auto* plain = Colored("Plain", 100, 0, 100, 100, Color(0, 1, 0, 1));
    plain->SetMaterial(gray);
    Draw();
    ExpectColor(At(-100, 0), Color(0.299f, 0.299f, 0.299f));
    ExpectColor(At(100, 0), Color(0.587f, 0.587f, 0.587f));
    // Back to the default material: the picture's own colours again.
    pic->SetMaterial(nullptr);
    Draw();
    ExpectColor(At(-100, 0), RED);
}
