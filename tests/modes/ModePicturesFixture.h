#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/SceneRenderer.h"
#include "frame/ArrayExtensions.h"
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
        // The shuffles draw from a generator of their own, seeded from the clock: pin it too.
        auto draws = std::make_shared<std::uint32_t>(static_cast<std::uint32_t>(seed));
        ArrayExtensions::SetDraw([draws](int n) {
            *draws = *draws * 1103515245u + 12345u;
            return n > 0 ? static_cast<int>((*draws >> 8) % static_cast<std::uint32_t>(n)) : 0;
        });
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    }
    void TearDown() override {
        ArrayExtensions::SetDraw({});
        TitleCardTest::TearDown();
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
