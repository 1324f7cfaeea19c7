#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ColorContrast.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "play/Com.h"
#include "play/QzDat.h"
#include "screens/DiagMan.h"
#include "screens/DictMan.h"
#include "screens/MenuFixture.h"
#include "screens/ResultMan.h"

using testsupport::Contrast;

namespace {

// The least a child reads at ease on a 1280 x 720 screen: the letters at least 10 pixels high
// (the middle letter of a label: kana for Japanese; for English the small letters without
// ascenders, at least 9 pixels, or the capitals and figures where there are none), a reading
// over a kanji at least 10 pixels in its font, letters squeezed to no less than 70 % of their
// width (letters of 30 pixels and more may be narrower), and a contrast with what lies behind
// of 4.5 : 1 (3 : 1 for large letters).
constexpr float MIN_LETTER = 10, MIN_X_HEIGHT = 9, MIN_READING = 10, MIN_SQUEEZE = 0.7f,
                SQUEEZE_FREE_LETTER = 30;
constexpr float MIN_CONTRAST = 4.5f, MIN_CONTRAST_LARGE = 3, LARGE_LETTER = 16;

// The dictionary wheel's readings stay small by design: over the selected kanji they are its
// side note, over the faded side slots a hint of what turns in.
bool SmallReadingLeftAsIs(engine::GameObject* ruby) {
    return SceneExtension::HasParent(ruby, "ChrSelRoot");
}

engine::Color Over(engine::Color top, engine::Color under) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return engine::Color(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
                         top.b * a + under.b * (1 - a), 1);
}

