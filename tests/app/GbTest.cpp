/*
 * Checks the registry that finds the scene's objects and managers once and hands them out,
 * together with the values and small helpers that depend on the edition. The registry is static:
 * Gb::Create(edition) fills it, the getters only return what was found, and Gb::Reset() empties
 * it. Tests on the full scene get this through Load(), while the plain ones declare their own
 * scene, call Create and finish with Reset so that no pointer into a dead scene is left. The
 * player colours and the scan texture depend on their arguments alone and need neither call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/SceneFile.h"
#include "engine/io/Texture.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/LangFixture.h"
#include "frame/MainSceneFixture.h"
#include "frame/ScrMan.h"
#include "frame/TextManager.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"
#include "play/QzTitleMan.h"
#include "screens/DiagMan.h"
#include "screens/DictMan.h"
#include "screens/MenuMan.h"
#include "screens/MesMan.h"
#include "support/TestLog.h"

#include "engine/fx/Camera.h"

namespace {

using GbMainScene = MainSceneFixture;

TEST_F(GbMainScene, FirstRequestFindsEveryRootAndManagerOnce) {
    Load();
    Gb& gb = Gb::GetInstance();
    EXPECT_EQ(&Gb::GetInstance(), &gb);
    EXPECT_EQ(Gb::AppType(), AppType::Kanji);
    EXPECT_EQ(Gb::Root(), Go("Root"));
    EXPECT_EQ(Gb::MainRoot(), Go("MainRoot"));
    EXPECT_EQ(Gb::ResultRoot(), Go("ResultRoot"));
    EXPECT_EQ(Gb::DebugRoot(), Go("DebugRoot"));
    EXPECT_EQ(Gb::CanvasMain(), Go("CanvasMain"));
    EXPECT_EQ(Gb::Director(), Go("ScriptMan")->GetComponent<Director>());
    EXPECT_EQ(Gb::ScrMan(), Go("ScriptMan")->GetComponent<ScrMan>());
    EXPECT_EQ(Gb::MainMan(), Go("MainRoot")->GetComponent<MainMan>());
    EXPECT_EQ(Gb::MenuMan(), Go("MenuRoot")->GetComponent<MenuMan>());
    EXPECT_EQ(Gb::QzTitleMan(), Go("QzTitleRoot")->GetComponent<QzTitleMan>());
    // The manager may sit on a child of DictRoot, and true includes hidden objects, which matters
    // while the dictionary is not the shown screen.
    EXPECT_EQ(Gb::DictMan(), Go("DictRoot")->GetComponentInChildren<DictMan>(true));
    EXPECT_EQ(Gb::GameStatusBox(), Go("Header")->GetComponent<GameStatusBox>());
    EXPECT_EQ(Gb::FaceCont(), Go("FaceRoot")->GetComponent<FaceCont>());
    EXPECT_EQ(Gb::DiagMan(), Go("DiagBox")->GetComponent<DiagMan>());
    EXPECT_EQ(Gb::MesMan(), Go("imgMes")->GetComponent<MesMan>());
    EXPECT_NE(Gb::BackAnimMan(), nullptr);
    // The comparisons above would also hold if both sides were null, so this loop makes sure that
    // the managers were really found. The pointers are of different types and share one list as
    // const void*.
    for (auto* found : std::initializer_list<const void*>{Gb::MainMan(), Gb::MenuMan(), Gb::QzTitleMan(),
                                                          Gb::DictMan(), Gb::GameStatusBox(), Gb::FaceCont(),
                                                          Gb::DiagMan(), Gb::MesMan(), Gb::ScrMan()})
        EXPECT_NE(found, nullptr);
    ASSERT_NE(Gb::GameStatus(), nullptr);
    // The play code reaches the status through PlayContext, so both have to give out the same
    // object.
    EXPECT_EQ(PlayContext::gameStatus(), Gb::GameStatus());
    ASSERT_NE(Gb::CamFront(), nullptr);
    ASSERT_NE(Gb::CamBack(), nullptr);
    EXPECT_FALSE(Gb::CamFront()->enabled());

    // What was found stays: a later object of the same name is not looked for.
    engine::GameObject* second = scene->CreateObject("MainRoot", Go("Root"));
    EXPECT_NE(second, Gb::MainRoot());
    EXPECT_EQ(Gb::MainRoot(), Go("MainRoot"));
}

TEST(Gb, AScenePartlyMissingLeavesNoneWithoutAMessage) {
    engine::Scene scene;
    engine::SceneFile::Load(scene, R"(
objects:
  - name: Root
    children:
      - name: MainRoot
      - name: Header
      - name: imgMes
)",
                            "sparse scene");
    Gb::Create(AppType::Kanji);
    // MainRoot is there but carries no component: the object is found and its manager stays null.
    // Each getter is judged by itself, and one absence does not spoil the others.
    EXPECT_NE(Gb::MainRoot(), nullptr);
    EXPECT_EQ(Gb::MainMan(), nullptr);
    EXPECT_EQ(Gb::GameStatusBox(), nullptr);
    EXPECT_EQ(Gb::FaceCont(), nullptr);
    EXPECT_EQ(Gb::CamBack(), nullptr);
    EXPECT_EQ(Gb::Director(), nullptr);
    EXPECT_EQ(Gb::FindGo("imgMes"), scene.Find("imgMes"));
    EXPECT_EQ(Gb::FindGo("nothing"), nullptr);
    EXPECT_EQ(Gb::FindAndGetComponent<MesMan>("imgMes"), nullptr);
    Gb::Init();  // no banner component: only the result root would be hidden
    EXPECT_TRUE(scene.Find("imgMes")->activeSelf());
    // Absences show only as null pointers here and nothing is logged. Naming what a scene lacks is
    // the work of App::CheckGameScene.
    EXPECT_TRUE(TestLog::Lines().empty());
    Gb::Reset();
}

TEST(Gb, FindSearchesDepthFirstUnderTheRootHiddenObjectsIncluded) {
    engine::Scene scene;
    engine::SceneFile::Load(scene, R"(
objects:
  - name: Target
  - name: Root
    children:
      - name: A
        active: false
        children:
          - name: Target
            components: [{type: MesMan}]
      - name: Target
)",
                            "search scene");
    Gb::Create(AppType::Kanji);
    engine::GameObject* hidden = scene.Find("A")->GetChild(0);
    // Three objects are called Target. The one beside Root is out of the search, and the one
    // inside the hidden A comes before Root's own child because A's children are visited first. A
    // search level by level would give the other one.
    EXPECT_EQ(Gb::FindGo("Target"), hidden);
    EXPECT_EQ(Gb::FindAndGetComponent<MesMan>("Target"), hidden->GetComponent<MesMan>());
    Gb::Reset();
}

TEST(Gb, EditionValues) {
    const struct {
        AppType edition;
        const char* colour;
        float h, s;
        bool sansu, sansuSeries, kanjiSeries;
        float ruby;
    } cases[] = {
        {AppType::Sansu, "#00CAFF", -1, -1, true, true, false, 1},
        {AppType::Sugaku, "#FF99D3", 0.9f, 0.25f, false, true, false, 0},
        {AppType::Kanji, "#B7F068", 0.25f, -1, false, false, true, 1},
        {AppType::Kanji2, "#FF99D3", 0.9f, 0.25f, false, false, true, 0},
        {AppType::Kanji3, "#FF99D3", 0.9f, 0.25f, false, false, true, 0},
    };
    // An empty scene is enough, since these values follow from the edition and not from objects.
    engine::Scene scene;
    for (const auto& c : cases) {
        // The checks do not name their row, so the trace adds the edition's number to a failure.
        SCOPED_TRACE(static_cast<int>(c.edition));
        // Each Create follows the last without a Reset between them, so a new edition must fully
        // replace the one before.
        Gb::Create(c.edition);
        EXPECT_EQ(Gb::AppType(), c.edition);
        EXPECT_EQ(PlayContext::appType(), c.edition);
        EXPECT_EQ(Gb::HighlightColString(), c.colour);
        EXPECT_FLOAT_EQ(Gb::BackQuestionMarkH(), c.h);
        EXPECT_FLOAT_EQ(Gb::BackQuestionMarkS(), c.s);
        EXPECT_EQ(Gb::IsSansu(), c.sansu);
        EXPECT_EQ(Gb::IsSansuSeries(), c.sansuSeries);
        EXPECT_EQ(Gb::IsKanjiSeries(), c.kanjiSeries);
        EXPECT_FLOAT_EQ(Gb::RubySize(), c.ruby);
    }
    Gb::Create(AppType::Kanji);
    const engine::Color col = Gb::HighlightColor();
    // The colour is parsed from the same "#B7F068": B7 is 183, and 183 / 255 is about 0.718. The
    // string has no alpha, which therefore is 1.
    EXPECT_FLOAT_EQ(col.r, 0xB7 / 255.0f);
    EXPECT_FLOAT_EQ(col.g, 0xF0 / 255.0f);
    EXPECT_FLOAT_EQ(col.b, 0x68 / 255.0f);
    EXPECT_FLOAT_EQ(col.a, 1);
    Gb::Reset();
    // Reset must also clear the pointer held by PlayContext, or the play code would keep a status
    // that is gone.
    EXPECT_EQ(PlayContext::gameStatus(), nullptr);
}

TEST(Gb, ReplaceIntro) {
    engine::Scene scene;
    Gb::Create(AppType::Kanji);
    // An opening bracket starts a tag, and one still open at the end of the text is closed there.
    // A closing bracket with no opening one stays as plain text. The colour is the edition's
    // highlight, so Create has to come first.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"【漢字】の《読み》を", "<color=#B7F068>漢字</color>の<size=64>読み</size>を"},
        {"【漢字の読み", "<color=#B7F068>漢字の読み</color>"},
        {"《大きく", "<size=64>大きく</size>"},
        {"漢字】の読み》", "漢字】の読み》"},
        {"【a】【b】", "<color=#B7F068>a</color><color=#B7F068>b</color>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gb::ReplaceIntro(c.in), c.out) << c.in;
    Gb::Reset();
}

TEST(Gb, PlayerColours) {
    // Player 0 keeps full red and player 1 full blue; the other channels go from 0.75 to 1 with
    // white, so 0.5 gives 0.75 + 0.25 * 0.5 = 0.875. White is held to 0..1: 7 acts as 1 and -3 as
    // 0.
    const struct {
        int player;
        float white;
        engine::Color expected;
    } cases[] = {
        {0, 0, {1, 0.75f, 0.75f, 1}},      {1, 0, {0.75f, 0.75f, 1, 1}}, {1, 1, {1, 1, 1, 1}},
        {0, 0.5f, {1, 0.875f, 0.875f, 1}}, {1, 7, {1, 1, 1, 1}},         {0, -3, {1, 0.75f, 0.75f, 1}},
    };
    for (const auto& c : cases) {
        const engine::Color got = Gb::GetPlayerColor(c.player, c.white);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, 1);
    }
}

TEST(Gb, ScanTexture) {
    // One step of an 8-bit channel, the most that storing an alpha as a byte can shift it.
    const float byte = 1 / 255.0f;
    auto alpha = [](const engine::Texture& t, int y) { return t.GetPixel(0, y).a; };
    const auto low = Gb::CreateScanTex(0);
    ASSERT_EQ(low->width(), 1);
    ASSERT_EQ(low->height(), 256);
    EXPECT_NEAR(alpha(*low, 0), 0, byte);
    EXPECT_NEAR(alpha(*low, 128), 0.999f, byte);
    // Row 64 is halfway from the edge to the peak at 128. The expected value is 0.5 cubed over
    // 1.001, about 0.125, just as the peak is 1 / 1.001 = 0.999.
    EXPECT_NEAR(alpha(*low, 64), 0.125f / 1.001f, byte);
    // Stops at 127 because row 0 has no partner: 128 + 128 would be row 256, past the end.
    for (int d = 1; d < 128; ++d)
        EXPECT_EQ(alpha(*low, 128 - d), alpha(*low, 128 + d)) << d;
    EXPECT_EQ(low->GetPixel(0, 100).r, 1);

    const auto high = Gb::CreateScanTex(1);
    EXPECT_NEAR(alpha(*high, 128), 0.98f, byte);
    EXPECT_NEAR(alpha(*high, 127), 0.52f, 0.01f);
    EXPECT_NEAR(alpha(*high, 129), 0.52f, 0.01f);
    // At 1 the band shrinks to the five rows 128 - 2 to 128 + 2, and all others must be fully
    // clear.
    for (int y = 0; y < 256; ++y)
        EXPECT_EQ(alpha(*high, y) > 0, y >= 126 && y <= 130) << y;
}

class GbPraise : public LangFixture {};

TEST_F(GbPraise, PlainWordAndSuperFormats) {
    std::string table = "g1,すごい,Great\ng2,いいね,Nice\n";
    std::set<std::string> supers;
    for (int i = 1; i <= 16; ++i) {
        // Format i ends in i exclamation marks, so the 16 results all differ and each can be
        // traced to its row.
        table += "gs" + std::to_string(i) + ",{0}" + std::string(static_cast<size_t>(i), '!') + ",{0}" +
                 std::string(static_cast<size_t>(i), '!') + "\n";
        supers.insert("すごい" + std::string(static_cast<size_t>(i), '!'));
    }
    WriteTable(table);
    // Has to follow WriteTable, as it loads the table. Japanese picks the first column after the
    // key.
    TextManager::Init(LANGUAGE::JAPANESE);
    engine::Scene scene;
    Gb::Create(AppType::Kanji);
    // The table has only two plain words, so this count does not come from it.
    EXPECT_EQ(Gb::PraiseWordCnt(), 54);
    EXPECT_EQ(Gb::GetPraiseWord(false, 0), "すごい");
    EXPECT_EQ(Gb::GetPraiseWord(false, 1), "いいね");
    // The super format is drawn at random, so many draws are made and each has to be one of the
    // 16.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(supers.count(Gb::GetPraiseWord(true, 0))) << Gb::GetPraiseWord(true, 0);
    Gb::Reset();
}

}  // namespace
