// Every face picture of the computer opponents and every named picture of the game loads with
// SDL_image, with transparency and the size the scene lays it out at.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Resources.h"

namespace {

// Name and suffix are joined to a path: "nb" with "_w" gives Face/nb_w, and the empty suffix gives
// Face/nb. A new name therefore calls for four new files.
const char* const OPPONENTS[] = {"nb", "dk", "kk", "sc", "ay"};
const char* const EMOTION_SUFFIXES[] = {"", "_w", "_l", "_d"};

// One expected picture: the path carries no extension, because Load looks for .png itself, and the
// sizes are in pixels.
struct Picture {
    const char* path;  // below Textures/
    int width;
    int height;
};

// A picture added to the Textures folder needs a row here, since the last test compares the number
// of files with the table sizes.
const Picture PICTURES[] = {
    {"Medal/medal_gold", 256, 256},  {"Medal/medal_silver", 256, 256}, {"Medal/medal_bronze", 256, 256},
    {"Medal/medal_blue", 256, 256},  {"Medal/medal_green", 256, 256},  {"Mark/right", 256, 256},
    {"Mark/wrong", 256, 256},        {"Result/crown", 256, 208},       {"Result/glitter", 128, 128},
    {"Result/cm_base", 1024, 256},   {"Slot/slot_base", 512, 640},     {"Slot/slot_frame", 512, 224},
    {"FaceDeco/sweat", 96, 128},     {"FaceDeco/shock", 128, 128},     {"FaceDeco/sigh", 128, 104},
    {"FaceDeco/smoke", 256, 208},    {"FaceDeco/downer", 256, 160},    {"FaceDeco/face_frame", 256, 256},
    {"Quiz/sheep", 272, 224},        {"Quiz/balloon", 256, 336},       {"Quiz/bomb", 256, 256},
    {"Quiz/explosion", 256, 256},    {"Quiz/arrow", 256, 160},         {"Quiz/clock_face", 256, 256},
    {"Quiz/clock_fill", 256, 256},   {"Quiz/tile", 128, 128},          {"Quiz/slot_empty", 128, 128},
    {"Quiz/intro_window", 512, 192}, {"Quiz/hide_com_ans", 300, 700},  {"UI/dialog_box", 256, 256},
    {"UI/dialog_back", 16, 16},      {"UI/title_logo", 1024, 384},     {"UI/btn_answer", 512, 160},
    {"UI/btn_lime", 512, 160},       {"UI/btn_red", 320, 296},         {"UI/btn_blue", 320, 296},
    {"UI/btn_small", 256, 96},       {"UI/buzzer_red", 256, 256},      {"UI/buzzer_blue", 256, 256},
    {"Particle/qmark", 128, 128},    {"Particle/star", 64, 64},        {"Particle/sparkle", 64, 64},
    {"Particle/confetti", 32, 32},   {"Particle/circle", 64, 64},      {"Particle/glow", 128, 128},      {"UI/icon_settings", 128, 128},
    {"UI/icon_sound_on", 128, 128},  {"UI/icon_sound_off", 128, 128},  {"UI/icon_dict", 128, 128},
    {"UI/icon_share", 128, 128},     {"UI/icon_switch", 128, 128},     {"UI/icon_back", 128, 128},
    {"Particle/thunder", 128, 256},  {"Particle/scrap", 64, 64},      {"UI/title_logo_kanji2", 1024, 384},
    {"UI/title_logo_sansu", 1024, 384}, {"UI/check", 128, 128},
};

class PictureAssets : public testing::Test {
  protected:
    void SetUp() override {
        // IMG_Init returns a mask of the formats that are ready, so the PNG bit is picked out
        // before comparing. A fatal failure here keeps the test body from running.
        ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG) << IMG_GetError();
    }
    void TearDown() override { IMG_Quit(); }