// Every screen but the quiz: the title, each panel of the menu, the dictionary, the result
// screen's moments and the dialogs, in each edition and language, at 1280 x 720.
class ReadableText : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        SetScreen(1280, 720);
    }
    void TearDown() override {
        QzDat::instance().Create(Gb::BuildAppType());
        MenuTest::TearDown();
    }
    void OpenAs(AppType edition, LANGUAGE lang) {
        // A fresh record each time: no saved play of the last round opens the continue panel.
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        engine::Prefs::Open(dir);
        Load();
        engine::Random::InitState(7);  // the same backgrounds, spins and comments each run
        Frames(1);
        // Another edition's registry in the scene of this one; the screens that keep the
        // record of the scene's own (the title, the result) are seen in this one only.
        if (edition != Gb::BuildAppType()) {
            Gb::Create(edition);
            QzDat::instance().Create(edition);
            Gb::GameStatus()->Init();
        }
        gs = Gb::GameStatus();
        if (TextManager::Language() != lang) {
            Gb::Director()->SetScrMode(ScreenMode::MENU);
            Frames(1);
            Menu()->OnBtnPressed("Lang");
            Settle();
        }
    }

    struct Seen {
        std::string what;
        engine::GameObject* object = nullptr;
        float letter = 0, reading = 0, squeeze = 1;
        double contrast = 21;
        bool ruby = false, large = false, xHeight = false;
        std::string leaves;  // the box it leaves, if any
    };

    // The shown labels with their letters' size, squeeze and contrast on the screen, and
    // whether their ink leaves their own box or the card or button they lie on.
    std::vector<Seen> Look(const std::string& screen, const char* under) {
        std::vector<engine::Label*> shown;
        for (engine::Label* l : scene->FindObjectsOfType<engine::Label>()) {
            if (under && !SceneExtension::HasParent(l->gameObject(), under)) continue;
            if (!l->gameObject()->activeInHierarchy() || !l->enabled() || l->text().empty()) continue;
            const float alpha = l->color().a * engine::CanvasGroup::GroupAlpha(l->gameObject());
            if (alpha < 0.05f) continue;
            // The dictionary's wheel fades and shrinks the kanji beside the chosen one on purpose.
            if (alpha < 0.99f && SceneExtension::HasParent(l->gameObject(), "ChrSelRoot")) continue;
            shown.push_back(l);
        }
        // What lies behind the labels: the screen drawn once without any of them.
        engine::SceneRenderer renderer;
        for (engine::Label* l : shown)
            l->SetEnabled(false);
        renderer.Render(*scene);
        for (engine::Label* l : shown)
            l->SetEnabled(true);
        const engine::RenderTexture& back = renderer.frame();
        const float w = static_cast<float>(back.width()), h = static_cast<float>(back.height());

        std::vector<Seen> out;
        for (engine::Label* l : shown) {
            l->ForceMeshUpdate();
            const engine::Transform* t = l->transform();
            const engine::Vector3 scale = t->lossyScale();
            Seen s;
            s.what = screen + ": " + l->gameObject()->HierarchyPath() + " \"" + l->text() + "\"";
            s.object = l->gameObject();
            s.ruby = l->gameObject()->name().starts_with("_ruby");
            std::vector<float> heights, small;  // every letter's ink height; those of a c e m n ...
            float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
            engine::Color ink(0, 0, 0, 0);
            int inked = 0;
            for (const engine::TextCharacter& c : l->textInfo().characters) {
                if (!c.isVisible) continue;
                const engine::Vector3 lo = t->TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0});
                const engine::Vector3 hi = t->TransformPoint({c.topRight.x, c.topRight.y, 0});
                heights.push_back(hi.y - lo.y);
                if (std::u16string_view(u"acemnorsuvwxz").find(c.character) != std::u16string_view::npos)
                    small.push_back(hi.y - lo.y);
                s.reading = std::max(s.reading, c.pointSize * scale.y);
                s.squeeze = std::min(s.squeeze, c.widthScale * scale.x / scale.y);
                left = std::min(left, lo.x), right = std::max(right, hi.x);
                bottom = std::min(bottom, lo.y), top = std::max(top, hi.y);
                ink = ink + c.vertexColors[0];
                ++inked;
            }
            if (heights.empty() || right < 0 || left > w || top < 0 || bottom > h)
                continue;  // not on the screen
            s.xHeight = !small.empty();
            std::vector<float>& measured = small.empty() ? heights : small;
            std::nth_element(measured.begin(), measured.begin() + static_cast<long>(measured.size() / 2),
                             measured.end());
            s.letter = measured[measured.size() / 2];
            s.large = s.letter >= LARGE_LETTER;

            auto leaves = [&](const engine::GameObject* box, float slack) {
                engine::Vector3 c[4];
                box->rectTransform()->GetWorldCorners(c);
                return left < c[0].x - slack || right > c[2].x + slack || bottom < c[0].y - slack ||
                       top > c[2].y + slack;
            };
            // A window's neighbours of the shown value are cut off by the window on purpose.
            bool masked = false;
            for (engine::Transform* up = l->transform()->parent(); up && !masked; up = up->parent())
                if (up->gameObject()->GetComponent<engine::RectMask>()) masked = leaves(up->gameObject(), 1);
            if (masked) continue;
            // A reading may rise over its kanji's line box; it must stay on the kanji's button.
            if (!s.ruby && leaves(l->gameObject(), 1)) s.leaves = "its box";
            for (const engine::GameObject* up =
                     l->transform()->parent() ? l->transform()->parent()->gameObject() : nullptr;
                 up && s.leaves.empty();
                 up = up->transform()->parent() ? up->transform()->parent()->gameObject() : nullptr) {
                const engine::Image* card = up->GetComponent<engine::Image>();
                if (card && card->hasSprite() && card->color().a > 0.5f) {
                    if (leaves(up, 1)) s.leaves = up->name();
                    break;
                }
            }

            // The letters' colour over the mean of what lies behind their ink.
            engine::Color under(0, 0, 0, 1);
            int n = 0;
            for (int y = static_cast<int>(h - top); y <= static_cast<int>(h - bottom); ++y)
                for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x)
                    if (x >= 0 && y >= 0 && x < back.width() && y < back.height()) {
                        const engine::Color p = back.GetPixel(x, y);
                        under = engine::Color(under.r + p.r, under.g + p.g, under.b + p.b, 1), ++n;
                    }
            if (n > 0) under = engine::Color(under.r / n, under.g / n, under.b / n, 1);
            const float k = 1.f / static_cast<float>(inked);
            const engine::Color face = l->faceColor() * l->tint();
            engine::Color letters(ink.r * k * face.r, ink.g * k * face.g, ink.b * k * face.b,
                                  ink.a * k * face.a * engine::CanvasGroup::GroupAlpha(l->gameObject()));
            s.contrast = Contrast(Over(letters, under), under);
            // An outline of its own carries the letters over any picture.
            if (l->outlineWidth() > 0.1f) {
                engine::Color edge = l->outlineColor();
                edge.a = letters.a;
                s.contrast =
                    std::max(s.contrast, Contrast(Over(letters, Over(edge, under)), Over(edge, under)));
            }
            out.push_back(s);
        }
        return out;
    }

    // Every shown label (under the object named `under` only, when given).
    void Check(const std::string& screen, const char* under = nullptr) {
        const std::vector<Seen> seen = Look(screen, under);
        EXPECT_FALSE(seen.empty()) << screen;
        for (const Seen& s : seen) {
            if (s.ruby) {
                if (!SmallReadingLeftAsIs(s.object)) {
                    EXPECT_GE(s.reading, MIN_READING) << s.what;
                }
            } else {
                EXPECT_GE(s.letter, s.xHeight ? MIN_X_HEIGHT : MIN_LETTER) << s.what;
                if (s.letter < SQUEEZE_FREE_LETTER) {
                    EXPECT_GE(s.squeeze, MIN_SQUEEZE) << s.what;
                }
            }
            EXPECT_TRUE(s.leaves.empty()) << s.what << " leaves " << s.leaves;
            EXPECT_GE(s.contrast, s.large ? MIN_CONTRAST_LARGE : MIN_CONTRAST) << s.what;
        }
    }
};

struct Edition {
    AppType type;
    const char* name;
};
constexpr Edition EDITIONS[] = {
    {AppType::Kanji, "kanji"}, {AppType::Kanji2, "kanji2"}, {AppType::Sansu, "sansu"}};
