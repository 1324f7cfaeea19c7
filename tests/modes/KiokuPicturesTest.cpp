#include "ModePicturesFixture.h"
#include "modes/QzKioku.h"

namespace {

class KiokuPictures : public ModePicturesTest {};

// The pieces popping in, circling with their tricks, gathering, and the question after them.
TEST_F(KiokuPictures, PopInCirclingGatherAndQuestion) {
    PlayMode(QzType::Kioku, 3, 4);
    auto* q = dynamic_cast<QzKioku*>(Mode(QzType::Kioku));
    ASSERT_NE(q, nullptr);
    MainMan* mm = Mm();
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::WATCH && q->questionElapsedTime > 1.3f; }));
    Shot("kioku_popin.png");
    ASSERT_TRUE(RunUntil([&] { return q->questionElapsedTime > 6; }));
    Shot("kioku_circling.png");
    ASSERT_TRUE(RunUntil([&] { return q->questionElapsedTime > 13.5f * 0.95f - 0.05f; }));
    Shot("kioku_gather.png");
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::MAIN && q->questionElapsedTime > 2; }));
    Shot("kioku_question.png");
    ASSERT_TRUE(RunUntil([&] { return mm->Step() == STEP::PRESENT_COLANS_4; }, 30));
    Frames(40);
    Shot("kioku_answer.png");
}

}  // namespace
