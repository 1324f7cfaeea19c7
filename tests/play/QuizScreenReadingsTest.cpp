#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "frame/SceneExtension.h"
#include "frame/TextKey.h"
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

// The quiz screen with the game's own text table: a two-question banner quiz whose intro and
// choices carry readings, its last question the harder one.
class QuizScreenReadings : public QuizScreenTest {
  protected:
    void SetUp() override {
        QuizScreenTest::SetUp();
        engine::Resources::SetAssetsDir(KQ_ASSETS_DIR);
        // The game's dark backdrop behind the screen.
        engine::GameObject* back = scene->CreateObject("Backdrop", scene->Find("Panel"));
        back->SetAsFirstSibling();
        back->EnsureRectTransform()->SetSizeDelta({1920, 1080});
        back->AddComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.07f, 0.16f));
    }
    void TearDown() override {
        engine::Platform::SetScreenSize(1920, 1080);
        QuizScreenTest::TearDown();
    }
    void Start(LANGUAGE lang) {
        TextManager::Init(lang);
        TestMode* m = AddMode([](TestMode& t) {
            t.qzSeqence = QzSeqence::Sub, t.qzBtn = QzBtn::Btn4, t.qzAnsMode = QzAnsMode::Instant;
            t.qsCnt = 2, t.qsCnt2ndLevel = 1, t.choiceCnt = 4, t.maxScore = 100, t.questionDuration = 30;
            t.lockTime = 2, t.kpExp = KanjiProp::ChrYomi, t.tkIntro = TextKey::kjmienai_intro;
            t.kcChoice.kpCheckDup = KanjiProp::Chr;
        });
        StartPlay({m}, false);
    }
    bool RunUntil(STEP s, float seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS); ++i) {
            if (mm->Step() == s) return true;
            Frame();
        }
        return mm->Step() == s;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS); ++i)
            Frame();
    }

    // Every reading shown on the quiz screen: its height on the screen in pixels (the size of
    // its font there) and its ink's box on the screen.
    struct Reading {
        std::string where;
        engine::GameObject* host = nullptr;
        float pixels = 0;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    };
    std::vector<Reading> Readings() const {
        std::vector<Reading> out;
        for (engine::Label* r : mainRoot->GetComponentsInChildren<engine::Label>()) {
            if (!r->gameObject()->name().starts_with("_ruby") || r->text().empty()) continue;
            engine::GameObject* host = r->gameObject()->transform()->parent()->gameObject();
            r->ForceMeshUpdate();
            const engine::Transform* rt = r->gameObject()->transform();
            Reading g{host->name() + " " + r->text(), host};
            for (const engine::TextCharacter& c : r->textInfo().characters) {
                if (!c.isVisible) continue;
                g.pixels = std::max(g.pixels, c.pointSize * rt->lossyScale().y);
                const engine::Vector3 lo = rt->TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0});
                const engine::Vector3 hi = rt->TransformPoint({c.topRight.x, c.topRight.y, 0});
                g.left = std::min(g.left, lo.x), g.right = std::max(g.right, hi.x);
                g.bottom = std::min(g.bottom, lo.y), g.top = std::max(g.top, hi.y);
            }
            out.push_back(g);
        }
        return out;
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "quiz_readings";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    }
};

// A child must read the readings: on a 1280 x 720 screen each is at least 10 pixels high, and
// none is cut: those of the intro stay inside its window, those of a choice inside its button.
TEST_F(QuizScreenReadings, ReadingsAreLargeEnoughAndWhole) {
    engine::Platform::SetScreenSize(1280, 720);
    Start(LANGUAGE::JAPANESE);
    std::set<std::string> seen;
    auto inside = [](const Reading& r, const engine::GameObject* box) {
        engine::Vector3 c[4];
        box->rectTransform()->GetWorldCorners(c);
        EXPECT_TRUE(r.left >= c[0].x && r.right <= c[2].x && r.bottom >= c[0].y && r.top <= c[2].y)
            << r.where << " leaves " << box->name();
    };
    // The pressed choice flies to its player's plate, out of its box, as it should, and shrinks
    // out of sight there.
    auto check = [&](const char* moment, bool settled = true) {
        SCOPED_TRACE(moment);
        for (const Reading& r : Readings()) {
            const std::string label = r.host->name();
            seen.insert(label);
            if (!settled && r.pixels == 0) continue;
            EXPECT_GE(r.pixels, 10.f) << r.where;
            if (!settled) continue;
            inside(r, scene->Find("Panel"));
            if (label == "txtIntro") inside(r, mm->imgIntroWindow->gameObject());
            if (label == "txtChoice") inside(r, r.host->transform()->parent()->gameObject());
        }
    };
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(1.5f);
    check("question 1");
    Shot("question_1280.png");
    std::string why;
    ASSERT_TRUE(engine::PointerInput::Press("ansbtn1_" + std::to_string(gs->CurQs()->collectAns + 1), &why))
        << why;
    Run(0.8f);
    check("right answer", false);
    ASSERT_TRUE(RunUntil(STEP::SUB_START));
    Run(0.6f);
    check("harder question's banner");
    Shot("banner_1280.png");
    EXPECT_TRUE(seen.contains("txtIntro") && seen.contains("txtChoice") && seen.contains("txtQsNum"))
        << testing::PrintToString(seen);
}