constexpr std::pair<LANGUAGE, const char*> LANGUAGES[] = {{LANGUAGE::JAPANESE, "ja"},
                                                          {LANGUAGE::ENGLISH, "en"}};

// The title and every panel of the menu, with a record on the opponent cards and a saved play.
TEST_F(ReadableText, TheTitleAndEveryPanelOfTheMenu) {
    for (const Edition& e : EDITIONS)
        for (const auto& [lang, tag] : LANGUAGES) {
            const std::string at = std::string(e.name) + " " + tag + " ";
            if (e.type == Gb::BuildAppType()) {
                // The title keeps the edition it was made in: only the scene's own shows it.
                TextManager::Init(lang);
                Load();
                engine::Random::InitState(7);
                Wait(3);
                Check(at + "title");
            }
            OpenAs(e.type, lang);
            gs->vsComWinCnt[0][2] = 3;
            gs->vsComWinMaxScore[0][2] = 1280;
            const std::pair<const char*, std::function<void()>> panels[] = {
                {"grade", [this] { ShowMenu(); }},
                {"opponent", [this] { Menu()->OnLevelBtnPressed(0); }},
                {"confirm", [this] { Menu()->OnIntlBtn(2); }},
                {"confirm-friend",
                 [this] {
                     Menu()->ShowSelIntl(true);
                     Settle();
                     Menu()->OnIntlBtn(20);
                 }},
                {"settings", [this] { Menu()->ShowSettings(); }},
                {"settings-refused",
                 [this] {
                     for (auto* t : Menu()->tglQuiz)
                         t->SetIsOn(false);
                     Settle();
                     Menu()->OnBtnPressed("SelQuizOk");
                 }},
                {"continue",
                 [this] {
                     for (auto* t : Menu()->tglQuiz)
                         t->SetIsOn(true);
                     Settle();
                     Menu()->OnBtnPressed("SelQuizOk");
                     Settle();
                     Menu()->OnLevelBtnPressed(0);
                     Settle();
                     Menu()->OnIntlBtn(4);
                     Settle();
                     Menu()->OnBtnPressed("ConfirmYes");
                     Wait(0.3f);
                     gs->score = {340, 1270};
                     gs->SaveGameStatus();
                     ShowMenu();
                 }},
            };
            for (const auto& [name, show] : panels) {
                Settle();
                show();
                Wait(1.2f);
                Check(at + name);
            }
        }
}

// The dictionary of the kanji editions, on a kanji not yet collected and on a collected one.
TEST_F(ReadableText, TheDictionary) {
    for (const Edition& e : EDITIONS) {
        if (e.type == AppType::Sansu) continue;
        for (const auto& [lang, tag] : LANGUAGES) {
            OpenAs(e.type, lang);
            Gb::DictMan()->Nen = 1;
            Gb::Director()->SetScrMode(ScreenMode::DICT);
            Wait(2);
            Check(std::string(e.name) + " " + tag + " dictionary");
        }
    }
}

// The result screen's prize, slot machine and ranking, and a dialog over it. Its texts are the
// same in every edition.
TEST_F(ReadableText, TheResultScreenAndADialog) {
    for (const auto& [lang, tag] : LANGUAGES) {
        const std::string at = std::string(tag) + " ";
        OpenAs(AppType::Kanji, lang);
        ResultMan* rm = Go("ResultRoot")->GetComponent<ResultMan>();
        gs->lv = QzDat::instance().lvList[0];
        gs->com = {nullptr, Com::list()[4]};
        gs->you = 0;
        gs->qzListThisPlay = {QzDat::instance().list[0]};
        gs->qzNum = 0;
        gs->prizeEnabled = {true, false};
        gs->quizEnabled.fill(true);
        gs->totalAnsTime = {3, 9};
        gs->ansCount = {3, 3};
        gs->score = {1260, 980};
        Gb::Director()->SetScrMode(ScreenMode::RESULT);
        auto until = [&](RSTEP step) {
            for (int i = 0; i < 40 * 60 && rm->Step() != step; ++i)
                Frames(1);
            ASSERT_EQ(rm->Step(), step);
            Wait(0.6f);
        };
        until(RSTEP::TITLE);
        Check(at + "title");
        until(RSTEP::FAST4);
        Check(at + "speed prize");
        until(RSTEP::SLOT1);
        Check(at + "slot offer");
        rm->OnBtnPressed("yes");
        until(RSTEP::SLOT4);
        for (int i = 0; i < 10 * 60 && rm->Step() == RSTEP::SLOT4; ++i) {
            rm->OnSlotPressed();  // taken once the reel runs at full speed
            Frames(1);
        }
        until(RSTEP::SLOT6);
        Check(at + "slot");
        until(RSTEP::RS6);
        Check(at + "ranking");
        Gb::DiagMan()->Show([](int) {}, TextManager::Get("please_review"), 0.5f, TextManager::Get("yes"),
                            TextManager::Get("no"));
        Wait(0.6f);
        Check(at + "dialog", "DiagBox");  // the screen below is dimmed meanwhile
        Gb::DiagMan()->OnBtnPressed(1);
    }
}

}  // namespace
