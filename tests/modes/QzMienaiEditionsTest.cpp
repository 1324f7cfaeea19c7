#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/platform/Platform.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "modes/QzMienai.h"
#include "play/PlayContext.h"

namespace {

// The mode alone, without a scene (so without effects), in the editions other than Kanji.
class MienaiEditions : public testing::Test {
  protected:
    void SetUp() override { engine::Random::InitState(5); }
    void TearDown() override { PlayContext::Set(AppType::Kanji, nullptr); }
    std::unique_ptr<QzMienai> Make(AppType t) {
        PlayContext::Set(t, nullptr);
        return QzLogicBase::Make<QzMienai>();
    }
};

TEST_F(MienaiEditions, ArithmeticEasesByTheLevelsDifficultyAndHasNoHarderQuestion) {
    const std::vector<LevelSansu> levels = LevelSansu::CreateLevels();
    for (int index : {0, 5, 7}) {
        SCOPED_TRACE(index);
        auto q = Make(AppType::Sansu);
        EXPECT_EQ(q->qsCnt2ndLevel, 0);
        EXPECT_EQ(q->tkIntro, TextKey::mienai_intro);
        const LevelSansu& lv = levels[static_cast<size_t>(index)];
        q->SetLevel(&lv, false);
        q->StartQz();
        ASSERT_EQ(q->qs.size(), 5u);
        EXPECT_EQ(q->ansMin, index == 7 ? *engine::Decimal::Parse("0.01") : engine::Decimal(-1));
        EXPECT_NEAR(q->timePowBase, 0.18f * (lv.difficulity - 1), 1e-5f);
        q->InitQuestion();
        const float r = q->timePow + q->timePowBase;  // the drawn ease
        EXPECT_GE(r, 0.68f);
        EXPECT_LE(r, 0.82f);
        const Formula* f = q->CurFormula();
        ASSERT_NE(f, nullptr);
        const float k = std::max(static_cast<float>(Utf16::FromUtf8(f->exp).size()) - 4, 0.0f);
        EXPECT_NEAR(q->comTimeMin, (0.9f * r + 0.1f) * 0.37f * 21 * (1 + 0.12f * k), 1e-3f);
        EXPECT_NEAR(q->comTimeMax, 1.01f * 21, 1e-4f);
        EXPECT_FLOAT_EQ(q->mosaicMax / q->blurMax, 0.18f * 1080);  // both at the strength 1.1
    }
}

// The second kanji edition: the harder last question, its own strength, the stroke count in the
// computer's time.
TEST_F(MienaiEditions, SecondKanjiEditionStrengthAndComputerTime) {
    KanjiDB& db = KanjiDB::instance();
    db.Clear();
    db.ReadKanji("Text/kanji");
    db.ReadKanji("Text/kanji2");
    db.CreateKanjiAllDB();
    auto q = Make(AppType::Kanji2);
    EXPECT_EQ(q->qsCnt2ndLevel, 1);
    EXPECT_EQ(q->tkIntro, TextKey::kjmienai_intro);
    const LevelKanji lv(0, 7, TextKey::none);
    q->SetLevel(&lv, true);
    q->StartQz();
    ASSERT_EQ(q->qs.size(), 5u);
    EXPECT_EQ(q->timePowBase, 0);
    q->InitQuestion();
    EXPECT_EQ(q->score, 200);  // the last quiz doubles
    EXPECT_NEAR(q->blurMax, 0.87f * engine::Platform::screenHeight() / 1080, 1e-4f);
    const float r = q->timePow;
    EXPECT_NEAR(q->comTimeMin, (0.9f * r + 0.1f) * 0.37f * 21 * (0.84f + 0.02f * q->CurKanjiSub()->kanji.kaku),
                1e-3f);
    db.Clear();
}

}  // namespace
