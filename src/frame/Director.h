#pragma once

#include <utility>

#include <array>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/QzType.h"
#include "frame/ScreenMode.h"

class GameStatus;

// The screen director on "ScriptMan". Its creation step brings the game up, before every other
// component's: quiz catalogue, player record, kanji knowledge base, random seed, ruby size and,
// last, the text table. Before its first frame it fits the back camera, finds the screen roots,
// registers every sound key and shows the first screen. Afterwards it switches screens on
// request and saves the player record when the application pauses or quits. The screens and the
// quiz call it through this header; it is defined with the composition root (app/Director.cpp).
class Director : public engine::Component {
  public:
    static constexpr int MUSIC_KEY_CNT = 19;
    static constexpr int EFFECT_KEY_CNT = 40;
    using SoundKey = std::pair<std::string_view, std::string_view>;  // key, resource below "Sounds/"
    // The keys registered with the sound player, in registration order. The "dict" music has
    // no resource here: it is the setting dictBgmResName.
    static const std::array<SoundKey, MUSIC_KEY_CNT>& MusicKeys();
    static const std::array<SoundKey, EFFECT_KEY_CNT>& EffectKeys();

    // --- Set in the scene (developer settings; a normal game leaves them as they are) ---
    ScreenMode scrMode = ScreenMode::TOP;  // the first screen
    QzType testQz = QzType::None;          // moved to the front of every play
    int testSlotScore = 0;                 // not 0: the bonus slot holds only this value
    bool oneQuiz = false;                  // every play keeps only its first quiz
    bool debug = false;                    // debug mode; the menu can also switch it on
    bool testReview = false;               // the result screen always asks for a review
    bool allGot = false;                   // the dictionary treats every kanji as collected
    bool clearSaveData = false;            // in developer mode the saved record is not loaded
    int loop = 0;                          // extra rounds of a play's quizzes
    std::string dictBgmResName = "dict";   // the dictionary music below "Sounds/"

    GameStatus* gs = nullptr;
    engine::Ref<engine::GameObject> goMain, goTop, goMenu, goMainBack, goQzTitle, goResult, goDict;

    // All seven roots off, then the new mode's root on ("MainBack" stays off); NONE shows none.
    void SetScrMode(ScreenMode newScrMode);
    // A collection-challenge play against the second-human slot, then its title card;
    // afterScreenMode is where the challenge returns to. The dictionary passes consumeChance
    // true, the result offer false; the play is the same either way.
    void StartGetChallenge(ScreenMode afterScreenMode, bool consumeChance = false);
    void OnGotoMenuClicked() { SetScrMode(ScreenMode::MENU); }

    // The back camera's vertical field of view in degrees for a screen of w x h pixels: 60 on
    // 16:9, and on any screen the horizontal field that 60 gives on 16:9.
    static float BackCameraFieldOfView(float w, float h);
    // Registers the music and effect keys with the sound player, in the order of the tables.
    void RegisterSounds() const;
    static std::string_view ScreenModeName(ScreenMode mode);

    // The clock whose millisecond seeds the random generator (tests pin it).
    static inline std::function<std::chrono::system_clock::time_point()> clock = [] {
        return std::chrono::system_clock::now();
    };
    // The millisecond part (0..999) of a time.
    static int Millisecond(std::chrono::system_clock::time_point t);

  protected:
    int ExecutionOrder() const override { return -10000; }  // before every other creation step
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
