#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "play/Com.h"
#include "play/FaceCont.h"
#include "play/PlayContext.h"

namespace {

TEST(FaceSprite, EveryComputerOpponentHasItsFourPicturesAndTheSecondHumanNone) {
    engine::Scene scene;
    PlayContext::Set(AppType::Kanji, nullptr);
    FaceCont* fc = scene.CreateObject("FaceRoot")->AddComponent<FaceCont>();
    EXPECT_FALSE(fc->IsAdult());
    const auto& list = Com::list();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        for (FaceEmo e : {FaceEmo::Normal, FaceEmo::Win, FaceEmo::Lose, FaceEmo::Damaged}) {
            const engine::Sprite s = fc->GetSprite(i, e);
            if (list[i]->name.empty()) {
                EXPECT_TRUE(s.path.empty()) << i;
            } else {
                EXPECT_EQ(s.path, "Textures/Face/" + list[i]->name + std::string(FaceEmoExt::GetFileName(e)));
                EXPECT_GT(s.size.x, 0) << s.path;
            }
        }
    }
    EXPECT_TRUE(fc->GetSprite(-1, FaceEmo::Normal).path.empty());
    EXPECT_TRUE(fc->GetSprite(99, FaceEmo::Normal).path.empty());
    EXPECT_TRUE(fc->GetSprite(1, FaceEmo::Last).path.empty());
}

}  // namespace
