/*
 * Drives SoundMan through its static calls against a recording audio device, then checks the
 * device's event log and the state of the audio sources. Music has one source with a fader;
 * effects use numbered channels or a shared default source. Time advances only through RunFrame, a
 * quarter of a second per frame at normal time scale, so fade volumes can be worked out exactly.
 * Clips are registered in SetUp, after the device is in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "frame/AudioFader.h"
#include "frame/SoundMan.h"
#include "support/TestLog.h"

namespace {

using engine::AudioSource;
using engine::RecordingAudio;
using Kind = RecordingAudio::Event::Kind;

// Clip names as the device reports them: SoundMan puts "Sounds/" before the name given at
// registration, so "se/click" becomes "Sounds/se/click".
const std::string MENU = "Sounds/menu";
const std::string RESULT = "Sounds/result";
const std::string CLICK = "Sounds/se/click";
const std::string PI = "Sounds/se/pi";

class SoundManTest : public testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<RecordingAudio>();
        // The raw pointer is taken before the move, which leaves device empty. The audio device
        // slot owns the recorder from then on.
        rec = device.get();
        engine::AudioDevice::SetCurrent(std::move(device));
        engine::Time::Reset();
        engine::Time::SetFrameStep(0.25f);
        SoundMan::Reset();
        SoundMan::LoadBgm("menu", "menu");
        SoundMan::LoadBgm("result", "result");
        SoundMan::LoadSe("click", "se/click");
        SoundMan::LoadSe("pi", "se/pi");
    }
    // SoundMan lets go first and pending destroys are flushed while the recorder is still in
    // place. rec must not be used after SetCurrent(nullptr).
    void TearDown() override {
        SoundMan::Reset();
        scene.FlushDestroys();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    static AudioSource* Bgm() { return SoundMan::GetInstance().GetAudioSource(SoundMan::eType::Bgm); }
    static AudioSource* Se(int channel) {
        return SoundMan::GetInstance().GetAudioSource(SoundMan::eType::Se, channel);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.RunFrame();
    }
    // Counts starts of a clip in the log since it was last cleared, which tells a restart from a
    // track that simply plays on.
    int Plays(const std::string& clip) const {
        return static_cast<int>(std::count_if(rec->events().begin(), rec->events().end(), [&](const auto& e) {
            return e.kind == Kind::Play && e.clip == clip;
        }));
    }
    // Searches from the newest event back and returns null if nothing was started. The pointer
    // leads into the recorder's own log, so read it before more events are added or cleared.
    const RecordingAudio::Event* LastPlay() const {
        for (auto it = rec->events().rbegin(); it != rec->events().rend(); ++it)
            if (it->kind == Kind::Play) return &*it;
        return nullptr;
    }
    std::vector<std::string> Playing() const { return rec->Playing(); }

    RecordingAudio* rec = nullptr;
    engine::Scene scene;
};

TEST_F(SoundManTest, RegistrationLoadsTheClipAndAMissingOneIsLoggedOnceAndSilent) {
    const SoundMan::Data* menu = SoundMan::GetInstance().FindBgm("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ResName, MENU);
    ASSERT_NE(menu->Clip, nullptr);

    SoundMan::LoadBgm("gone", "no_such_track");
    EXPECT_EQ(TestLog::Count("Sounds/no_such_track"), 1);
    ASSERT_NE(SoundMan::GetInstance().FindBgm("gone"), nullptr);
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("gone")->Clip, nullptr);
    // The key is registered even though its clip is null, so playing it succeeds and it becomes
    // the current music, without sound and without a second log entry.
    EXPECT_TRUE(SoundMan::PlayBgm("gone", true));
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "gone");
    EXPECT_EQ(TestLog::Count("Sounds/no_such_track"), 1);

    // A second registration of a key replaces the first.
    SoundMan::LoadBgm("menu", "result");
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("menu")->ResName, RESULT);
    // The keys are menu, result and gone; registering menu again adds none.
    EXPECT_EQ(SoundMan::GetInstance().BgmCount(), 3u);
}

TEST_F(SoundManTest, SameMusicTwiceStartsOnceAndKeepsAFadedVolume) {
    EXPECT_TRUE(SoundMan::PlayBgm("menu", true));
    EXPECT_EQ(Playing(), std::vector<std::string>{MENU});
    ASSERT_NE(LastPlay(), nullptr);
    EXPECT_TRUE(LastPlay()->loop);
    EXPECT_TRUE(LastPlay()->streamed);
    SoundMan::FadeBgm(0, 0.5f);
    // The fade of 0.5 s takes two frames; the third is slack.
    Frames(3);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0);
    // The track is already current, so this call neither restarts it nor brings the volume back,
    // although its loop argument differs.
    EXPECT_TRUE(SoundMan::PlayBgm("menu", false));
    EXPECT_EQ(Plays(MENU), 1);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0);
    EXPECT_EQ(Playing(), std::vector<std::string>{MENU});  // a faded-out track plays on at volume 0
}

TEST_F(SoundManTest, NewMusicDuringAFadeCancelsItAndStartsAtFullVolumeAndPitch) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::SetBgmPitch(1.5f);
    SoundMan::FadeBgm(0, 2);
    Frames(2);
    // Two frames are 0.5 s of a 2 s fade: 1 - 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0.75f);
    EXPECT_FLOAT_EQ(Bgm()->pitch(), 1.5f);
    SoundMan::PlayBgm("result", false);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    // Further frames show that the old fade does not go on to lower the new track.
    Frames(2);
    EXPECT_EQ(Playing(), std::vector<std::string>{RESULT});
    const RecordingAudio::Event* play = LastPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->value, 1);
    EXPECT_FLOAT_EQ(play->pitch, 1);
    EXPECT_FALSE(play->loop);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 1);
}

TEST_F(SoundManTest, UnregisteredMusicOnlyChangesTheMusicAskedFor) {
    SoundMan::PlayBgm("menu", true);
    // The call still returns true and the name changes, but with no registered clip to switch to,
    // menu plays on.
    EXPECT_TRUE(SoundMan::PlayBgm("nothing", true));
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "nothing");
    EXPECT_EQ(Playing(), std::vector<std::string>{MENU});
}

TEST_F(SoundManTest, MutedMusicIsSetUpAndStartsOnUnmute) {
    SoundMan::SetMute(true);
    EXPECT_TRUE(SoundMan::GetMute());
    SoundMan::PlayBgm("menu", true);
    EXPECT_TRUE(Playing().empty());
    // While muted the clip is put on the source but not started, so that unmuting has something to
    // play.
    EXPECT_EQ(Bgm()->clip, SoundMan::GetInstance().FindBgm("menu")->Clip);

    // Fade and pitch are ignored while muted: after a full second, the fade's whole length, both
    // values are still 1.
    SoundMan::FadeBgm(0, 1);
    SoundMan::SetBgmPitch(2);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 1);
    EXPECT_FLOAT_EQ(Bgm()->pitch(), 1);

    SoundMan::SetMute(false);
    EXPECT_EQ(Playing(), std::vector<std::string>{MENU});
    // A single start in the log: the muted PlayBgm made none, the unmute made this one.
    EXPECT_EQ(Plays(MENU), 1);
    SoundMan::SetMute(true);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundManTest, UnmuteLeavesStoppedMusicStopped) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::StopBgm();
    SoundMan::SetMute(true);
    // Unmuting starts music that is still current. StopBgm ended that, so the count of starts
    // stays at 1.
    SoundMan::SetMute(false);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Plays(MENU), 1);
}

TEST_F(SoundManTest, AfterStopNeitherFadeNorPitchActs) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::StopBgm();
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "");
    // With no current music both calls do nothing: no fade begins and the pitch stays at 1.
    SoundMan::FadeBgm(0, 1);
    SoundMan::SetBgmPitch(0.5f);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    EXPECT_FLOAT_EQ(Bgm()->pitch(), 1);
}

TEST_F(SoundManTest, EffectsByChannel) {
    // An unregistered effect returns false, unlike unregistered music, and leaves no event on the
    // device.
    EXPECT_FALSE(SoundMan::PlaySe("nothing", -1, 1));
    EXPECT_TRUE(rec->events().empty());

    // Channels outside 0..3 share the default source, where effects overlap.
    for (int channel : {-1, 4, 17}) {
        EXPECT_TRUE(SoundMan::PlaySe("click", channel, 0.6f));
        EXPECT_FLOAT_EQ(Se(-1)->volume(), 0.6f);
        EXPECT_FLOAT_EQ(LastPlay()->value, 0.6f);
    }
    EXPECT_EQ(Playing(), std::vector<std::string>(3, CLICK));
    for (int channel = 0; channel < SoundMan::SE_CHANNEL; ++channel)
        EXPECT_FALSE(Se(channel)->isPlaying());

    // A channel cuts what it played.
    SoundMan::PlaySe("click", 2, 0.8f);
    // This replaces the click on channel 2. The three clicks in the list below are those still
    // sounding on the default source.
    SoundMan::PlaySe("pi", 2, 0.65f);
    EXPECT_TRUE(Se(2)->isPlaying());
    EXPECT_EQ(Se(2)->clip, SoundMan::GetInstance().FindSe("pi")->Clip);
    EXPECT_FLOAT_EQ(LastPlay()->value, 0.65f);
    EXPECT_EQ(Playing(), (std::vector<std::string>{CLICK, CLICK, CLICK, PI}));

    SoundMan::SetMute(true);
    // The log is emptied so that a null LastPlay proves no effect started while muted. Known
    // effects still return true and unknown ones false.
    rec->ClearEvents();
    EXPECT_TRUE(SoundMan::PlaySe("click", -1, 1));
    EXPECT_TRUE(SoundMan::PlaySe("click", 1, 1));
    EXPECT_FALSE(SoundMan::PlaySe("nothing", -1, 1));
    EXPECT_EQ(LastPlay(), nullptr);
}

TEST_F(SoundManTest, FadeIsLinearOnGameTimeAndEnds) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::FadeBgm(0, 2);  // starts at game time 0
    // Four frames are 1 s of 2, so the volume is 0.5. At half speed the next four add 0.5 s,
    // giving 1 - 1.5 / 2 = 0.25. The last four pass the end, and the volume stops at 0.
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(rec->events().back().value, 0.5f);  // the device follows
    // Game time, not real time: a slowed clock slows the fade.
    engine::Time::SetTimeScale(0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0.25f);
    engine::Time::SetTimeScale(1);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "menu");
    EXPECT_EQ(Playing(), std::vector<std::string>{MENU});

    // Clear leaves the volume where it stands; a zero duration jumps to the target.
    AudioFader* fader = SoundMan::GetInstance().fader();
    fader->Fade(Bgm(), 1, 4);
    // Fading from 0 to 1 over 4 s, two frames give 0.5 / 4 = 0.125, and the frames after Clear
    // leave it there.
    Frames(2);
    fader->Clear();
    Frames(2);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0.125f);
    fader->Fade(Bgm(), 0.3f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Bgm()->volume(), 0.3f);
}

TEST_F(SoundManTest, TheSoundObjectIsMadeAgainWhenGone) {
    SoundMan::PlayBgm("menu", true);
    engine::GameObject* sound = scene.Find("Sound");
    ASSERT_NE(sound, nullptr);
    // One source for music, one shared by effects, and one for each effect channel.
    EXPECT_EQ(sound->GetComponents<AudioSource>().size(), 2u + SoundMan::SE_CHANNEL);
    EXPECT_NE(sound->GetComponent<AudioFader>(), nullptr);
    engine::Destroy(sound);
    scene.FlushDestroys();
    EXPECT_EQ(scene.Find("Sound"), nullptr);
    // The next call builds the object again. Registered clips survive its loss, but the music does
    // not resume: the click alone is playing.
    SoundMan::PlaySe("click", -1, 1);
    ASSERT_NE(scene.Find("Sound"), nullptr);
    EXPECT_EQ(Playing(), std::vector<std::string>{CLICK});
}

}  // namespace
