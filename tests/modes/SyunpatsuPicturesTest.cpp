/*
 * Takes four pictures of the quick-reaction mode from a single play. One loop advances a frame at
 * a time, looks at the current item's kind and clock, and takes each picture at the first fitting
 * moment, pressing buttons itself where a buzz is needed. Flags record what has been taken, and
 * the test fails if one is still unset when the loop ends.
 */
#include "ModePicturesFixture.h"
#include "frame/Question.h"
#include "modes/QzSyunpatsu.h"

namespace {

class SyunpatsuPictures : public ModePicturesTest {};

// A flying item, a zooming one, a buzz with its four readings and a refused early buzz, each
// taken the first time it comes in one play where only the test buzzes.
TEST_F(SyunpatsuPictures, FlyingZoomingBuzzAndRefusal) {
    PlayMode(QzType::Syunpatsu, 2, 9);
    gs->com = {nullptr, nullptr};
    auto* q = dynamic_cast<QzSyunpatsu*>(Mode(QzType::Syunpatsu));
    ASSERT_NE(q, nullptr);
    MainMan* mm = Mm();
    using T = QzSyunpatsu::SyunpatsuType;
    bool flying = false, zooming = false, buzzed = false, refused = false;
    int buzzedItem = -1;
    // Stops as soon as all four are taken, or after 12000 frames.
    for (int i = 0; i < 60 * 200 && !(flying && zooming && buzzed && refused); ++i) {
        Frames(1);
        if (mm->Step() != STEP::MAIN) continue;
        const bool zoom = q->stype == T::ZoomIn || q->stype == T::ZoomOut;
        // The middle fifth of the movement, when the item is well in view: with a start at 1 s and
        // a duration of 2 s, between 1.8 s and 2.2 s.
        const bool mid = q->go && q->questionElapsedTime > q->fTime + q->fDuration * 0.4f &&
                         q->questionElapsedTime < q->fTime + q->fDuration * 0.6f;
        if (mid && !zoom && !flying) {
            Shot("syunpatsu_flying.png");
            flying = true;
        } else if (mid && zoom && !zooming) {
            Shot("syunpatsu_zooming.png");
            zooming = true;
        } else if (!buzzed && q->go && !q->CurSubject()->hasError && q->questionElapsedTime < q->fTime + 0.3f) {
            mm->OnAnsBtnPressed(0);
            Frames(70);
            Shot("syunpatsu_choices.png");
            buzzed = true;
            buzzedItem = q->qsNum;
        } else if (buzzed && !refused && q->qsNum > buzzedItem && !q->go && q->fTime > 1 &&
                   q->questionElapsedTime < 0.3f) {
            mm->OnAnsBtnPressed(10);
            Frames(45);
            Shot("syunpatsu_too_fast.png");
            refused = true;
        }
    }
    EXPECT_TRUE(flying);
    EXPECT_TRUE(zooming);
    EXPECT_TRUE(buzzed);
    EXPECT_TRUE(refused);
}

}  // namespace
