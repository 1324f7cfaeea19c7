#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/FaceEmo.h"
#include "play/MainMan.h"
#include "play/QuizScreenFixture.h"
#include "play/QzTitleMan.h"
#include "play/TitleCardFixture.h"

namespace {

class QzTitleManTest : public TitleCardTest {
  protected:
    QzTitleMan* Card() const { return Gb::QzTitleMan(); }
    engine::Label* Label(const char* name) const { return Go(name)->GetComponent<engine::Label>(); }
    // Shows the card and runs until the quiz screen is up; the seconds the card stood.
    float ShowUntilMain(float limit = 10) {
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        const float shown = engine::Time::time();
        while (!Go("MainRoot")->activeSelf() && engine::Time::time() - shown < limit)
            Frames(1);
        return engine::Time::time() - shown;
    }
};

TEST_F(QzTitleManTest, EachKindOfQuizHasItsLengthNumberAndSound) {
    struct Case {
        const char* name;
        int count, num;
        bool suddenDeath;
        QzType only;  // a one-quiz play of this mode, else None
        float duration;
        std::string number;
        const char* sound;
        bool last;
    };
    const std::string quiz = TextManager::Get(TextKey::quiz);
    const Case cases[] = {
        {"second of eight", 8, 1, false, QzType::None, 3.5f, quiz + " <size=75>2</size>", "qz_title", false},
        {"last of eight", 8, 7, false, QzType::None, 4.2f, TextManager::Get(TextKey::lastqz), "qz_title_last",
         true},
        {"sudden death", 1, 0, true, QzType::None, 4.2f, TextManager::Get(TextKey::lastqz),
         "qz_title_suddendeath", true},
        {"collection challenge", 1, 0, false, QzType::GetChallenge, 2.1f, "", "getchallenge", false},
        {"one-quiz play", 1, 0, false, QzType::Saiten, 3.5f, "", "qz_title", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.count, c.num, c.suddenDeath);
        if (c.only != QzType::None) gs->qzListThisPlay = {Mode(c.only)};
        Effects();
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        QzLogicBase* q = gs->CurQz();
        EXPECT_EQ(q->isLastQz, c.last);
        EXPECT_EQ(q->lv, gs->lv);
        EXPECT_FLOAT_EQ(Card()->duration, c.duration);
        EXPECT_EQ(Label("txtQzNum")->text(), c.number);
        EXPECT_EQ(Label("txtQzNum")->enableVertexGradient(), !c.last);
        EXPECT_EQ(Label("txtQzNum")->fontSharedMaterial(), c.last ? Card()->matLast : Card()->matNormal);
        EXPECT_EQ(Label("txtQzTitle")->text().empty(), false);
        EXPECT_EQ(Effects(), std::vector<std::string>{c.sound});

        const float stood = ShowUntilMain();
        EXPECT_GE(stood, c.duration);
        EXPECT_LE(stood, c.duration + 1.5f / 60);
        EXPECT_TRUE(Go("MainRoot")->activeSelf());
        EXPECT_FALSE(Go("QzTitleRoot")->activeSelf());
        Gb::Director()->SetScrMode(ScreenMode::NONE);
        Frames(1);
    }
    EXPECT_NE(Card()->matNormal, nullptr);
    EXPECT_NE(Card()->matLast, Card()->matNormal);
}

TEST_F(QzTitleManTest, RuleTextsFillTheirPlaceholders) {
    QzLogicBase* q = Mode(QzType::Saiten);
    const std::string rule = TextManager::Get(q->tkRule);
    ASSERT_NE(rule.find("{qscnt}"), std::string::npos);
    std::string filled = QzTitleMan::RuleText(*q, false, false);
    EXPECT_EQ(filled.find('{'), std::string::npos);
    EXPECT_NE(filled.find(std::to_string(q->qsCnt)), std::string::npos);
    EXPECT_NE(filled.find(std::to_string(q->maxScore)), std::string::npos);

    const std::string doubled = "\n<color=#FFFF80>" + TextManager::Get(TextKey::doublescore) + "</color>";
    EXPECT_EQ(QzTitleMan::RuleText(*q, true, false), filled + doubled);
    EXPECT_EQ(QzTitleMan::RuleText(*q, true, true),
              "<color=#FF8080>" + TextManager::Get(TextKey::rule_sudden) + "</color>");

    // A rule without placeholders stands as it is.
    const TextKey saved = q->tkRule;
    q->tkRule = TextKey::doublescore;
    EXPECT_EQ(QzTitleMan::RuleText(*q, false, false), TextManager::Get(TextKey::doublescore));
    q->tkRule = saved;
}

TEST_F(QzTitleManTest, TheCardAnimatesInAndFadesOut) {
    Play(8, 2);
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    engine::Transform* title = Go("txtQzTitle")->transform();
    engine::Transform* num = Go("txtQzNum")->transform();
    EXPECT_EQ(title->localScale().x, 0);
    EXPECT_EQ(num->localScale().x, 0);
    EXPECT_EQ(Label("txtQzNum")->characterSpacing(), 1200);
    EXPECT_FLOAT_EQ(Go("txtRule")->transform()->localPosition().y, -440);
    EXPECT_FALSE(engine::Platform::keepAwake());
    Frames(30);  // 0.5 s
    EXPECT_FLOAT_EQ(Label("txtQzNum")->characterSpacing(), 10);
    EXPECT_EQ(num->localScale(), TransformMemory::Get(num).localscale);
    EXPECT_LT(title->localScale().x, 0.01f);  // the name waits half a second
    Frames(18);
    const float s = title->localScale().x;
    EXPECT_GT(s, 0.5f);
    auto* group = Go("QzTitleRoot")->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha, 1);
    Frames(150);  // 3.3 s: in the last half second
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(title->localScale().x, 2 * s);  // the name zooms past
    // Shown again, the card starts over from its remembered poses.
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(title->localScale().x, 0);
}

