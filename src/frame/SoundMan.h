#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

class AudioFader;

// Music and sound effects by key: one music source, a default effect source on which effects
// overlap, and SE_CHANNEL effect channels that cut what they played. Keys are registered once
// (the director does so before its first frame); each loads its clip from "Sounds/" at once, so
// no play waits for a resource. A mute switch silences both.
//
// The sources live on the scene object "Sound", made on first need and made again when it is
// gone. The game runs one scene, so the object stays for the run.
class SoundMan {
  public:
    static constexpr int SE_CHANNEL = 4;

    enum class eType { Bgm = 0, Se = 1 };

    // One registration; the clip is none when the resource is missing or no audio clip.
    struct Data {
        std::string Key;
        std::string ResName;  // "Sounds/" + the resource name
        std::shared_ptr<engine::AudioClip> Clip;
    };

    static SoundMan& GetInstance();

    // Registers a key, replacing an earlier registration of it.
    static void LoadBgm(const std::string& key, const std::string& resName);
    static void LoadSe(const std::string& key, const std::string& resName);
    // Plays the key's music unless it is the music last asked for; an unregistered key only
    // becomes the music last asked for (what played goes on). Muted: set up, not started.
    static bool PlayBgm(const std::string& key, bool loop);
    static bool StopBgm();
    // Fades the music linearly; nothing while muted or when no music was asked for.
    static bool FadeBgm(float targetVolume, float duration);
    static void SetBgmPitch(float pitch);
    // Channel 0..3 cuts that channel; any other channel plays once on the default source.
    // False for an unregistered key; true (and silence) while muted.
    static bool PlaySe(const std::string& key, int channel = -1, float volume = 1);
    // Muting stops the music; unmuting starts the music asked for from its beginning.
    static void SetMute(bool mute);
    static bool GetMute();

    // The source of a kind: Se with channel 0..3 gives that channel, any other channel the
    // default one. Makes the object "Sound" when it is missing; none without a current scene.
    engine::AudioSource* GetAudioSource(eType type, int channel = -1);
    AudioFader* fader();
    const std::string& PlayingBgm() const { return playingBGM; }
    const Data* FindBgm(std::string_view key) const;
    const Data* FindSe(std::string_view key) const;
    size_t BgmCount() const { return _poolBgm.size(); }
    size_t SeCount() const { return _poolSe.size(); }

    // Forgets the player, its registrations and its object (tests).
    static void Reset();

  private:
    SoundMan() = default;

    bool EnsureObject();
    void Load(std::map<std::string, Data, std::less<>>& pool, const std::string& key,
              const std::string& resName);
    bool DoPlayBgm(const std::string& key, bool loop);
    bool DoStopBgm();
    bool DoPlaySe(const std::string& key, int channel, float volume);
    void DoSetMute(bool mute);

    static std::unique_ptr<SoundMan> _singleton;
    engine::Ref<engine::GameObject> _object;
    engine::Ref<engine::AudioSource> _sourceBgm;
    engine::Ref<engine::AudioSource> _sourceSeDefault;
    std::array<engine::Ref<engine::AudioSource>, SE_CHANNEL> _sourceSeArray;
    engine::Ref<AudioFader> _fader;
    std::map<std::string, Data, std::less<>> _poolBgm;
    std::map<std::string, Data, std::less<>> _poolSe;
    std::string playingBGM;
    bool isMute = false;
};
