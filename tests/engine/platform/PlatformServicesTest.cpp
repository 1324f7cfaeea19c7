#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Scene.h"
#include "engine/fx/RenderTexture.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/render/Splash.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

class PlatformServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The callbacks are told apart by position: clipboard text, address to open, keep-awake
        // switch. They capture this, so they may be called only while the fixture lives.
        Platform::SetServices({
            [this](const std::string& t) {
                clipboard.push_back(t);
                return true;
            },
            [this](const std::string& u) {
                opened.push_back(u);
                return true;
            },
            [this](bool on) { awake.push_back(on); },
        });
    }
    void TearDown() override {
        // Drops the callbacks before the fixture and its vectors are destroyed; left in place,
        // they would hold a dangling pointer.
        Platform::SetServices({});
        Prefs::DeleteKey(Platform::STORE_URL_KEY);
    }
    std::vector<std::string> clipboard, opened;
    std::vector<bool> awake;
};

TEST_F(PlatformServicesTest, ShareGoesToTheClipboardAndTheLog) {
    EXPECT_TRUE(Platform::Share("漢字クイズで100点!"));
    EXPECT_EQ(clipboard, std::vector<std::string>{"漢字クイズで100点!"});
    EXPECT_TRUE(TestLog::Contains("Share: 漢字クイズで100点!"));
}

