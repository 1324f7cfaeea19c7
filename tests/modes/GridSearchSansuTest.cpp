#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "modes/QzNewSagashi.h"
#include "play/PlayContext.h"
#include "support/TestLog.h"

namespace {

// The arithmetic edition's grid: formulas of the level, the target a shared result.
class GridSearchSansu : public testing::Test {
  protected:
    void SetUp() override {
        engine::Random::InitState(5);
        PlayContext::Set(AppType::Sansu, nullptr);
        for (LevelSansu& l : LevelSansu::CreateLevels())
            levels.push_back(std::make_unique<LevelSansu>(std::move(l)));
        mode = QzLogicBase::Make<QzNewSagashi>();
    }
    void TearDown() override { PlayContext::Set(AppType::Kanji, nullptr); }
    int Targets() const {
        int n = 0;
        for (int i = 0; i < mode->formulaCnt; ++i)
            n += !mode->IsDecoy(i);
        return n;
    }
    std::vector<std::unique_ptr<LevelSansu>> levels;
    std::unique_ptr<QzNewSagashi> mode;
};

TEST_F(GridSearchSansu, GridByLevelAndNoDecoyWithTheTargetResult) {
    for (size_t index : {size_t(0), size_t(1), size_t(2), size_t(5), size_t(10)}) {
        SCOPED_TRACE(index);
        const LevelSansu& lv = *levels[index];
        mode->SetLevel(&lv, false);
        mode->StartQz();
        if (index == 0) {
            EXPECT_EQ(mode->xCNT, 6);
            EXPECT_EQ(mode->yCNT, 5);
        } else {
            EXPECT_EQ(mode->xCNT, 9 - static_cast<int>(1.5f * lv.difficulity));
            EXPECT_EQ(mode->yCNT, 6 - static_cast<int>(0.5f * lv.difficulity));
        }
        EXPECT_GE(Targets(), 3);
        const Question* q0 = mode->GetQs(0);
        for (int i = 0; i < mode->formulaCnt; ++i) {
            const auto* f = dynamic_cast<const Formula*>(q0->subjects[size_t(i) + 1].get());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->expAns == mode->ans, !mode->IsDecoy(i)) << f->expAll;
        }
        mode->InitQuestion();
        EXPECT_NEAR(mode->questionDuration, 64 * std::sqrt(lv.difficulity), 1e-3);
    }
}

}  // namespace
