/*
 * Checks the components that fit a scene to the current language: TextLocalizer for text, ruby and
 * width, ImageLocalizer for pictures, and how scene files set their fields. The text tests write a
 * small table and call TextManager::Init to load it for a language. They then build a hidden
 * object, set its fields and show it, which makes the localizer fill the label. A language change
 * reaches an object when it is shown again or refilled by a direct call.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "LangFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/FontAssetSwitcher.h"
#include "frame/ImageLocalizer.h"
#include "frame/TextLocalizer.h"
#include "frame/TextManager.h"
#include "support/TestLog.h"

using engine::GameObject;

namespace {

class TextLocalizerTest : public LangFixture {
  protected:
    void SetUp() override {
        LangFixture::SetUp();
        // Each row is key, Japanese, English. Init comes after the write; tests that replace the
        // table call it again to see the new rows.
        WriteTable(
            "score,得点,Score\n"
            "seconds,秒,sec\n"
            "what_kanji,[漢字:かんじ]は{0}？,Kanji {0}?\n"
            "yes,はい,Yes\n");
        TextManager::Init(LANGUAGE::JAPANESE);
    }
    // A hidden object with a label and a localizer whose fields the test sets before showing it.
    template <typename L>
    std::pair<L*, TextLocalizer*> Make(TextKey key) {
        GameObject* o = scene.CreateObject("label");
        o->EnsureRectTransform()->SetSizeDelta({400, 100});
        // Hidden before the localizer is added, so its first fill waits until the test has set the
        // fields and shows the object. L is the label type, Text or Label.
        o->SetActive(false);
        L* l = o->AddComponent<L>();
        l->SetText("from scene");
        TextLocalizer* t = o->AddComponent<TextLocalizer>();
        t->key = key;
        return {l, t};
    }
    engine::Scene scene;
};

TEST_F(TextLocalizerTest, FillsFromKeyTemplateAndValues) {
    // One row: the fields given to the localizer and the text the label should then show.
    struct Case {
        TextKey key;
        std::vector<TextKey> additional;
        std::string templ;
        std::vector<std::string> values;
        bool lf;
        const char* expected;
    };
    // In a template $0 is the key's own text, $1 the first additional key's, and {0}, {1} are
    // values. Without a template the additional keys have no effect, and with key none the text
    // from the scene stays. Four values fill nothing: the placeholders remain as written. In the
    // last row the joined text 得点はい is broken after its first and third characters.
    const Case cases[] = {
        {TextKey::none, {}, "", {}, false, "from scene"},
        {TextKey::score, {}, "", {}, false, "得点"},
        {TextKey::score, {TextKey::seconds}, "$0 ($1)", {}, false, "得点 (秒)"},
        {TextKey::score, {TextKey::seconds}, "", {}, false, "得点"},
        {TextKey::score, {}, "$0: {0}/{1}", {"3", "5"}, false, "得点: 3/5"},
        {TextKey::score, {}, "{0}{1}{2}{3}", {"a", "b", "c", "d"}, false, "{0}{1}{2}{3}"},
        {TextKey::score, {TextKey::yes}, "$0$1", {}, true, "得\n点は\nい"},
    };
    for (const Case& c : cases) {
        auto [label, loc] = Make<engine::Text>(c.key);
        loc->additionalKey = c.additional;
        loc->text = c.templ;
        loc->values = c.values;
        loc->setLF = c.lf;
        label->gameObject()->SetActive(true);
        EXPECT_EQ(label->text(), c.expected);
        engine::Destroy(label->gameObject());
    }
}

// A heading starts with a capital in English, whatever the case the key's text has for its
// place inside sentences; Japanese stays as it is.
TEST_F(TextLocalizerTest, AHeadingStartsCapitalised) {
    WriteTable("seconds,秒,sec\nscore,得点,Score\n");
    for (const auto& [lang, key, expected] : {std::tuple{LANGUAGE::ENGLISH, TextKey::seconds, "Sec"},
                                              std::tuple{LANGUAGE::ENGLISH, TextKey::score, "Score"},
                                              std::tuple{LANGUAGE::JAPANESE, TextKey::seconds, "秒"}}) {
        TextManager::Init(lang);
        auto [label, loc] = Make<engine::Text>(key);
        loc->heading = true;
        label->gameObject()->SetActive(true);
        EXPECT_EQ(label->text(), expected);
        engine::Destroy(label->gameObject());
    }
}

TEST_F(TextLocalizerTest, SettingTheKeyRefillsAndALanguageSwitchShowsOnNextShow) {
    auto [label, loc] = Make<engine::Text>(TextKey::score);
    label->gameObject()->SetActive(true);
    loc->SetKey(TextKey::yes);
    EXPECT_EQ(loc->Key(), TextKey::yes);
    EXPECT_EQ(label->text(), "はい");
    // The switch alone leaves the shown text as it is; hiding and showing the object refills it in
    // the new language.
    TextManager::Toggle();
    EXPECT_EQ(label->text(), "はい");
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "Yes");
}

TEST_F(TextLocalizerTest, RubyWaitsForTheFirstFrameThenFollowsEveryRefill) {
    auto [label, loc] = Make<engine::Label>(TextKey::what_kanji);
    // Fills {0} in the table text. The bracketed part, [漢字:かんじ], holds the base text and its
    // reading.
    loc->values = {"何"};
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "[漢字:かんじ]は何？");  // created: no ruby before its first frame
    EXPECT_EQ(label->gameObject()->Find("_ruby0"), nullptr);
    // The first frame takes the markup out of the text and puts the reading in a child named
    // _ruby0.
    scene.RunFrame();
    EXPECT_TRUE(loc->started);
    EXPECT_EQ(label->text(), "漢字は何？");
    GameObject* ruby = label->gameObject()->Find("_ruby0");
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->activeSelf());
    loc->values = {"誰"};
    loc->InitText();  // after the first frame the ruby is laid again at once
    EXPECT_EQ(label->text(), "漢字は誰？");
    EXPECT_TRUE(ruby->activeSelf());
    EXPECT_TRUE(loc->rubyAdded);
}

TEST_F(TextLocalizerTest, RubyUsesTheCommonAndOwnScale) {
    auto [label, loc] = Make<engine::Label>(TextKey::what_kanji);
    label->SetFontSize(40);
    loc->rubySize = 0.5f;
    // A static factor shared by all localizers. At 0 the markup is still removed but no ruby child
    // is made. {0} stays in the text because this test sets no values.
    TextLocalizer::rubySizeCommon = 0;  // an edition without ruby
    label->gameObject()->SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(label->text(), "漢字は{0}？");
    EXPECT_EQ(label->gameObject()->Find("_ruby0"), nullptr);
    TextLocalizer::rubySizeCommon = 1;
    loc->InitText();
    ASSERT_NE(label->gameObject()->Find("_ruby0"), nullptr);
    // Font size 40 times own scale 0.5 times common scale 1 gives 20.
    EXPECT_FLOAT_EQ(label->gameObject()->Find("_ruby0")->GetComponent<engine::Label>()->fontSizeMax(), 20);
}

TEST_F(TextLocalizerTest, WidthFitNeverScalesBeyondTheOriginalScale) {
    WriteTable("score,とても長い長い長い長い長い長い長い長い長い長い得点の見出し,Score\n");
    TextManager::Init(LANGUAGE::JAPANESE);
    // Runs once with Text and once with Label, which must both fit the same way.
    for (bool rich : {false, true}) {
        GameObject* o = scene.CreateObject("fit");
        o->EnsureRectTransform()->SetSizeDelta({200, 50});
        // Starting from 0.8 rather than 1 shows that the limit is the object's own scale.
        o->transform()->SetLocalScale({0.8f, 1, 1});
        o->SetActive(false);
        if (rich)
            o->AddComponent<engine::Label>();
        else
            o->AddComponent<engine::Text>();
        TextLocalizer* loc = o->AddComponent<TextLocalizer>();
        loc->key = TextKey::score;
        loc->autoAdjustScaleX = true;
        o->SetActive(true);
        const float squeezed = o->transform()->localScale().x;
        EXPECT_GT(squeezed, 0) << rich;
        EXPECT_LT(squeezed, 0.8f) << rich;
        // The scale before fitting is kept, so that a later fit starts from it and not from the
        // squeezed value.
        EXPECT_EQ(loc->originalScale, engine::Vector3(0.8f, 1, 1));
        loc->SetKey(TextKey::none);
        WriteTable("score,短,S\n");
        TextManager::Init(LANGUAGE::JAPANESE);
        loc->SetKey(TextKey::score);
        // The short text fits, so x returns to exactly 0.8: neither left squeezed nor stretched to
        // fill the width.
        EXPECT_FLOAT_EQ(o->transform()->localScale().x, 0.8f) << rich;
        // Puts the long text back for the second pass of the loop.
        WriteTable("score,とても長い長い長い長い長い長い長い長い長い長い得点の見出し,Score\n");
        TextManager::Init(LANGUAGE::JAPANESE);
    }
}

TEST_F(TextLocalizerTest, ImageFollowsTheLanguage) {
    GameObject* o = scene.CreateObject("img");
    o->SetActive(false);
    engine::Image* image = o->AddComponent<engine::Image>();
    image->SetSprite({"Textures/title_ja", {10, 10}, nullptr});
    ImageLocalizer* loc = o->AddComponent<ImageLocalizer>();
    // The list holds the pictures for languages other than Japanese, English first. The Japanese
    // one is the sprite already on the Image, which the localizer must remember to be able to
    // return to it.
    loc->image = {{"Textures/title_en", {10, 10}, nullptr}};
    o->SetActive(true);
    EXPECT_EQ(image->sprite().path, "Textures/title_ja");
    TextManager::Init(LANGUAGE::ENGLISH);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(image->sprite().path, "Textures/title_en");
    TextManager::Init(LANGUAGE::JAPANESE);
    loc->SetSprite();
    EXPECT_EQ(image->sprite().path, "Textures/title_ja");

    TestLog::Expect("no picture for ENGLISH");
    // With no entry for English the picture on show is kept, and the log names the language and
    // the object.
    loc->image.clear();
    TextManager::Init(LANGUAGE::ENGLISH);
    loc->SetSprite();
    EXPECT_EQ(image->sprite().path, "Textures/title_ja");
    EXPECT_TRUE(TestLog::Contains("ImageLocalizer: no picture for ENGLISH on img"));
}

TEST_F(TextLocalizerTest, SceneFilesNameKeysByRow) {
    // Keys may be given by name or by number: 24 in additionalKey is read as score.
    const char* yaml =
        "objects:\n"
        "  - name: title\n"
        "    components:\n"
        "      - type: TextLocalizer\n"
        "        key: score\n"
        "        additionalKey: [seconds, 24]\n"
        "        text: \"$0/$1\"\n"
        "        rubySize: 0.5\n"
        "      - type: ImageLocalizer\n"
        "        image: [Textures/title_en]\n"
        "      - type: FontAssetSwitcher\n"
        "        kanjiSourceHanSerif: true\n";
    const auto objects = engine::SceneFile::Load(scene, yaml, "test.yaml");
    ASSERT_EQ(objects.size(), 1u);
    TextLocalizer* loc = objects[0]->GetComponent<TextLocalizer>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->key, TextKey::score);
    EXPECT_EQ(loc->additionalKey, (std::vector<TextKey>{TextKey::seconds, TextKey::score}));
    EXPECT_FLOAT_EQ(loc->rubySize, 0.5f);
    // The file gives the object no label, so one is added here and InitText is called by hand. $0
    // is score and $1 is seconds, giving 得点/秒.
    engine::Text* label = objects[0]->AddComponent<engine::Text>();
    loc->InitText();
    EXPECT_EQ(label->text(), "得点/秒");
    ASSERT_EQ(objects[0]->GetComponent<ImageLocalizer>()->image.size(), 1u);
    EXPECT_EQ(objects[0]->GetComponent<ImageLocalizer>()->image[0].path, "Textures/title_en");
    ASSERT_NE(objects[0]->GetComponent<FontAssetSwitcher>(), nullptr);
    EXPECT_TRUE(objects[0]->GetComponent<FontAssetSwitcher>()->kanjiSourceHanSerif);

    TestLog::Expect("no text key");
    // The unknown key is on the fifth line of this text, and the message must point there as
    // bad.yaml:5.
    engine::SceneFile::Load(scene,
                            "objects:\n  - name: bad\n    components:\n      - type: TextLocalizer\n"
                            "        key: no_such_key\n",
                            "bad.yaml");
    EXPECT_TRUE(TestLog::Contains("bad.yaml:5"));
    EXPECT_TRUE(TestLog::Contains("no text key \"no_such_key\""));
}

}  // namespace
