#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "TestFolder.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "frame/ArrayExtensions.h"
#include "frame/Question.h"
#include "frame/TextManager.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

// What the rest of the game would do, recorded: screen switches deactivate the quiz screen as
// the director does; sounds are listed.
class RecordingLinks : public MainManLinks {
  public:
    engine::GameObject* mainRoot = nullptr;
    std::vector<ScreenMode> screens;
    std::vector<std::string> effects;
    std::vector<std::string> music;  // keys asked to play
    int loop = 0;
    bool debug = false;

    void SetScrMode(ScreenMode mode) override {
        screens.push_back(mode);
        if (mainRoot) mainRoot->SetActive(mode == ScreenMode::MAIN);
    }
    bool Debug() const override { return debug; }
    int Loop() const override { return loop; }
    void SetLoop(int l) override { loop = l; }
    void PlaySe(const std::string& key, float) override { effects.push_back(key); }
    void PlayBgm(const std::string& key, bool) override { music.push_back(key); }
    engine::GameObject* FindUnderRoot(const std::string& name) const override {
        engine::GameObject* root = engine::Scene::Current()->Find("Root");
        return root ? root->Find(name) : nullptr;
    }
    engine::GameObject* DebugRoot() const override { return FindUnderRoot("DebugRoot"); }
    std::string GetPraiseWord(bool super, int num) const override {
        return (super ? "super " : "good ") + std::to_string(num);
    }
    std::string ReplaceIntro(const std::string& s) const override { return s; }
};

// A quiz mode for the tests: the base behaviour with the configuration of the test, and hooks
// for the modes that answer through their own controls.
class TestMode : public QzLogicBase {
  public:
    std::function<void(TestMode&)> configure;
    std::function<void(TestMode&)> onUpdateMain;  // after the base UpdateMain
    std::function<void(TestMode&)> onTimeUp;
    std::function<int(TestMode&, float)> comThinking;
    std::function<bool(const TestMode&, int)> isCollectChoice;
    std::vector<std::string> calls;  // the overridable operations, in the order they were called

    explicit TestMode(std::function<void(TestMode&)> c) : configure(std::move(c)) {}
    void Construct() override {
        qzType = QzType::Saiten;
        subjectCntPerQs = 1;
        tkAnswering = TextKey::none;
        if (configure) configure(*this);
    }
    void UpdateMain(float r) override {
        QzLogicBase::UpdateMain(r);
        if (onUpdateMain) onUpdateMain(*this);
    }
    void OnTimeUp() override {
        calls.push_back("OnTimeUp");
        if (onTimeUp) onTimeUp(*this);
    }
    int ComThinkingAnswering(float e) override { return comThinking ? comThinking(*this, e) : -1; }
    bool IsCollectChoice(int c) const override {
        return isCollectChoice ? isCollectChoice(*this, c) : QzLogicBase::IsCollectChoice(c);
    }
    void QsFinished() override { calls.push_back("QsFinished"); }
    void QzFinished() override { calls.push_back("QzFinished"); }
};

// The quiz screen on its own: its part of the game's scene, the real kanji base,
// a play state with a settings store in a fresh folder, fixed steps and a seeded generator.
class QuizScreenTest : public testing::Test {
  protected:
    // The real kanji base (other suites of this program fill a small one of their own).
    static void LoadRealKanji() {
        if (KanjiDB::instance().kanji[0].size() > 50) return;
        KanjiDB::instance().Clear();
        std::ifstream in(std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Text" / "kanji.txt");
        std::stringstream text;
        text << in.rdbuf();
        KanjiDB::instance().ReadKanjiText(text.str());
        KanjiDB::instance().CreateKanjiAllDB();
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenTestFolder("kq-quiz", LANG, dir));
        savedAssets = engine::Resources::AssetsDir();
        std::filesystem::create_directory_symlink(
            std::filesystem::path(KQ_ASSETS_DIR) / "Resources" / "Textures",
            dir / "assets" / "Resources" / "Textures");
        // The quiz screen's file includes the props files of the modes.
        std::filesystem::create_directory_symlink(std::filesystem::path(KQ_ASSETS_DIR) / "Scenes",
                                                  dir / "assets" / "Scenes");
        engine::Resources::SetAssetsDir(dir / "assets");
        engine::Time::Reset();
        engine::Time::SetFrameStep(STEP_SECONDS);
        LoadRealKanji();
        engine::Random::InitState(11);
        auto ids = std::make_shared<std::uint64_t>(0x9E3779B97F4A7C15ull);
        engine::Random::SetIdSource(
            [ids] { return *ids = *ids * 6364136223846793005ull + 1442695040888963407ull; });
        auto draws = std::make_shared<std::uint32_t>(12345);
        ArrayExtensions::SetDraw([draws](int n) {
            *draws = *draws * 1103515245u + 12345u;
            return n > 0 ? static_cast<int>((*draws >> 8) % static_cast<std::uint32_t>(n)) : 0;
        });
        TextManager::Init(LANGUAGE::JAPANESE);
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        GameStatus::Settings s;
        gs = std::make_unique<GameStatus>(s);
        gs->Init();
        PlayContext::Set(AppType::Kanji, gs.get());
        scene = std::make_unique<engine::Scene>("QuizScreen");
        scene->MakeCurrent();
        engine::SceneFile::Load(*scene, QuizScreenScene(), "Main/MainRoot.yaml");
        mainRoot = scene->Find("MainRoot");
        ASSERT_NE(mainRoot, nullptr);
        mm = mainRoot->GetComponent<MainMan>();
        auto l = std::make_unique<RecordingLinks>();
        links = l.get();
        links->mainRoot = mainRoot;
        mm->SetLinks(std::move(l));
    }
    void TearDown() override {
        engine::Tweens::Clear();
        scene.reset();
        engine::Random::SetIdSource({});
        ArrayExtensions::SetDraw({});
        modes.clear();
        PlayContext::Set(AppType::Kanji, nullptr);
        engine::Prefs::Close();
        engine::Time::Reset();
        engine::Resources::SetAssetsDir(savedAssets);
        std::filesystem::remove_all(dir);
    }

