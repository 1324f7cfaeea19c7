/*
 * Tests AudioSource against a recording device, then runs the real mixer on SDL's dummy driver.
 * With the recorder, calls on a source turn into events and voices that the tests read back, so
 * order, volume and pitch can be checked without sound. The current device is global state: SetUp
 * installs a fresh recorder and TearDown takes it away. Clips come from the game's own assets,
 * except for one damaged file written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "support/TestLog.h"

using namespace engine;
using Kind = RecordingAudio::Event::Kind;

namespace {

class AudioSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before ownership moves to AudioDevice; after the move the local
        // device is empty. It is for use only while this recorder is the current device.
        audio = device.get();
        AudioDevice::SetCurrent(std::move(device));
        scene.MakeCurrent();
        object = scene.CreateObject("Sound");
        music = object->AddComponent<AudioSource>();
        // Marks this source as music, of which one piece plays at a time; effects is left at its
        // default and may overlap.
        music->streamed = true;
        effects = object->AddComponent<AudioSource>();
        menu = AudioClip::Load("Sounds/menu");
        ok = AudioClip::Load("Sounds/se/click");
        ASSERT_TRUE(menu && ok);
    }
    // The fixture's members are destroyed after this runs, so the scene and its sources go away
    // with no device set.
    void TearDown() override { AudioDevice::SetCurrent(nullptr); }

    Scene scene;
    GameObject* object = nullptr;
    RecordingAudio* audio = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    std::shared_ptr<AudioClip> menu, ok;
};

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsEverything) {
    music->clip = menu;
    music->loop = true;
    music->Play();
    music->Play();
    // The three events are Play, Stop, Play: a second Play first ends the running voice, so one
    // voice is left rather than two.
    ASSERT_EQ(audio->events().size(), 3u);
    EXPECT_EQ(audio->events()[0].kind, Kind::Play);
    EXPECT_EQ(audio->events()[0].clip, "Sounds/menu");
    EXPECT_TRUE(audio->events()[0].loop && audio->events()[0].streamed);
    EXPECT_EQ(audio->events()[1].kind, Kind::Stop);
    EXPECT_EQ(audio->Playing(), std::vector<std::string>{"Sounds/menu"});

    effects->PlayOneShot(ok, 0.5f);
    effects->PlayOneShot(ok, 0.5f);
    // One looping piece of music plus two shots of the same clip.
    EXPECT_EQ(audio->Playing().size(), 3u);  // one-shots overlap
    EXPECT_TRUE(effects->isPlaying());
    audio->Finish();  // the effects end; the looping music goes on
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_F(AudioSourceTest, VolumePitchAndMuteReachWhatPlays) {
    effects->SetVolume(0.8f);
    effects->PlayOneShot(ok, 0.5f);
    ASSERT_EQ(audio->events().back().kind, Kind::Play);
    const auto shot = audio->events().back().voice;
    // A voice sounds at source volume times shot volume: 0.8 × 0.5 = 0.4. The shot's own 0.5 has
    // to be remembered, since the later change to 0.6 must bring the running voice to 0.3.
    EXPECT_FLOAT_EQ(audio->events().back().value, 0.4f);
    effects->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(audio->VolumeOf(shot), 0.3f);
    effects->SetMute(true);
    EXPECT_FLOAT_EQ(audio->VolumeOf(shot), 0);
    effects->SetMute(false);
    effects->SetPitch(1.5f);
    EXPECT_EQ(audio->events().back().kind, Kind::Pitch);
    EXPECT_FLOAT_EQ(audio->events().back().value, 1.5f);
    effects->SetVolume(3);  // kept to 0..1
    EXPECT_FLOAT_EQ(effects->volume(), 1);
}

TEST_F(AudioSourceTest, HidingTheObjectStopsItsSources) {
    music->clip = menu;
    music->Play();
    // Nothing calls Stop here; deactivating the object alone must silence its sources.
    object->SetActive(false);
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_F(AudioSourceTest, NewMusicEndsTheLastOne) {
    auto* other = object->AddComponent<AudioSource>();
    other->streamed = true;
    other->clip = AudioClip::Load("Sounds/result");
    music->clip = menu;
    music->Play();
    // The rule of one piece of music holds across sources: starting a second streamed source ends
    // the first, though nobody stopped it.
    other->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->Playing(), std::vector<std::string>{"Sounds/result"});
}

TEST_F(AudioSourceTest, MissingOrBadClipsGiveNoneAndALogLine) {
    TestLog::Expect("Sounds/se/no_such_sound");
    EXPECT_EQ(AudioClip::Load("Sounds/se/no_such_sound"), nullptr);
    // The assets folder is a global setting, so the game's folder is saved and put back below;
    // later loads would otherwise search the temporary one.
    const std::filesystem::path game = Resources::AssetsDir();
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kq-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Resources" / "Sounds");
    // The unnamed stream is destroyed at the end of this statement, which closes the file and puts
    // the text on disk before Load reads it.
    std::ofstream(dir / "Resources" / "Sounds" / "bad.ogg") << "not a sound";
    Resources::SetAssetsDir(dir);
    TestLog::Expect("Not an audio clip");
    // This file is found but cannot be decoded, a different path to null than the missing file
    // above.
    EXPECT_EQ(AudioClip::Load("Sounds/bad"), nullptr);
    Resources::SetAssetsDir(game);
    std::filesystem::remove_all(dir);
}

// SDL_mixer on SDL's dummy driver (the tests' environment sets SDL_AUDIODRIVER=dummy).
TEST(MixerAudioTest, PlaysEffectsAndMusicOnTheDummyDriver) {
    // The last argument 0 leaves a driver that is already set in the environment unchanged.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = MixerAudio::Open();
    ASSERT_NE(mixer, nullptr);
    EXPECT_NE(mixer->name().find("dummy"), std::string::npos);
    const auto ok = AudioClip::Load("Sounds/se/click");
    const auto menu = AudioClip::Load("Sounds/menu");
    ASSERT_TRUE(ok && menu);

    const auto effect = mixer->Play({ok.get(), true, 0.5f, 1, false});
    ASSERT_NE(effect, AudioDevice::NONE);
    EXPECT_TRUE(mixer->IsPlaying(effect));
    const auto pitched = mixer->Play({ok.get(), false, 1, 1.5f, false});
    EXPECT_TRUE(mixer->IsPlaying(pitched));
    // Changing the pitch of a running effect must not end it or make its handle invalid.
    mixer->SetPitch(effect, 0.8f);
    EXPECT_TRUE(mixer->IsPlaying(effect));
    mixer->Stop(effect);
    EXPECT_FALSE(mixer->IsPlaying(effect));

    const auto song = mixer->Play({menu.get(), true, 1, 1, true});
    EXPECT_TRUE(mixer->IsPlaying(song));
    // Both pieces use the same clip, so the old handle has to be told apart by voice: it must
    // report false while the new one is playing.
    const auto next = mixer->Play({menu.get(), false, 1, 1, true});
    EXPECT_FALSE(mixer->IsPlaying(song));  // one piece of music at a time
    EXPECT_TRUE(mixer->IsPlaying(next));
    mixer->Stop(next);
    EXPECT_FALSE(mixer->IsPlaying(next));
    // NONE may be asked about like any handle and counts as not playing.
    EXPECT_FALSE(mixer->IsPlaying(AudioDevice::NONE));
}

}  // namespace
