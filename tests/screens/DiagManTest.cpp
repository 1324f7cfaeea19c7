#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/IDiagBtnPressedEventHandler.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "screens/DiagMan.h"
#include "support/TestLog.h"

namespace {

struct Listener : IDiagBtnPressedEventHandler {
    std::vector<std::string> heard;
    std::function<void()> onAnswer;
    DiagMan* diag = nullptr;
    void OnDiagBtnPressed(const std::string& diagId, int btnId) override {
        heard.push_back(diagId + " " + std::to_string(btnId) + (diag && diag->IsActive() ? " shown" : " hidden"));
        if (onAnswer) onAnswer();
    }
};

// The game's dialog subtree on its own.
class Dialog : public testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        Gb::Reset();
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        ASSERT_FALSE(engine::SceneFile::LoadFile(*scene, "assets/Scenes/Main/DiagBox.yaml").empty());
        diag = DiagMan::Instance();
        ASSERT_TRUE(diag);
    }
    void TearDown() override {
        engine::Tweens::Clear();
        scene.reset();
        Gb::Reset();
        engine::Input::Reset();
        engine::Time::Reset();
    }
    engine::GameObject* Go(std::string_view path) const { return scene->FindAllByPath(path).at(0); }
    bool Shown(std::string_view path) const { return Go(path)->activeInHierarchy(); }
    void BackKey() {
        engine::Input::Push(engine::InputEvent::Key("Escape", true));
        scene->RunFrame();
        engine::Input::Push(engine::InputEvent::Key("Escape", false));
        scene->RunFrame();
    }

    std::unique_ptr<engine::Scene> scene;
    DiagMan* diag = nullptr;
};

TEST_F(Dialog, StartsHiddenAndTheBackKeyAnswersOneOnlyWhileShown) {
    EXPECT_FALSE(diag->IsActive());
    Listener l;
    diag->Show(&l, "Review", "?", 0.5f, "yes", "no");
    diag->OnBtnPressed(0);  // hidden again
    BackKey();
    EXPECT_EQ(l.heard, (std::vector<std::string>{"Review 0 hidden"}));

    // No buttons: the back key closes it; so does a tap on the backdrop.
    diag->Show(&l, "Challenge", "?", 0.7f);
    for (const char* row : {"1btnRoot", "2btnRoot", "3btnRoot"}) EXPECT_FALSE(Shown(row)) << row;
    BackKey();
    EXPECT_FALSE(diag->IsActive());
    diag->Show(&l, "Challenge", "?", 0.7f);
    Go("imgBack")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(l.heard, (std::vector<std::string>{"Review 0 hidden", "Challenge 1 hidden", "Challenge 1 hidden"}));
    // With buttons the backdrop does nothing.
    diag->Show(&l, "Challenge", "?", 0.7f, "yes");
    Go("imgBack")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(diag->IsActive());
}

TEST_F(Dialog, AnswerHidesAndForgetsBeforeCallingSoANestedDialogStays) {
    Listener first, second;
    first.diag = second.diag = diag;
    int called = 0;
    first.onAnswer = [&] { diag->Show(&second, "Review", "again?", 0.5f, "yes", "no", std::nullopt, true); };
    diag->Show(&first, "Challenge", "play?", 0.7f, "yes", "no");
    Go("2btnRoot/btn2")->GetComponent<engine::Button>()->onClick.Invoke();  // the scene's binding
    EXPECT_EQ(first.heard, (std::vector<std::string>{"Challenge 1 hidden"}));
    EXPECT_TRUE(diag->IsActive());
    EXPECT_EQ(diag->DiagId(), "Review");

    diag->OnBtnPressed(0);
    EXPECT_EQ(second.heard, (std::vector<std::string>{"Review 0 hidden"}));
    EXPECT_EQ(first.heard.size(), 1u);  // forgotten
    EXPECT_EQ(diag->DiagId(), "Review");  // kept after the answer

    // A callback dialog clears the id; a nested callback dialog also stays.
    diag->Show([&](int b) {
        called = b + 10;
        diag->Show([&](int b2) { called = b2 + 20; }, "second", 0.5f, "ok");
    }, "first", 0.5f, "a", "b", "c");
    EXPECT_FALSE(diag->DiagId());
    diag->OnBtnPressed(2);
    EXPECT_EQ(called, 12);
    EXPECT_TRUE(diag->IsActive());
    diag->OnBtnPressed(0);
    EXPECT_EQ(called, 20);
    EXPECT_FALSE(diag->IsActive());
}

