#pragma once

#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "frame/Director.h"
#include "frame/MainSceneFixture.h"
#include "frame/SoundMan.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"

// The game's scene with a play of the catalogue's modes set up by hand.
class TitleCardTest : public MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        auto device = std::make_unique<engine::RecordingAudio>();
        rec = device.get();
        engine::AudioDevice::SetCurrent(std::move(device));
        Load();
        Frames(1);
        gs = Gb::GameStatus();
    }
    static QzLogicBase* Mode(QzType t) {
        if (t == QzType::GetChallenge) return QzDat::instance().getChance;
        for (QzLogicBase* q : QzDat::instance().list)
            if (q->qzType == t) return q;
        return nullptr;
    }
    // A play of `count` quizzes (Saiten first, then the rest of the catalogue) at grade 1, at
    // quiz number `num`.
    void Play(int count, int num, bool suddenDeath = false) {
        gs->lv = QzDat::instance().lvList[0];
        gs->qzListThisPlay.clear();
        for (int i = 0; i < count; ++i)
            gs->qzListThisPlay.push_back(QzDat::instance().list[size_t(i) % QzDat::instance().list.size()]);
        gs->qzNum = num;
        gs->suddenDeath = suddenDeath;
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        engine::AudioDevice::SetCurrent(nullptr);
    }
    // The title-card effects played since the last call, by key.
    std::vector<std::string> Effects() {
        std::vector<std::string> keys;
        for (const auto& e : rec->events()) {
            if (e.kind != engine::RecordingAudio::Event::Kind::Play) continue;
            for (const char* key : {"qz_title", "qz_title_last", "qz_title_suddendeath", "getchallenge"})
                if (const SoundMan::Data* d = SoundMan::GetInstance().FindSe(key); d && d->ResName == e.clip)
                    keys.push_back(key);
        }
        rec->ClearEvents();
        return keys;
    }

    GameStatus* gs = nullptr;
    engine::RecordingAudio* rec = nullptr;
};
