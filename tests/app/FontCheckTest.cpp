#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneFile.h"
#include "support/TestLog.h"

// Every character the game can show (texts, kanji data, radical keys, decoys) has a face.
TEST(GameFonts, EveryCharacterOfTheGameHasAFace) {
    EXPECT_TRUE(App::CheckGameFonts());
    EXPECT_FALSE(TestLog::Contains("No font has")) << TestLog::Lines().front().text;
}

// The objects the game needs are checked in code: a scene file that lost them says which.
TEST(GameScene, ACutSceneSaysWhatItLacks) {
    engine::Scene cut;
    engine::SceneFile::Load(cut, "objects:\n  - name: Root\n", "cut");
    TestLog::Expect("lacks the object");
    TestLog::Expect("holds 0 directors");
    EXPECT_FALSE(App::CheckGameScene(cut));
    EXPECT_EQ(TestLog::Count("The game's scene lacks the object \"MenuRoot\""), 1);
    EXPECT_EQ(TestLog::Count("lacks the object"), 19);
}
