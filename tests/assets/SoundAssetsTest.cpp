// Every music and effect key that the director registers resolves to a clip that SDL_mixer can
// load, and the clips keep the levels and lengths the game relies on.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "frame/Director.h"

namespace {

// The tables the director registers; the dictionary music's resource is its scene setting.
using SoundKey = Director::SoundKey;
const auto& MUSIC = Director::MusicKeys();
const auto& EFFECTS = Director::EffectKeys();
constexpr std::string_view DICT_MUSIC = "dict";

std::string ResourceOf(const SoundKey& k) {
    return std::string(k.second.empty() ? DICT_MUSIC : k.second);
}

constexpr int RATE = 44100;
constexpr int MUSIC_FILE_RATE = 22050;  // the rate the music is encoded at

std::string PathOf(const std::string& resource) {
    const auto file = engine::Resources::Find("Sounds/" + resource, {".ogg", ".wav"});
    return file ? file->string() : std::string();
}

// Decoded mono samples of a clip, converted by SDL_mixer to the opened format.
struct Pcm {
    std::vector<int16_t> samples;
    double Seconds() const { return double(samples.size()) / RATE; }
    int Peak() const {
        int p = 0;
        for (int16_t s : samples)
            p = std::max(p, std::abs(int(s)));
        return p;
    }
    double Rms() const {
        double sum = 0;
        for (int16_t s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / samples.size());
    }
};

class SoundAssets : public testing::Test {
  protected:
    // Per test, not per suite: a suite set-up failure would only mark the tests skipped.
    void SetUp() override { Open(RATE); }
    void Open(int rate) {
        // No sound card on CI: decode through the dummy driver unless the caller chose one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        ASSERT_EQ(freq, rate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 1);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Pcm Decode(const std::string& resource) {
        Pcm pcm;
        const std::string path = PathOf(resource);
        Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << resource << ": " << Mix_GetError();
        if (!chunk) return pcm;
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        pcm.samples.assign(data, data + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return pcm;
    }
};

TEST_F(SoundAssets, EveryMusicKeyLoadsAsMusicAndLoopsFor20To60Seconds) {
    for (const SoundKey& m : MUSIC) {
        SCOPED_TRACE(std::string(m.first));
        const std::string path = PathOf(ResourceOf(m));
        ASSERT_FALSE(path.empty()) << "no file for Sounds/" << ResourceOf(m);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        const double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 60.0);
    }
}

TEST_F(SoundAssets, EveryEffectKeyLoadsAsAShortClip) {
    for (const SoundKey& e : EFFECTS) {
        SCOPED_TRACE(std::string(e.first));
        const Pcm pcm = Decode(ResourceOf(e));
        EXPECT_GT(pcm.Seconds(), 0.02);
        EXPECT_LT(pcm.Seconds(), 4.0);
    }
}

// Looping music must not click where the end meets the start: the jump from the last sample to
// the first is no larger than the track's ordinary movement from one sample to the next (its
// 99th percentile), and the sound goes on at the same loudness across the join. Decoded at the
// file's own rate: converting a lone clip pads its ends with silence, which playback never does.
TEST_F(SoundAssets, MusicJoinsSeamlesslyAtTheLoopPoint) {
    TearDown();
    Open(MUSIC_FILE_RATE);
    for (const SoundKey& m : MUSIC) {
        SCOPED_TRACE(std::string(m.first));
        const Pcm pcm = Decode(ResourceOf(m));
        const auto& s = pcm.samples;
        ASSERT_GT(s.size(), size_t(MUSIC_FILE_RATE));
        std::vector<int> steps;
        steps.reserve(s.size());
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int ordinaryStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), ordinaryStep);

        const size_t window = MUSIC_FILE_RATE / 20;
        const Pcm head{{s.begin(), s.begin() + window}};
        const Pcm tail{{s.end() - window, s.end()}};
        EXPECT_GT(head.Rms(), pcm.Rms() * 0.1) << "the loop starts from silence";
        EXPECT_GT(tail.Rms(), pcm.Rms() * 0.1) << "the loop fades out before its end";
    }
}

TEST_F(SoundAssets, NoClipClipsAndMusicSitsUnderTheEffects) {
    constexpr int FULL_SCALE = 32767;
    int quietestEffectPeak = FULL_SCALE;
    double effectRmsSum = 0;
    for (const SoundKey& e : EFFECTS) {
        SCOPED_TRACE(std::string(e.first));
        const Pcm pcm = Decode(ResourceOf(e));
        EXPECT_LT(pcm.Peak(), FULL_SCALE * 0.98);
        quietestEffectPeak = std::min(quietestEffectPeak, pcm.Peak());
        effectRmsSum += pcm.Rms();
    }
    const double effectRmsMean = effectRmsSum / std::size(EFFECTS);
    for (const SoundKey& m : MUSIC) {
        SCOPED_TRACE(std::string(m.first));
        const Pcm pcm = Decode(ResourceOf(m));
        EXPECT_LT(pcm.Peak(), quietestEffectPeak);
        EXPECT_LT(pcm.Rms(), effectRmsMean);
        EXPECT_GT(pcm.Rms(), FULL_SCALE * 0.03) << "music too quiet to hear under the effects";
    }
}

TEST_F(SoundAssets, SoundsStayUnder8Megabytes) {
    const auto dir = engine::Resources::AssetsDir() / "Resources" / "Sounds";
    std::uintmax_t total = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir))
        if (f.is_regular_file()) total += f.file_size();
    EXPECT_LT(total, 8u * 1024 * 1024);
}

}  // namespace
