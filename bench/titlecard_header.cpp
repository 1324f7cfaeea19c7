// The score header's work in one frame of a count-up (both totals change and pop, one digit
// rolls) and the title card's set-up, in the game's scene. No goal of their own: both are a
// small share of the frame that the quiz screen's benchmark measures.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SoundMan.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"
#include "play/QzTitleMan.h"

namespace {

struct GameScene {
    engine::Scene scene;
    GameScene() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Prefs::Close();
        engine::Time::SetFrameStep(1.0f / 60);
        scene.MakeCurrent();
        engine::SceneFile::LoadScene(scene, "Main");
        scene.RunFrame();
        GameStatus* gs = Gb::GameStatus();
        gs->lv = QzDat::instance().lvList[0];
        gs->qzListThisPlay = QzDat::instance().list;
        gs->qzNum = 1;
    }
    ~GameScene() {
        engine::Tweens::Clear();
        Gb::Reset();
        SoundMan::Reset();
        engine::Time::Reset();
        engine::Log::SetSink({});
    }
};

void BM_HeaderCountUpFrame(benchmark::State& state) {
    GameScene g;
    GameStatus* gs = Gb::GameStatus();
    GameStatusBox* header = Gb::GameStatusBox();
    header->ShowAll(false, 0);
    int step = 0;
    for (auto _ : state) {
        if (step % 30 == 0) {
            header->MemorizePlayerScore();
            gs->score[0] += 300;
            gs->score[1] += 150;
        }
        gs->CurQz()->score = 100 - step % 100;
        header->RefreshPlayerScore(static_cast<float>(step % 30 + 1) / 30);
        header->RefreshQzScore(-1);
        engine::Tweens::Update(1.0f / 60, 1.0f / 60);
        ++step;
    }
}
BENCHMARK(BM_HeaderCountUpFrame)->Unit(benchmark::kMicrosecond);

void BM_TitleCardSetUp(benchmark::State& state) {
    GameScene g;
    QzTitleMan* card = Gb::QzTitleMan();
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    for (auto _ : state)
        card->Init();
}
BENCHMARK(BM_TitleCardSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