TEST_F(PlatformServicesTest, OnlyPlainHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    // One address passes; the others each break one rule: a scheme other than https, nothing after
    // the scheme, or a space, quote or line break in the address.
    const Case cases[] = {
        {"https://example.com/app?id=kanji", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/ --new-window", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/a\nb", false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count shows whether this very address reached the opener,
        // and not just what OpenUrl returned.
        opened.clear();
        EXPECT_EQ(Platform::OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

TEST_F(PlatformServicesTest, StorePageComesFromTheSettingAndUnsetOpensNothing) {
    // Starts from an unset key, whatever the preferences held before.
    Prefs::DeleteKey(Platform::STORE_URL_KEY);
    EXPECT_FALSE(Platform::OpenStorePage());
    EXPECT_TRUE(opened.empty());
    Prefs::SetString(Platform::STORE_URL_KEY, "https://store.example/kanji");
    EXPECT_TRUE(Platform::OpenStorePage());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/kanji"});
    Prefs::SetString(Platform::STORE_URL_KEY, "ftp://store.example/kanji");
    EXPECT_FALSE(Platform::OpenStorePage());
    // Still the one entry from the https address: the store setting passes through the same kind
    // of check as OpenUrl.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PlatformServicesTest, KeepAwakeReachesTheWindowSystem) {
    Platform::SetKeepAwake(true);
    EXPECT_TRUE(Platform::keepAwake());
    Platform::SetKeepAwake(false);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(awake, (std::vector<bool>{true, false}));
}

TEST(PlatformHeadlessTest, WithoutServicesNothingFailsAndTheLogTells) {
    Platform::SetServices({});
    EXPECT_FALSE(Platform::Share("text"));
    // With no opener the call reports false, yet the address still goes to the log, where a user
    // can find it.
    EXPECT_FALSE(Platform::OpenUrl("https://example.com/"));
    EXPECT_TRUE(TestLog::Contains("https://example.com/"));
}

TEST(ScreenCaptureTest, HeadlessDrawsTheCurrentSceneIntoAPng) {
    Scene scene;
    scene.MakeCurrent();
    // The process id in the name keeps test processes that run at the same time from writing the
    // same file.
    const auto file =
        std::filesystem::temp_directory_path() / ("kq-capture-" + std::to_string(getpid()) + ".png");
    // An empty string means success; the call with the missing folder below returns a text
    // instead.
    EXPECT_EQ(Platform::CaptureScreen(file.string()), "");
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_NE(Platform::CaptureScreen("/no/such/folder/shot.png"), "");
}

TEST(SplashTest, FinishedWithoutBeginAndAfterItsTime) {
    EXPECT_TRUE(Splash::isFinished());  // headless runs have none
    Splash::Begin(0.05f);
    EXPECT_FALSE(Splash::isFinished());
    EXPECT_EQ(Splash::progress(), 0);  // its clock starts with the first picture
    // Ends the splash without a picture drawn, and leaves none running for the tests that follow.
    Splash::Skip();
    EXPECT_TRUE(Splash::isFinished());
}

// The window opened before SDL shows the name's box on a ground of the box's corner colour:
// that must be the very picture the splash draws whole.
TEST(SplashTest, TheNameBoxOnItsGroundIsTheWholeFirstPicture) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{320, 180}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Splash::Begin();
        RenderTexture box;
        // Outputs of DrawNameBox. They start at -1 so that the checks for >= 0 notice if they were
        // never set.
        int x = -1, y = -1;
        Splash::DrawNameBox(box, w, h, x, y);
        RenderTexture whole(w, h);
        Splash::Draw(whole);
        // Stands before the first ASSERT, which leaves the test at once on failure and would
        // otherwise leave the splash running.
        Splash::Skip();
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        // With the box wholly inside the picture, the loops below reach every one of its pixels.
        ASSERT_LE(x + box.width(), w);
        ASSERT_LE(y + box.height(), h);
        // The name is in the box, not a blank box.
        EXPECT_GT(box.width(), w / 4);
        EXPECT_GT(box.height(), h / 20);
        // The box's top left pixel is taken as the ground, so the name must not touch that corner.
        const std::uint32_t ground = box.Pixels()[0];
        // Mismatches are counted and checked once: at 1920 x 1080 a check per pixel would be over
        // two million.
        int wrong = 0, name = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const bool inBox = px >= x && px < x + box.width() && py >= y && py < y + box.height();
                // Rebuilds the picture from the box placed at (x, y) and plain ground around it.
                // With x = 400, picture column 410 is compared with box column 10.
                const std::uint32_t expected = inBox ? box.Row(py - y)[px - x] : ground;
                if (whole.Row(py)[px] != expected) ++wrong;
                if (inBox && expected != ground) ++name;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(name, 0);
    }
}

// Each edition's main names the splash: its name in its colour, not one fixed name.
TEST(SplashTest, ShowsTheNameAndColourItIsGiven) {
    struct Case {
        const char* name;
        Color color;
    };
    const Case cases[] = {{"算数クイズ", Color(0, 0.79f, 1)}, {"漢字クイズ2", Color(1, 0.6f, 0.83f)}};
    int widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        Splash::SetName(cases[i].name, cases[i].color);
        Splash::Begin();
        RenderTexture box;
        int x = -1, y = -1;
        Splash::DrawNameBox(box, 1280, 720, x, y);
        Splash::Skip();
        widths[i] = box.width();
        // The name's solid strokes are its colour.
        int solid = 0;
        for (int py = 0; py < box.height(); ++py)
            for (int px = 0; px < box.width(); ++px) {
                const Color c = RenderTexture::Unpack(box.Row(py)[px]);
                // Each match adds 1. The tolerance of 0.02 takes up small rounding in the packed
                // colour, while pixels blended further towards the ground are not counted.
                solid += std::fabs(c.r - cases[i].color.r) < 0.02f &&
                         std::fabs(c.g - cases[i].color.g) < 0.02f &&
                         std::fabs(c.b - cases[i].color.b) < 0.02f;
            }
        EXPECT_GT(solid, 200) << cases[i].name;
    }
    EXPECT_GT(widths[1], widths[0]);  // six characters take more room than five
    // The name set here stays for later tests, so the loop's last one is replaced.
    Splash::SetName("漢字クイズ", Color(0.72f, 0.94f, 0.41f));
}

TEST(LetterboxTest, KeepsTheCanvasAspectAndAPictureOfAtMostTheReferenceSize) {
    struct Case {
        int dw, dh;
        Rect box;
        int pw, ph;
    };
    // The canvas is 16:9. For 1600 x 1000 the height is 1600 * 9 / 16 = 900, and the 100 left over
    // make bars of 50. For 2560 x 1080 the width is 1920, and the 640 left over make bars of 320.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 1280, 720},       // exact
        {1600, 1000, {0, 50, 1600, 900}, 1600, 900},     // bars above and below
        {2560, 1080, {320, 0, 1920, 1080}, 1920, 1080},  // bars left and right
        {3840, 2160, {0, 0, 3840, 2160}, 1920, 1080},    // HiDPI: the picture is scaled up
        {1, 1, {0, 0, 1, 1}, 1, 1},                      // never empty
    };
    for (const Case& c : cases) {
        const Rect box = SdlBackend::Letterbox(c.dw, c.dh);
        EXPECT_EQ(box.x, c.box.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(box.y, c.box.y) << c.dw << "x" << c.dh;
        EXPECT_EQ(box.width, c.box.width) << c.dw << "x" << c.dh;
        EXPECT_EQ(box.height, c.box.height) << c.dw << "x" << c.dh;
        int w = 0, h = 0;
        // Takes the box, not the drawable: the bars are already off, and only the cap of 1920 x
        // 1080 and the minimum of 1 remain to be seen.
        SdlBackend::PictureSize(box, w, h);
        EXPECT_EQ(w, c.pw);
        EXPECT_EQ(h, c.ph);
    }
}

}  // namespace
