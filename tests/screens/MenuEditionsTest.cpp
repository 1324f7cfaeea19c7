#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/RectTransform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "frame/SceneExtension.h"
#include "frame/TextLocalizer.h"
#include "frame/TextManager.h"
#include "play/QzDat.h"
#include "screens/MenuFixture.h"

namespace {

// The menu of each edition, and pictures of every panel in both languages and at other window
// shapes, written to out/menu/ under the test's working folder.
class MenuEditions : public MenuTest {
  protected:
    // The game's scene with the registry, catalogue and record of another edition.
    void OpenAs(AppType edition) {
        Load();
        Frames(1);
        Gb::Create(edition);
        QzDat::instance().Create(edition);
        gs = Gb::GameStatus();
        gs->Init();
        ShowMenu();
    }
    void TearDown() override {
        QzDat::instance().Create(Gb::BuildAppType());
        MenuTest::TearDown();
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "menu";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    }
};

TEST_F(MenuEditions, EachEditionShowsItsOwnGradesQuizzesAndOpponentNames) {
    struct Case {
        AppType edition;
        const char* name;
        int levels;
        bool dict;
        TextKey daiki;
        std::vector<QzType> toggles;  // what toggle k stands for
    };
    const Case cases[] = {
        {AppType::Kanji, "Kanji", 6, true, TextKey::intl2, QzDat::qzListKanji},
        {AppType::Kanji2, "Kanji2", 4, true, TextKey::intl2w, QzDat::qzListKanji},
        {AppType::Sansu, "Sansu", 11, false, TextKey::intl2,
         {QzType::Saiten, QzType::Mienai, QzType::Narabe, QzType::Kioku, QzType::Sagashi, QzType::Syunpatsu,
          QzType::Jikan, QzType::Count}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAs(c.edition);
        EXPECT_EQ(Menu()->goSelLevelApp, At(std::string("SelLevel/") + c.name));
        for (const char* other : {"Sansu", "Kanji", "Kanji2"})
            EXPECT_EQ(At(std::string("SelLevel/") + other)->activeSelf(), std::string(other) == c.name);
        const std::string grades = std::string("SelLevel/") + c.name + "/btnLevel";
        EXPECT_TRUE(Shown((grades + std::to_string(c.levels)).c_str()));
        EXPECT_EQ(At(grades + std::to_string(c.levels + 1)), nullptr);
        EXPECT_EQ(Menu()->tglQuiz.size(), c.toggles.size());
        Wait(1.2f);
        Shot(std::string("edition_") + c.name + "_grade.png");

        Menu()->OnLevelBtnPressed(c.levels - 1);
        EXPECT_EQ(gs->lv, QzDat::instance().lvList.back());
        Wait(1.2f);
        EXPECT_EQ(Shown("btnDict"), c.dict);
        EXPECT_EQ(At("btnIntl3/Text")->GetComponent<TextLocalizer>()->Key(), c.daiki);
        Shot(std::string("edition_") + c.name + "_opponent.png");

        // Only the second toggle on: exactly its quiz type is enabled.
        Menu()->OnBtnPressed("Settings");
        Frames(2);
        Shot(std::string("edition_") + c.name + "_settings.png");
        for (size_t k = 0; k < Menu()->tglQuiz.size(); ++k)
            Menu()->tglQuiz[k]->SetIsOn(k == 1);
        Settle();
        Menu()->OnBtnPressed("SelQuizOk");
        for (size_t k = 0; k < c.toggles.size(); ++k)
            EXPECT_EQ(gs->quizEnabled[static_cast<size_t>(c.toggles[k])], k == 1) << k;
    }
}

TEST_F(MenuEditions, PicturesOfEveryPanelInBothLanguagesAndWindowShapes) {
    struct Shape {
        int w, h;
        const char* name;
    };
    for (const Shape shape : {Shape{1920, 1080, ""}, Shape{1440, 1080, "_4x3"}, Shape{2340, 1080, "_wide"}}) {
        SetScreen(shape.w, shape.h);
        for (const LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
            const std::string suffix = std::string(lang == LANGUAGE::JAPANESE ? "_ja" : "_en") + shape.name + ".png";
            Open();
            if (TextManager::Language() != lang) Menu()->OnBtnPressed("Lang");
            gs->vsComWinCnt[0][1] = 1;
            gs->vsComWinCnt[0][5] = 2;
            gs->vsComWinMaxScore[0][5] = 1280;
            Menu()->ShowSelLevel(false);
            Wait(1.2f);
            Shot("grade" + suffix);
            Menu()->OnLevelBtnPressed(0);
            Wait(1.2f);
            Shot("opponent" + suffix);
            Menu()->OnIntlBtn(0);
            Wait(1.2f);
            Shot("confirm_friend" + suffix);
            Menu()->OnBtnPressed("ConfirmYes");
            Wait(0.3f);
            gs->score = {340, 270};
            gs->SaveGameStatus();
            ShowMenu();
            Wait(0.6f);
            Shot("continue" + suffix);
            Menu()->OnBtnPressed("Settings");
            Wait(0.6f);
            Shot("settings" + suffix);
        }
    }
}

}  // namespace

namespace {

// Every picture and label of each panel lies inside the window, on a wide screen and on a 4:3
// one, where the canvas keeps its height and loses the sides.
TEST_F(MenuEditions, NothingOfAnyPanelLeavesTheWindow) {
    struct Shape {
        int w, h;
    };
    for (const auto& [edition, shape] :
         {std::pair{AppType::Kanji, Shape{1920, 1080}}, std::pair{AppType::Kanji, Shape{1440, 1080}},
          std::pair{AppType::Kanji2, Shape{1440, 1080}}, std::pair{AppType::Sansu, Shape{1440, 1080}}}) {
        SetScreen(shape.w, shape.h);
        const float halfW = 540.f * static_cast<float>(shape.w) / static_cast<float>(shape.h);
        OpenAs(edition);
        Menu()->OnBtnPressed("Lang");  // the longer English texts too
        gs->vsComWinCnt[0][3] = 1;
        gs->lv = QzDat::instance().lvList[0];
        const std::pair<const char*, std::function<void()>> panels[] = {
            {"grade", [this] { Menu()->ShowSelLevel(false); }},
            {"opponent", [this] { Menu()->OnLevelBtnPressed(0); }},
            {"confirm", [this] { Menu()->OnIntlBtn(0); }},
            {"continue", [this] { Menu()->ShowContinue(); }},
            {"settings", [this] { Menu()->ShowSettings(); }},
        };
        for (const auto& [name, show] : panels) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(shape.w) + " in edition " +
                         std::to_string(static_cast<int>(edition)));
            Settle();
            show();
            Wait(1.5f);
            engine::Transform* root = At("MenuRoot")->transform();
            for (engine::Graphic* g : At("MenuRoot")->GetComponentsInChildren<engine::Graphic>()) {
                if (g->color().a <= 0 || SceneExtension::HasParent(g->gameObject(), "imgKeyFocus")) continue;
                engine::Vector3 corners[4];
                g->rect()->GetWorldCorners(corners);
                float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
                for (const engine::Vector3& c : corners) {
                    const engine::Vector3 p = root->InverseTransformPoint(c);
                    left = std::min(left, p.x), right = std::max(right, p.x);
                    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
                }
                if (std::fabs((left + right) / 2) > halfW) continue;  // slid out of sight, not cut
                const std::string what = g->gameObject()->HierarchyPath();
                EXPECT_GE(left, -halfW - 1) << what;
                EXPECT_LE(right, halfW + 1) << what;
                EXPECT_GE(bottom, -541.f) << what;
                EXPECT_LE(top, 541.f) << what;
            }
        }
    }
}

}  // namespace
