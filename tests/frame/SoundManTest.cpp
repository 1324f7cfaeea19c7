#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "frame/AudioFader.h"
#include "frame/SoundMan.h"
#include "support/TestLog.h"

namespace {

using Source = SoundMan::Source;

class SoundManTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFrameStep(0.25f);
        SoundMan::Reset();
        SoundMan::LoadBgm("menu", "menu");
        SoundMan::LoadBgm("result", "result");
        SoundMan::LoadSe("click", "se/click");
        SoundMan::LoadSe("pi", "se/pi");
    }
    void TearDown() override {
        SoundMan::Reset();
        engine::Time::Reset();
    }
    static Source* Bgm() { return SoundMan::GetInstance().GetAudioSource(SoundMan::eType::Bgm); }
    static Source* Se(int channel) {
        return SoundMan::GetInstance().GetAudioSource(SoundMan::eType::Se, channel);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.RunFrame();
    }
    engine::Scene scene;
};

TEST_F(SoundManTest, RegistrationLoadsTheClipAndAMissingOneIsLoggedOnceAndSilent) {
    const SoundMan::Data* menu = SoundMan::GetInstance().FindBgm("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ResName, "Sounds/menu");
    ASSERT_NE(menu->Clip, nullptr);

    SoundMan::LoadBgm("gone", "no_such_track");
    EXPECT_EQ(TestLog::Count("Sounds/no_such_track"), 1);
    ASSERT_NE(SoundMan::GetInstance().FindBgm("gone"), nullptr);
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("gone")->Clip, nullptr);
    EXPECT_TRUE(SoundMan::PlayBgm("gone", true));
    EXPECT_FALSE(Bgm()->isPlaying());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "gone");
    EXPECT_EQ(TestLog::Count("Sounds/no_such_track"), 1);

    // A second registration of a key replaces the first.
    SoundMan::LoadBgm("menu", "result");
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("menu")->ResName, "Sounds/result");
    EXPECT_EQ(SoundMan::GetInstance().BgmCount(), 3u);
}

TEST_F(SoundManTest, SameMusicTwiceStartsOnceAndKeepsAFadedVolume) {
    EXPECT_TRUE(SoundMan::PlayBgm("menu", true));
    EXPECT_TRUE(Bgm()->isPlaying());
    EXPECT_TRUE(Bgm()->loop);
    EXPECT_EQ(Bgm()->playCount, 1);
    SoundMan::FadeBgm(0, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0);
    EXPECT_TRUE(SoundMan::PlayBgm("menu", false));
    EXPECT_EQ(Bgm()->playCount, 1);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0);
    EXPECT_TRUE(Bgm()->loop);
    EXPECT_TRUE(Bgm()->isPlaying());  // a faded-out track plays on at volume 0
}

TEST_F(SoundManTest, NewMusicDuringAFadeCancelsItAndStartsAtFullVolumeAndPitch) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::SetBgmPitch(1.5f);
    SoundMan::FadeBgm(0, 2);
    Frames(2);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.75f);
    EXPECT_FLOAT_EQ(Bgm()->pitch, 1.5f);
    SoundMan::PlayBgm("result", false);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    Frames(2);
    EXPECT_FLOAT_EQ(Bgm()->volume, 1);
    EXPECT_FLOAT_EQ(Bgm()->pitch, 1);
    EXPECT_FALSE(Bgm()->loop);
    EXPECT_EQ(Bgm()->clip, SoundMan::GetInstance().FindBgm("result")->Clip);
    EXPECT_EQ(Bgm()->playCount, 2);
}

TEST_F(SoundManTest, UnregisteredMusicOnlyChangesTheMusicAskedFor) {
    SoundMan::PlayBgm("menu", true);
    EXPECT_TRUE(SoundMan::PlayBgm("nothing", true));
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "nothing");
    EXPECT_TRUE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->clip, SoundMan::GetInstance().FindBgm("menu")->Clip);
}

TEST_F(SoundManTest, MutedMusicIsSetUpAndStartsOnUnmute) {
    SoundMan::SetMute(true);
    EXPECT_TRUE(SoundMan::GetMute());
    SoundMan::PlayBgm("menu", true);
    EXPECT_FALSE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->clip, SoundMan::GetInstance().FindBgm("menu")->Clip);

    SoundMan::FadeBgm(0, 1);
    SoundMan::SetBgmPitch(2);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume, 1);
    EXPECT_FLOAT_EQ(Bgm()->pitch, 1);

    SoundMan::SetMute(false);
    EXPECT_TRUE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->playCount, 1);
    SoundMan::SetMute(true);
    EXPECT_FALSE(Bgm()->isPlaying());
}

