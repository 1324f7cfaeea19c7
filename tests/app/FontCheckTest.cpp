#include <gtest/gtest.h>

#include "app/App.h"
#include "support/TestLog.h"

// Every character the game can show (texts, kanji data, radical keys, decoys) has a face.
TEST(GameFonts, EveryCharacterOfTheGameHasAFace) {
    App::CheckGameFonts();
    EXPECT_FALSE(TestLog::Contains("No font has")) << TestLog::Lines().front().text;
}
