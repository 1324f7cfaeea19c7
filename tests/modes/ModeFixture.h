#pragma once

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/PointerInput.h"
#include "play/QuizScreenFixture.h"

// The quiz screen with the catalogue's own mode of a type, played the way a play reaches it.
class ModeTest : public QuizScreenTest {
  protected:
    void SetUp() override {
        QuizScreenTest::SetUp();
        engine::Input::Reset();
        engine::PointerInput::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::PointerInput::Reset();
        QuizScreenTest::TearDown();
    }

    template <class T>
    static T* CatalogueMode() {
        for (QzLogicBase* q : QzDat::instance().list)
            if (auto* t = dynamic_cast<T*>(q)) return t;
        return nullptr;
    }

    // A play of that one quiz at the level of list index `level`.
    void StartOne(QzLogicBase* q, int level, bool computers) {
        gs->lv = QzDat::instance().lvList[size_t(level)];
        gs->qzListThisPlay = {q};
        gs->qzNum = 0;
        gs->score = {0, 0};
        gs->wrongCnt = {0, 0};
        gs->com = computers ? std::array<Com*, 2>{Com::list()[1], Com::list()[3]} : std::array<Com*, 2>{};
        TitleCard();
    }
    // Frames until the step is reached (false after maxSeconds).
    bool RunUntil(STEP s, float maxSeconds = 60) {
        for (int i = 0; i < static_cast<int>(maxSeconds / STEP_SECONDS); ++i) {
            if (mm->Step() == s) return true;
            Frame();
        }
        return mm->Step() == s;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS + 0.5f); ++i)
            Frame();
    }
    // Finger `finger` goes down at the centre of the object (and up again unless held), as the
    // next frame's input.
    static void Touch(const engine::GameObject& o, int finger = 0, bool release = true) {
        const engine::Vector2 p = engine::PointerInput::ScreenPointOf(o);
        engine::Input::Push(engine::InputEvent::Pointer(finger, engine::PointerPhase::Down, p));
        if (release) engine::Input::Push(engine::InputEvent::Pointer(finger, engine::PointerPhase::Up, p));
    }
};
