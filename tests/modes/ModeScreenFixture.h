#pragma once

#include <filesystem>

#include "play/QuizScreenFixture.h"

// The quiz screen with the game's own text table, playing the modes of the catalogue.
class ModeScreenTest : public QuizScreenTest {
  protected:
    void SetUp() override {
        QuizScreenTest::SetUp();
        const auto text = dir / "assets" / "Resources" / "Text";
        std::filesystem::copy_file(std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Text" / "lang.txt",
                                   text / "lang.txt", std::filesystem::copy_options::overwrite_existing);
        TextManager::Init(LANGUAGE::JAPANESE);
    }

    // The catalogue's mode of that type, as its class.
    template <class T>
    static T* Mode(QzType type) {
        for (QzLogicBase* q : QzDat::instance().list)
            if (q && q->qzType == type) return dynamic_cast<T*>(q);
        return nullptr;
    }
    // A play of that one mode at the level of that index, between two computer opponents.
    template <class T>
    T* PlayOne(QzType type, int levelIndex = 0) {
        T* q = Mode<T>(type);
        if (!q) return nullptr;
        gs->lv = QzDat::instance().lvList[static_cast<size_t>(levelIndex)];
        gs->qzListThisPlay = {q};
        gs->qzNum = 0;
        gs->score = {0, 0};
        gs->wrongCnt = {0, 0};
        gs->com = {Com::list()[1], Com::list()[3]};
        TitleCard();
        return q;
    }
    // Frames until the screen is at `step` (or maxSeconds pass); whether it got there.
    bool RunTo(STEP step, float maxSeconds = 60) {
        for (int i = 0; i < static_cast<int>(maxSeconds / STEP_SECONDS); ++i) {
            if (mm->Step() == step) return true;
            Frame();
        }
        return mm->Step() == step;
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS + 0.5f); ++i)
            Frame();
    }
};
