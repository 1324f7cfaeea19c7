#include "screens/TopMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Splash.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"

namespace {
// Registering happens in this constant's initialiser, so nothing has to call it.
const bool registered = [] {
    engine::TypeRegistry::Register<TopMan>("TopMan")
        .Field("copyrightHolder", &TopMan::copyrightHolder)
        .Operation("OnBtnPressed", &TopMan::OnBtnPressed);
    return true;
}();

constexpr float TIMES_FROM_X = -2500;
}  // namespace

int TopMan::CopyrightYear() {
    return Gb::AppType() == AppType::Kanji2 ? 2020 : 2019;
}

std::string TopMan::CopyrightText() const {
    std::string text = Formatter::Format(TextManager::Get("copyright"), CopyrightYear(), copyrightHolder);
    // Other apps show only the first line. Without a line break find gives npos, and substr then
    // keeps the whole text.
    if (!Gb::IsKanjiSeries()) text = text.substr(0, text.find('\n'));
    return text;
}

void TopMan::Awake() {
    gs = Gb::GameStatus();
    imgTitle = SceneExtension::FindAndGetComponent<engine::Image>(gameObject(), "imgAppTitle");
    txtVersion = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtVersion");
    txtTimes = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtTimes");
    txtCopyright = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtCopyright");
    // Each missing object is logged by name and the screen carries on; later uses test their
    // pointer.
    for (const auto& [found, name] : {std::pair{bool(imgTitle), "imgAppTitle"}, {bool(txtVersion), "txtVersion"},
                                      {bool(txtTimes), "txtTimes"}, {bool(txtCopyright), "txtCopyright"}})
        if (!found) engine::Log::Error(std::string("TopMan: no \"") + name + "\" under \"" + gameObject()->name() + "\"");
    if (engine::Label* v = txtVersion.get()) v->SetText("Version " + engine::Platform::version());
    if (engine::Label* t = txtTimes.get()) {
        // The resting place is noted before FirstUpdate moves the label off to TIMES_FROM_X, as
        // the slide needs it as its goal.
        timesX = t->transform()->localPosition().x;
        t->gameObject()->SetActive(false);
    }
    // Has to be remembered before Init scales the title to zero; Init's Reset relies on it.
    if (engine::Image* title = imgTitle.get()) TransformMemory::Set(title->gameObject(), false);
}

void TopMan::Start() {
    StartRoutine(ShowSplash());
}

// Only waits, a frame at a time, and logs; Update tests the splash for itself.
engine::Routine TopMan::ShowSplash() {
    // The backend draws the splash over the frames while it runs.
    engine::Log::Info("Showing splash screen");
    while (!engine::Splash::isFinished()) co_await engine::NextFrame{};
    engine::Log::Info("Finished showing splash screen");
}

void TopMan::OnEnable() {
    Init();
}

void TopMan::Init() {
    engine::Log::Info("TopMan.Init : Start!");
    if (engine::Image* title = imgTitle.get()) {
        engine::Tweens::Kill(title->transform());
        TransformMemory::Reset(title->gameObject());
        title->transform()->SetLocalScale({0, 0, 0});
    }
    SoundMan::StopBgm();
    if (GameStatusBox* header = Gb::GameStatusBox()) header->Hide();
    if (engine::Label* t = txtTimes.get()) {
        engine::Tweens::Kill(t->transform());
        const int plays = gs ? gs->playCnt : 0;
        // Counts the play about to begin: with playCnt 0, or no game status, it shows 1.
        t->SetText(TextManager::Get("play_cnt1") + " " + std::to_string(plays + 1) + " " +
                   TextManager::Get("play_cnt2"));
    }
    // Makes the next Update run FirstUpdate again, on later visits too.
    firstUpdate = false;
    if (engine::Label* c = txtCopyright.get()) c->SetText(CopyrightText());
    if (BackAnimMan* back = Gb::BackAnimMan()) back->StartAnim(BackAnim::QzTitle);
}

void TopMan::Update() {
    if (!engine::Splash::isFinished()) return;
    // Must stay ahead of the time test below, because FirstUpdate restarts stepStartedTime; on a
    // later visit the old time could end the screen at once.
    if (!firstUpdate && engine::Time::frameCount() > 2) {
        FirstUpdate();
        firstUpdate = true;
    }
    if (engine::Time::time() > stepStartedTime + WAIT) Exit();
}

void TopMan::FirstUpdate() {
    engine::Log::Info("TopMan.FirstUpdate : Start!");
    // Grows the title from the zero scale left by Init.
    if (engine::Image* title = imgTitle.get())
        engine::Tweens::Scale(title->transform(), 1, 2).SetEase(engine::Ease::OutBack);
    const bool debug = Gb::Director() && Gb::Director()->debug;
    // In debug mode the label stays hidden, as Awake or Exit left it.
    if (engine::Label* t = txtTimes.get(); t && !debug) {
        engine::Transform* tr = t->transform();
        SceneExtension::SetLocalPositionX(tr, TIMES_FROM_X);
        engine::Tweens::LocalMoveX(tr, timesX, 3);
        t->gameObject()->SetActive(true);
    }
    stepStartedTime = engine::Time::time();
    SoundMan::PlaySe("title", -1, 1);
}

void TopMan::Exit() {
    engine::Log::Info("TopMan.Exit : Start!");
    // Hidden again so that the next visit does not show it at its old place before FirstUpdate
    // slides it in.
    if (engine::Label* t = txtTimes.get()) t->gameObject()->SetActive(false);
    if (Director* d = Gb::Director()) d->SetScrMode(ScreenMode::MENU);
}

void TopMan::OnBtnPressed(const std::string& btnName) {
    if (btnName == "bg") Exit();
}