    // The quiz screen of the game's scene on a small root: its canvas and a debug label.
    static std::string QuizScreenScene() {
        const YAML::Node main = YAML::LoadFile(
            (std::filesystem::path(KQ_ASSETS_DIR) / "Scenes" / "Main" / "MainRoot.yaml").string());
        std::function<YAML::Node(const YAML::Node&)> find = [&](const YAML::Node& list) -> YAML::Node {
            for (const YAML::Node& o : list) {
                if (o["name"] && o["name"].as<std::string>() == "MainRoot") return o;
                if (o["children"])
                    if (YAML::Node hit = find(o["children"]); hit.IsMap()) return hit;
            }
            return YAML::Node();
        };
        YAML::Node canvas;
        canvas["name"] = "CanvasMain";
        canvas["components"].push_back(YAML::Load("{type: Canvas}"));
        canvas["components"].push_back(YAML::Load("{type: CanvasScaler, referenceResolution: [1920, 1080]}"));
        YAML::Node panel = YAML::Load("{name: Panel, rect: {sizeDelta: [1920, 1080]}}");
        panel["children"].push_back(find(main["objects"]));
        canvas["children"].push_back(panel);
        YAML::Node root;
        root["name"] = "Root";
        root["children"].push_back(canvas);
        root["children"].push_back(
            YAML::Load("{name: DebugRoot, children: [{name: txtDebug, components: [{type: Text}]}]}"));
        YAML::Node doc;
        doc["objects"].push_back(root);
        YAML::Emitter out;
        out << doc;
        return out.c_str();
    }

    TestMode* AddMode(std::function<void(TestMode&)> configure) {
        modes.push_back(QzLogicBase::Make<TestMode>(std::move(configure)));
        return modes.back().get();
    }
    // A play of the given quizzes at grade 1 between two computer opponents (none: humans).
    void StartPlay(std::vector<QzLogicBase*> quizzes, bool computers = true) {
        gs->lv = QzDat::instance().lvList[0];
        gs->qzListThisPlay = std::move(quizzes);
        gs->qzNum = 0;
        gs->score = {0, 0};
        gs->wrongCnt = {0, 0};
        gs->com = computers ? std::array<Com*, 2>{Com::list()[1], Com::list()[3]} : std::array<Com*, 2>{};
        TitleCard();
    }
    // What the title card does before each quiz, then the switch to the quiz screen.
    void TitleCard() {
        gs->CurQz()->SetLevel(gs->lv, gs->IsLastQz());
        mainRoot->SetActive(true);
    }
    void Frame() { scene->RunFrame(); }

    // Runs until the play leaves for a screen other than the next title card (or maxSeconds),
    // opening each next quiz as the title card would. The trace lists each step as the frame
    // leaves it, with the question number on every MAIN.
    std::string Play(float maxSeconds = 600) {
        std::string trace;
        STEP last = STEP::NONE;
        int lastQs = -1;
        size_t screensSeen = links->screens.size();
        for (int i = 0; i < static_cast<int>(maxSeconds / STEP_SECONDS); ++i) {
            Frame();
            QzLogicBase* q = gs->CurQz();
            const STEP s = mm->Step();
            const int qs = q ? q->qsNum : -1;
            if (s != last || (s == STEP::MAIN && qs != lastQs)) {
                trace += (trace.empty() ? "" : " ") + std::string(StepName(s));
                if (s == STEP::MAIN) trace += std::to_string(qs);
                last = s;
                lastQs = qs;
            }
            if (links->screens.size() > screensSeen) {
                screensSeen = links->screens.size();
                if (links->screens.back() != ScreenMode::QZ_TITLE) return trace;
                trace += " |";
                last = STEP::NONE;
                TitleCard();
            }
        }
        return trace + " (timeout)";
    }

    static constexpr float STEP_SECONDS = 1.0f / 30;
    std::unique_ptr<GameStatus> gs;
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* mainRoot = nullptr;
    MainMan* mm = nullptr;
    RecordingLinks* links = nullptr;
    std::vector<std::unique_ptr<TestMode>> modes;
    std::filesystem::path dir;

  private:
    static constexpr const char* LANG =
        "grade_n,{0}年生,Grade {0}\n"
        "qs1,第,Question\n"
        "qs2,問,\n"
        "get,{0}をゲット!,Got {0}!\n"
        "delta_sec,秒差,s\n"
        "somewhat_difficult,ちょっと難しい,A bit harder\n"
        "ready,よーい…,Ready...\n"
        "finished,しゅうりょう！,Finished!\n"
        "kjmienai_intro,【{c}】の読みはどれ?,Which is the reading of 【{c}】?\n";
    std::filesystem::path savedAssets;
};