TEST_F(QzTitleManTest, HidesTheHeaderAndStopsTheMusic) {
    Play(8, 0);
    SoundMan::PlayBgm("menu", true);
    Go("Score")->SetActive(true);
    Go("GetScore")->SetActive(true);
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    EXPECT_FALSE(Go("Score")->activeSelf());
    EXPECT_FALSE(Go("GetScore")->activeSelf());
    EXPECT_FALSE(SoundMan::GetInstance().GetAudioSource(SoundMan::eType::Bgm)->isPlaying());
}

TEST_F(QzTitleManTest, ATapShortensTheCardOnlyInsideAnEditor) {
    Play(8, 0);
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    Card()->OnBtnPressed("bg");
    Frames(1);
    EXPECT_TRUE(Go("QzTitleRoot")->activeSelf());
    Card()->inEditor = true;
    Card()->OnBtnPressed("other");
    EXPECT_TRUE(Go("QzTitleRoot")->activeSelf());
    Card()->OnBtnPressed("bg");
    EXPECT_TRUE(Go("MainRoot")->activeSelf());
}

TEST_F(QzTitleManTest, WithoutAQuizTheCardWarnsAndMovesOn) {
    gs->qzListThisPlay.clear();
    gs->qzNum = -1;
    const float stood = ShowUntilMain();
    EXPECT_TRUE(TestLog::Contains("QzTitleMan.Init : CurQz is null!"));
    EXPECT_LE(stood, 0.5f);
}