TEST_F(SoundManTest, UnmuteLeavesStoppedMusicStopped) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::StopBgm();
    SoundMan::SetMute(true);
    SoundMan::SetMute(false);
    EXPECT_FALSE(Bgm()->isPlaying());
    EXPECT_EQ(Bgm()->playCount, 1);
}

TEST_F(SoundManTest, AfterStopNeitherFadeNorPitchActs) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::StopBgm();
    EXPECT_FALSE(Bgm()->isPlaying());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "");
    SoundMan::FadeBgm(0, 1);
    SoundMan::SetBgmPitch(0.5f);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    EXPECT_FLOAT_EQ(Bgm()->pitch, 1);
}

TEST_F(SoundManTest, EffectsByChannel) {
    EXPECT_FALSE(SoundMan::PlaySe("nothing", -1, 1));
    EXPECT_TRUE(Se(-1)->oneShots.empty());

    // Channels outside 0..3 share the default source, where effects overlap.
    for (int channel : {-1, 4, 17}) {
        EXPECT_TRUE(SoundMan::PlaySe("click", channel, 0.6f));
        EXPECT_FLOAT_EQ(Se(-1)->volume, 0.6f);
    }
    EXPECT_EQ(Se(-1)->oneShots.size(), 3u);
    for (int channel = 0; channel < SoundMan::SE_CHANNEL; ++channel)
        EXPECT_FALSE(Se(channel)->isPlaying());

    // A channel cuts what it played.
    SoundMan::PlaySe("click", 2, 0.8f);
    SoundMan::PlaySe("pi", 2, 0.65f);
    EXPECT_TRUE(Se(2)->isPlaying());
    EXPECT_EQ(Se(2)->clip, SoundMan::GetInstance().FindSe("pi")->Clip);
    EXPECT_FLOAT_EQ(Se(2)->volume, 0.65f);
    EXPECT_EQ(Se(2)->playCount, 2);
    EXPECT_EQ(Se(-1)->oneShots.size(), 3u);

    SoundMan::SetMute(true);
    EXPECT_TRUE(SoundMan::PlaySe("click", -1, 1));
    EXPECT_TRUE(SoundMan::PlaySe("click", 1, 1));
    EXPECT_FALSE(SoundMan::PlaySe("nothing", -1, 1));
    EXPECT_EQ(Se(-1)->oneShots.size(), 3u);
    EXPECT_FALSE(Se(1)->isPlaying());
}

TEST_F(SoundManTest, FadeIsLinearOnGameTimeAndEnds) {
    SoundMan::PlayBgm("menu", true);
    SoundMan::FadeBgm(0, 2);  // starts at game time 0
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.5f);
    // Game time, not real time: a slowed clock slows the fade.
    engine::Time::SetTimeScale(0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.25f);
    engine::Time::SetTimeScale(1);
    Frames(4);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0);
    EXPECT_FALSE(SoundMan::GetInstance().fader()->IsFading());
    EXPECT_EQ(SoundMan::GetInstance().PlayingBgm(), "menu");

    // Clear leaves the volume where it stands; a zero duration jumps to the target.
    AudioFader* fader = SoundMan::GetInstance().fader();
    fader->Fade(Bgm(), 1, 4);
    Frames(2);
    fader->Clear();
    Frames(2);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.125f);
    fader->Fade(Bgm(), 0.3f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Bgm()->volume, 0.3f);
}

TEST_F(SoundManTest, TheSoundObjectIsMadeAgainWhenGone) {
    SoundMan::PlayBgm("menu", true);
    engine::GameObject* sound = scene.Find("Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetComponents<Source>().size(), 2u + SoundMan::SE_CHANNEL);
    EXPECT_NE(sound->GetComponent<AudioFader>(), nullptr);
    engine::Destroy(sound);
    scene.FlushDestroys();
    EXPECT_EQ(scene.Find("Sound"), nullptr);
    SoundMan::PlaySe("click", -1, 1);
    ASSERT_NE(scene.Find("Sound"), nullptr);
    EXPECT_EQ(Se(-1)->oneShots.size(), 1u);
}

}  // namespace