// A praise word stands on the screen and off the question's window, whatever the mark's offset
// and the screen's shape.
TEST_F(QuizScreenReadings, PraiseWordsStayOnTheScreenAndOffTheQuestion) {
    for (const engine::Vector2 screen : {engine::Vector2(1920, 1080), engine::Vector2(1440, 1080)}) {
        for (const float offset : {0.f, -300.f}) {
            SCOPED_TRACE(std::to_string(int(screen.x)) + " offset " + std::to_string(int(offset)));
            engine::Platform::SetScreenSize(int(screen.x), int(screen.y));
            Start(LANGUAGE::JAPANESE);
            modes.back()->markOffset = offset;
            ASSERT_TRUE(RunUntil(STEP::MAIN));
            Run(1.5f);
            std::string why;
            ASSERT_TRUE(
                engine::PointerInput::Press("ansbtn1_" + std::to_string(gs->CurQs()->collectAns + 1), &why))
                << why;
            Run(1.2f);  // the mark has bounced to its size
            engine::Label* praise = mm->txtPraise[0];
            ASSERT_TRUE(praise && praise->gameObject()->activeInHierarchy());
            float left = 1e9f, right = -1e9f, top = -1e9f;
            praise->ForceMeshUpdate();
            for (const engine::TextCharacter& c : praise->textInfo().characters) {
                if (!c.isVisible) continue;
                const engine::Vector3 lo =
                    praise->transform()->TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0});
                const engine::Vector3 hi =
                    praise->transform()->TransformPoint({c.topRight.x, c.topRight.y, 0});
                left = std::min(left, lo.x), right = std::max(right, hi.x), top = std::max(top, hi.y);
            }
            engine::Vector3 window[4];
            mm->imgIntroWindow->rect()->GetWorldCorners(window);
            EXPECT_GE(left, 0);
            EXPECT_LE(right, screen.x);
            EXPECT_LE(top, window[0].y + 1);
            mainRoot->SetActive(false);
            Frame();
        }
    }
}

// The intro line grew for its readings: the longest intro of any quiz, in either language,
// still lies on the screen with its window.
TEST_F(QuizScreenReadings, EveryIntroFitsTheScreen) {
    engine::Label* intro = scene->Find("txtIntro")->GetComponent<engine::Label>();
    for (const LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::Init(lang);
        const float squeeze = lang == LANGUAGE::JAPANESE ? 1.f : 0.8f;
        int intros = 0;
        for (int k = 0; k < 1000; ++k) {
            const std::string_view name = TextKeyName(static_cast<TextKey>(k));
            if (name.find("_intro") == std::string_view::npos) continue;
            std::string text = "Q." + TextManager::Get(static_cast<TextKey>(k));
            // The widest values the modes put in: a kanji, a reading, a count.
            for (const auto& [from, to] : {std::pair{"{c}", "漢"}, {"{y}", "しょうがつ"}, {"{f}", "10"}})
                for (size_t at; (at = text.find(from)) != std::string::npos;)
                    text.replace(at, std::string_view(from).size(), to);
            SceneExtension::SetTextWithRuby(intro, text, 1);
            EXPECT_LE(intro->preferredWidth() * squeeze, 1920 - 2 * 40) << name << ": " << text;
            ++intros;
        }
        EXPECT_GT(intros, 10);
    }
}

// Pictures of the quiz screen's moments with readings, in both languages and at both screen
// sizes, written to out/quiz_readings/ under the test's working folder.
TEST_F(QuizScreenReadings, PicturesInBothLanguages) {
    for (const LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        for (const int w : {1280, 1920}) {
            engine::Platform::SetScreenSize(w, w * 9 / 16);
            const std::string tag =
                std::string(lang == LANGUAGE::JAPANESE ? "ja_" : "en_") + std::to_string(w);
            Start(lang);
            ASSERT_TRUE(RunUntil(STEP::MAIN));
            Run(1.5f);
            Shot(tag + "_question.png");
            std::string why;
            ASSERT_TRUE(
                engine::PointerInput::Press("ansbtn1_" + std::to_string(gs->CurQs()->collectAns + 1), &why))
                << why;
            Run(0.8f);
            Shot(tag + "_right.png");
            ASSERT_TRUE(RunUntil(STEP::SUB_START));
            Run(0.6f);
            Shot(tag + "_banner.png");
            mainRoot->SetActive(false);
            Frame();
        }
    }
}

}  // namespace