// The card hands the renderer the quiz screen's pictures to decode while it shows: both
// computers' faces in every mood, the answer buttons and the face panels' frame, each a
// picture that exists; none when a human plays, of that player's face.
TEST_F(QzTitleManTest, TheCardQueuesTheQuizScreensPicturesAhead) {
    struct Queue : engine::Renderer {
        std::vector<std::string> paths;
        void Render(engine::Scene&) override {}
        void Prefetch(std::string_view path) override { paths.emplace_back(path); }
        bool Has(const std::string& path) const {
            return std::find(paths.begin(), paths.end(), path) != paths.end();
        }
    };
    struct Case {
        int first, second;  // Com::list() entries; 0 is the device owner
    };
    for (const Case c : {Case{2, 4}, Case{0, 3}}) {
        Queue queue;
        engine::Renderer::SetCurrent(&queue);
        Play(8, 1);
        gs->com = {Com::list()[c.first], Com::list()[c.second]};
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
        engine::Renderer::SetCurrent(nullptr);
        for (const char* emotion : {"", "_w", "_l", "_d"}) {
            EXPECT_EQ(queue.Has("Textures/Face/" + Com::list()[c.first]->name + emotion), c.first > 0)
                << emotion;
            EXPECT_TRUE(queue.Has("Textures/Face/" + Com::list()[c.second]->name + emotion)) << emotion;
        }
        for (const char* path :
             {"Textures/UI/btn_red", "Textures/UI/btn_blue", "Textures/FaceDeco/face_frame",
              "Textures/Quiz/intro_window", "Textures/Particle/glow"})
            EXPECT_TRUE(queue.Has(path)) << path;
        for (const std::string& path : queue.paths) {
            if (path.empty()) continue;
            EXPECT_TRUE(engine::Resources::Find(path, {".png", ".jpg", ".svg"})) << path;
        }
    }
}

}  // namespace

namespace {

class WholePlayTest : public TitleCardTest {};

// Two computers play two quizzes: each starts from its card, and the header ends on the totals.
TEST_F(WholePlayTest, APlayRunsFromCardToCardAndTheHeaderCountsTheScores) {
    engine::Time::SetFrameStep(1.0f / 30);
    gs->com = {Com::list()[1], Com::list()[3]};
    gs->handi = {0, 0};
    gs->lv = QzDat::instance().lvList[0];
    // Small modes, so that two quizzes end quickly.
    std::vector<std::unique_ptr<TestMode>> modes;
    for (int i = 0; i < 2; ++i) {
        modes.push_back(QzLogicBase::Make<TestMode>([](TestMode& m) {
            m.qzSeqence = QzSeqence::Sub, m.qzBtn = QzBtn::Btn4, m.qzAnsMode = QzAnsMode::Instant;
            m.qsCnt = 2, m.choiceCnt = 4, m.maxScore = 100, m.lockTime = 2, m.questionDuration = 8;
            m.tkName = TextKey::saiten_name, m.tkRule = TextKey::saiten_rule;
            m.kcChoice.kpCheckDup = KanjiProp::Chr;
            m.comTimeMin = 1, m.comTimeMax = 4, m.comMiss = 1;
        }));
        modes.back()->Init(Gb::MainMan()->goQzPropsRoot);
        gs->qzListThisPlay.push_back(modes.back().get());
    }
    gs->qzNum = 0;
    gs->score = {0, 0};
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    std::vector<std::string> screens;
    std::string last;
    for (int i = 0; i < 30 * 400 && !Go("ResultRoot")->activeSelf(); ++i) {
        Frames(1);
        std::string now = Go("QzTitleRoot")->activeSelf() ? "card"
                          : Go("MainRoot")->activeSelf()  ? "quiz"
                                                          : "";
        if (!now.empty() && now != last) screens.push_back(now + std::to_string(gs->qzNum));
        if (!now.empty()) last = now;
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"card0", "quiz0", "card1", "quiz1"}));
    EXPECT_TRUE(Go("ResultRoot")->activeSelf());
    EXPECT_NE(gs->score, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Go("Header")->Find("txtScore1")->GetComponent<engine::Label>()->text(), std::to_string(gs->score[0]));
    EXPECT_EQ(Go("Header")->Find("txtScore2")->GetComponent<engine::Label>()->text(), std::to_string(gs->score[1]));
}

}  // namespace
