#include "ModePicturesFixture.h"
#include "engine/ui/Label.h"
#include "frame/Question.h"
#include "modes/QzSaiten.h"

namespace {

class SaitenPictures : public ModePicturesTest {};

// The drifting item, a wrong item turning over to its correct form, and the speed-up banner.
TEST_F(SaitenPictures, DriftFlipAndSpeedUp) {
    PlayMode(QzType::Saiten, 1, 5);
    auto* q = dynamic_cast<QzSaiten*>(Mode(QzType::Saiten));
    ASSERT_NE(q, nullptr);
    MainMan* mm = Mm();
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::MAIN && q->questionElapsedTime > 1; }));
    Shot("saiten_drift.png");
    // A wrong item that runs out turns over to its correct form.
    ASSERT_TRUE(RunUntil([&] {
        return mm->Step() == STEP::MAIN && q->CurSubject()->hasError && q->CurQs()->finished &&
               q->txtColAns->gameObject()->activeSelf() && q->txtColAns->transform()->localEulerAngles().y < 1;
    }));
    Shot("saiten_flip.png");
    ASSERT_TRUE(RunUntil([&] { return q->qsNum == 10 && q->txtMessage->gameObject()->activeSelf(); }));
    Frames(3);
    Shot("saiten_speedup.png");
}

}  // namespace
