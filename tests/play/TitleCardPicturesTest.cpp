#include <filesystem>

#include "engine/render/SceneRenderer.h"
#include "play/GameStatusBox.h"
#include "play/TitleCardFixture.h"

namespace {

// Pictures of the title card and the score header in the game's scene, written to
// out/titlecard/ under the test's working folder.
class TitleCardPictures : public TitleCardTest {
  protected:
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "titlecard";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    }
};

TEST_F(TitleCardPictures, FirstMiddleAndLastQuizAndTheHeader) {
    struct Case {
        int num;
        const char* file;
    };
    for (const Case& c : {Case{0, "card_first.png"}, Case{3, "card_middle.png"}, Case{7, "card_last.png"}}) {
        Play(8, c.num);
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        Frames(90);  // 1.5 s: everything has come in
        Shot(c.file);
    }
    Play(8, 2);
    Gb::Director()->SetScrMode(ScreenMode::NONE);
    gs->score = {980, 1240};
    gs->CurQz()->score = 85;
    GameStatusBox* header = Gb::GameStatusBox();
    header->RefreshName();
    header->ShowAll(false, 0);
    header->Refresh(-1);
    Frames(60);
    Shot("header.png");
    // In the middle of a count-up and a roll.
    header->MemorizePlayerScore();
    gs->score[0] = 1030;
    gs->CurQz()->score = 70;
    header->RefreshPlayerScore(0.6f);
    header->RefreshQzScore(-1);
    Frames(6);
    Shot("header_counting.png");
}

}  // namespace