    // Loads "Textures/<path>"; null (with a failure) when the file is missing or unreadable.
    static SDL_Surface* Load(const std::string& path) {
        const auto file = engine::Resources::Find("Textures/" + path, {".png"});
        if (!file) {
            // ADD_FAILURE records the error and lets the function return null; the ASSERT macros
            // would not compile in a function that returns a value.
            ADD_FAILURE() << "no file for Textures/" << path;
            return nullptr;
        }
        // The surface belongs to the caller, who releases it with SDL_FreeSurface. On null the
        // failure is already recorded, so callers just move on to the next picture.
        SDL_Surface* s = IMG_Load(file->string().c_str());
        EXPECT_NE(s, nullptr) << path << ": " << IMG_GetError();
        return s;
    }

    // Share of fully transparent pixels: a cut-out on a transparent ground has many, a solid box none.
    static double TransparentShare(SDL_Surface* s) {
        // RGBA32 puts the bytes in the order R, G, B, A on any byte order of the machine, so alpha
        // is found at x * 4 + 3 whatever layout the file was loaded in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        int clear = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, the length of a row in bytes, which may be larger than
            // four times the width.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                clear += row[x * 4 + 3] == 0;
        }
        // The cast comes before the division, which would otherwise be done in integers: 25 clear
        // pixels out of 100 give 0.25, not 0.
        const double share = double(clear) / (rgba->w * rgba->h);
        // Only the converted copy is released; s still belongs to the caller.
        SDL_FreeSurface(rgba);
        return share;
    }
};

// The four moods of an opponent swap in one panel: same size, cut out on a transparent ground.
TEST_F(PictureAssets, EveryOpponentHasFourFacesAtOneFraming) {
    for (const char* name : OPPONENTS)
        for (const char* suffix : EMOTION_SUFFIXES) {
            const std::string path = std::string("Face/") + name + suffix;
            SCOPED_TRACE(path);
            SDL_Surface* s = Load(path);
            if (!s) continue;
            EXPECT_EQ(s->w, 512);
            EXPECT_EQ(s->h, 512);
            // Asked of the surface as loaded, because the copy made in TransparentShare has an
            // alpha channel in any case.
            EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(s->format->format));
            const double clear = TransparentShare(s);
            // Of the 262,144 pixels, roughly 39,300 to 183,500 must be clear. A solid box has none
            // and fails the lower bound; a nearly empty picture fails the upper one.
            EXPECT_GT(clear, 0.15);
            EXPECT_LT(clear, 0.7);
            SDL_FreeSurface(s);
        }
}

TEST_F(PictureAssets, EveryNamedPictureLoadsAtItsSize) {
    for (const Picture& p : PICTURES) {
        SCOPED_TRACE(p.path);
        SDL_Surface* s = Load(p.path);
        if (!s) continue;
        EXPECT_EQ(s->w, p.width);
        EXPECT_EQ(s->h, p.height);
        // Only the alpha channel is required here, not a share of clear pixels, so a picture that
        // fills its whole frame passes.
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(s->format->format));
        SDL_FreeSurface(s);
    }
}

// A picture dropped into the folder without its name in the table above, or a damaged file.
TEST_F(PictureAssets, EveryFileInTheTexturesFolderLoads) {
    const auto dir = engine::Resources::AssetsDir() / "Resources" / "Textures";
    int count = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir)) {
        // The recursive walk also yields the subfolders themselves, which are neither loaded nor
        // counted.
        if (!f.is_regular_file()) continue;
        SCOPED_TRACE(f.path().string());
        EXPECT_EQ(f.path().extension(), ".png");
        SDL_Surface* s = IMG_Load(f.path().string().c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        if (s) SDL_FreeSurface(s);
        // Files that fail to load are counted too, so a damaged picture does not also upset the
        // total.
        ++count;
    }
    // Five names with four suffixes make 20 faces, to which the rows of the table are added. Only
    // totals are compared: an unlisted file makes the count too high, while a listed but missing
    // one also fails in the tests above.
    EXPECT_EQ(count, int(std::size(OPPONENTS) * std::size(EMOTION_SUFFIXES) + std::size(PICTURES)));
}

}  // namespace