TEST_F(Dialog, RowsFollowTheButtonCountAndTheHeightTheRatio) {
    using L = DiagMan::BtnText;
    struct Case {
        L b1, b2, b3;
        int row;  // 0: none
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {std::nullopt, "no", "x", 0, {}},
        {"yes", std::nullopt, std::nullopt, 1, {"yes"}},
        {"yes", std::nullopt, "third", 1, {"yes"}},  // a third without a second is ignored
        {"yes", "no", std::nullopt, 2, {"yes", "no"}},
        {"yes", "no", "later", 3, {"yes", "no", "later"}},
    };
    for (const Case& c : cases) {
        diag->Show([](int) {}, "message", 0.5f, c.b1, c.b2, c.b3);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(Shown(std::to_string(r) + "btnRoot"), r == c.row) << c.row;
        for (size_t b = 0; b < c.labels.size(); ++b) {
            const std::string path = std::to_string(c.row) + "btnRoot/btn" + std::to_string(b + 1) + "/txtBtn";
            EXPECT_EQ(Go(path)->GetComponent<engine::Label>()->text(), c.labels[b]) << path;
        }
    }
    auto* rect = Go("imgDiagBox")->rectTransform();
    const float x0 = rect->anchorMin().x, x1 = rect->anchorMax().x;
    for (const auto& [ratio, lo, hi] : {std::tuple{0.7f, 0.15f, 0.85f}, {1.0f, 0.0f, 1.0f}, {0.5f, 0.25f, 0.75f}}) {
        diag->Show([](int) {}, "m", ratio, "ok");
        EXPECT_FLOAT_EQ(rect->anchorMin().y, lo);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, hi);
        EXPECT_FLOAT_EQ(rect->anchorMin().x, x0);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, x1);
    }
}

TEST_F(Dialog, PopInRunsOnlyWhenAskedAndAPlainShowStopsIt) {
    engine::Transform* box = Go("imgDiagBox")->transform();
    diag->Show([](int) {}, "m", 0.5f, "ok", std::nullopt, std::nullopt, true);
    scene->RunFrame();
    scene->RunFrame();
    EXPECT_GT(box->localScale().x, 1.5f);
    diag->Show([](int) {}, "m", 0.5f, "ok");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(box->localScale().x, 1);
        EXPECT_NEAR(box->localEulerAngles().y, 0, 1e-3);
        scene->RunFrame();
    }
}

// A message too wide for the box is broken between its phrases (at its spaces), never inside
// a word, into lines that each fit; the game's own dialog texts in both languages.
TEST_F(Dialog, AMessageBreaksOnlyBetweenPhrasesAndEachLineFits) {
    engine::Label* mes = Go("txtMes")->GetComponent<engine::Label>();
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::Init(lang);
        std::vector<std::string> messages = {TextManager::Get(TextKey::please_review)};
        for (const auto& [rarity, count] : {std::pair{1, 3}, {5, 12}, {3, 20}})
            messages.push_back(
                Formatter::Format(TextManager::Get(TextKey::confirm_challenge), rarity, count));
        messages.push_back(lang == LANGUAGE::JAPANESE
                               ? "とても ながい メッセージが はいった ときも ことばの とちゅうで きれずに "
                                 "ちゃんと よめるように なって いるかな？"
                               : "A very long message that could never fit on one line of the box is broken "
                                 "between its words and nowhere else");
        int broken = 0;
        for (const std::string& m : messages) {
            diag->Show([](int) {}, m, 0.7f, "yes", "no");
            scene->RunFrame();
            const std::string shown = mes->text();
            // The same words in the same order: only spaces may have become line breaks.
            std::string flat = shown, source = Util::GetRubyBody(m);
            std::replace(flat.begin(), flat.end(), '\n', ' ');
            std::replace(source.begin(), source.end(), '\n', ' ');
            EXPECT_EQ(flat, source) << shown;
            // The label breaks no line of its own, and every line fits the box unsqueezed.
            const engine::TextInfo& info = mes->textInfo();
            EXPECT_EQ(info.lines.size(),
                      static_cast<size_t>(std::count(shown.begin(), shown.end(), '\n') + 1))
                << shown;
            EXPECT_LE(info.renderedWidth, mes->rect()->rect().width + 0.5f) << shown;
            EXPECT_FLOAT_EQ(mes->transform()->localScale().x, 1) << shown;
            broken += std::count(shown.begin(), shown.end(), '\n') > std::count(m.begin(), m.end(), '\n');
        }
        EXPECT_GE(broken, 1);  // the long message at least
    }
    TextManager::Init(LANGUAGE::JAPANESE);
}

TEST(DialogScene, MissingPartsAreLoggedOnceAndPassedOver) {
    Gb::Reset();
    engine::Scene scene;
    scene.MakeCurrent();
    TestLog::Expect("DiagMan: \"DiagBox\" has no");
    const char* text = R"(objects:
  - name: DiagBox
    components: [{type: DiagMan}]
    children:
      - name: imgBack
        components: [{type: Image}]
        children:
          - name: imgDiagBox
            children:
              - name: 2btnRoot
                children:
                  - name: btn1
)";
    ASSERT_FALSE(engine::SceneFile::Load(scene, text, "diag.yaml").empty());
    DiagMan* diag = DiagMan::Instance();
    ASSERT_TRUE(diag);
    const int errors = TestLog::Count("DiagMan:");
    EXPECT_EQ(errors, 5);  // rows 1 and 3, the unlabelled and the missing button of row 2, txtMes
    int answer = -1;
    diag->Show([&](int b) { answer = b; }, "m", 0.5f, "yes", "no");
    diag->Show([&](int b) { answer = b; }, "m", 0.5f, "a", "b", "c");
    diag->OnBtnPressed(0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(TestLog::Count("DiagMan:"), errors);
    Gb::Reset();
}

}  // namespace
