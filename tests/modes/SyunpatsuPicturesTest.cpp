#include "ModePicturesFixture.h"
#include "kanji/Question.h"
#include "modes/QzSyunpatsu.h"

namespace {

class SyunpatsuPictures : public ModePicturesTest {};

// A flying item, a zooming one, a buzz with its four readings and a refused buzz.
TEST_F(SyunpatsuPictures, FlyingZoomingBuzzAndRefusal) {
    PlayMode(QzType::Syunpatsu, 2, 9);
    auto* q = dynamic_cast<QzSyunpatsu*>(Mode(QzType::Syunpatsu));
    ASSERT_NE(q, nullptr);
    MainMan* mm = Mm();
    using T = QzSyunpatsu::SyunpatsuType;
    auto midFlight = [&](bool zoom) {
        const bool isZoom = q->stype == T::ZoomIn || q->stype == T::ZoomOut;
        return mm->Step() == STEP::MAIN && q->go && isZoom == zoom &&
               q->questionElapsedTime > q->fTime + q->fDuration * 0.4f;
    };
    ASSERT_TRUE(RunUntil([&] { return midFlight(false); }));
    Shot("syunpatsu_flying.png");
    ASSERT_TRUE(RunUntil([&] { return midFlight(true); }, 300));
    Shot("syunpatsu_zooming.png");
    gs->com = {nullptr, nullptr};  // from here on only the test buzzes
    ASSERT_TRUE(RunUntil([&] {
        return mm->Step() == STEP::MAIN && q->go && !q->CurSubject()->hasError &&
               q->questionElapsedTime < q->fTime + 0.3f;
    }, 300));
    mm->OnAnsBtnPressed(0);
    Frames(70);
    Shot("syunpatsu_choices.png");
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::MAIN && !q->go; }, 60));
    mm->OnAnsBtnPressed(10);
    Frames(45);
    Shot("syunpatsu_too_fast.png");
}

}  // namespace
