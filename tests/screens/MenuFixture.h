#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "frame/Director.h"
#include "frame/MainSceneFixture.h"
#include "frame/SoundMan.h"
#include "play/GameStatus.h"
#include "screens/MenuMan.h"

// The game's scene on the menu, with its settings in a folder of its own and the sounds recorded.
class MenuTest : public MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        auto device = std::make_unique<engine::RecordingAudio>();
        rec = device.get();
        engine::AudioDevice::SetCurrent(std::move(device));
        // Other checkouts run these tests at the same time: the folder is this process's own.
        dir = std::filesystem::temp_directory_path() /
              ("menu-test-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        engine::Prefs::Open(dir);
        engine::Platform::ClearQuit();
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Platform::ClearQuit();
        std::filesystem::remove_all(dir);
    }
    // The scene, shown on the menu.
    void Open() {
        Load();
        Frames(1);
        gs = Gb::GameStatus();
        ShowMenu();
    }
    void ShowMenu() {
        Gb::Director()->SetScrMode(ScreenMode::MENU);
        Frames(1);
    }
    MenuMan* Menu() const { return Gb::MenuMan(); }
    void Wait(float seconds) {
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until)
            Frames(1);
    }
    // Past the press debounce.
    void Settle() { Wait(MenuMan::BTN_INTERVAL + 0.05f); }
    // The object at the end of a path ("a/b" or a name): the first shown one, else the first.
    engine::GameObject* At(std::string_view path) const {
        const auto all = scene->FindAllByPath(path);
        for (engine::GameObject* o : all)
            if (o->activeInHierarchy()) return o;
        return all.empty() ? nullptr : all.front();
    }
    bool Shown(const char* path) const { return At(path) && At(path)->activeInHierarchy(); }
    std::string Text(const char* path) const { return At(path)->GetComponent<engine::Label>()->text(); }
    // The effects played since the last call, by key.
    std::vector<std::string> Effects() {
        std::vector<std::string> keys;
        for (const auto& e : rec->events()) {
            if (e.kind != engine::RecordingAudio::Event::Kind::Play) continue;
            for (const auto& [key, res] : Director::EffectKeys())
                if (const SoundMan::Data* d = SoundMan::GetInstance().FindSe(key); d && d->ResName == e.clip)
                    keys.emplace_back(key);
        }
        rec->ClearEvents();
        return keys;
    }
    void Key(const char* name) {
        engine::Input::Push(engine::InputEvent::Key(name, true));
        Frames(1);
        engine::Input::Push(engine::InputEvent::Key(name, false));
        Frames(1);
    }

    GameStatus* gs = nullptr;
    engine::RecordingAudio* rec = nullptr;
    std::filesystem::path dir;
};
