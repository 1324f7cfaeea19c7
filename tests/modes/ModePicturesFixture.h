#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/SceneRenderer.h"
#include "play/Com.h"
#include "play/MainMan.h"
#include "play/TitleCardFixture.h"

// The game's scene playing one mode between two computer opponents from its title card on;
// pictures go to out/modes/ under the test's working folder.
class ModePicturesTest : public TitleCardTest {
  protected:
    void PlayMode(QzType type, int levelIndex, int seed) {
        gs->lv = QzDat::instance().lvList[static_cast<size_t>(levelIndex)];
        gs->qzListThisPlay = {Mode(type)};
        gs->qzNum = 0;
        gs->score = {0, 0};
        gs->wrongCnt = {0, 0};
        gs->com = {Com::list()[2], Com::list()[4]};
        engine::Random::InitState(seed);
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    }
    MainMan* Mm() const { return Go("MainRoot")->GetComponent<MainMan>(); }
    // Frames until `until` holds (checked before each frame) or maxSeconds pass.
    bool RunUntil(const std::function<bool()>& until, float maxSeconds = 120) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (until()) return true;
            Frames(1);
        }
        return until();
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "modes";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    }
};
