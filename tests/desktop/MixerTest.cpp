/*
 * Plays tiny WAV files, written on the spot, and checks the samples that come out of the mixer one
 * by one. A voice moves on only when Next asks for samples, so the results are exact. The last
 * test runs a Speaker instead, whose device mixes on a thread of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/Mixer.h"
#include "desktop/Speaker.h"
#include "drive/TempFolder.h"

namespace {

using testing::Each;
using testing::FloatEq;
using testing::Pointwise;

class MixerTest : public testing::Test {
protected:
    // Writes mono 16-bit PCM behind a 44-byte header. The RIFF size leaves out its own first 8
    // bytes, hence 36 more than the data: three samples make 6 bytes of data, a RIFF size of 42
    // and a file of 50 bytes.
    std::filesystem::path Wav(const std::string& name, const std::vector<int16_t>& samples, uint32_t rate = 44100) {
        const auto size = static_cast<uint32_t>(samples.size() * 2);
        std::ofstream out(folder_.Path() / name);
        // Writes each number's raw bytes, so the argument's type sets the width of the field: a
        // plain 16 takes four bytes, int16_t{16} two.
        const auto put = [&](auto... numbers) {
            (out.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
        };
        out << "RIFF";
        put(size + 36);
        out << "WAVEfmt ";
        put(16, int16_t{1}, int16_t{1}, rate, rate * 2, int16_t{2}, int16_t{16});
        out << "data";
        put(size);
        for (const int16_t sample : samples) put(sample);
        return folder_.Path() / name;
    }

    std::vector<float> Next(size_t count) {
        // No mixed sample can be 9, so one that Mix failed to write shows up, even where silence
        // is expected.
        std::vector<float> out(count, 9);
        mixer_.Mix(out);
        return out;
    }

    TempFolder folder_;
    Mixer mixer_;
};

TEST_F(MixerTest, AddsAOneShotToASeamlessLoop) {
    const auto music = mixer_.Play(Wav("music", {1000, 2000, 3000}), 1, true);
    // What a sample of 1000 becomes at volume 1. The loop now stands at its second sample.
    const float unit = Next(1)[0];
    const auto punch = mixer_.Play(Wav("punch", {1000, -1000}), 2, false);
    // The loop goes on with 2, 3, 1, 2, 3 units, and the punch at volume 2 adds 2 and -2 to the
    // first two: 4, 1, 1, 2, 3.
    EXPECT_THAT(Next(5), Pointwise(FloatEq(), {4 * unit, unit, unit, 2 * unit, 3 * unit}));
    EXPECT_GT(unit, 0);
    EXPECT_FALSE(mixer_.IsPlaying(punch));
    EXPECT_TRUE(mixer_.IsPlaying(music));
    mixer_.Stop(music);
    EXPECT_THAT(Next(4), Each(0));
}

TEST_F(MixerTest, TurnsALoudSumDownWithoutBendingIt) {
    const auto coin = Wav("coin", {32000, 16000, -32000, -8000});
    // The sum peaks at about 273 times full scale. It has to be scaled as a whole, since clipping
    // would flatten the 2 to 1 ratio of the first two samples.
    for (int i = 0; i < 200; ++i) mixer_.Play(coin, 1.4f, false);
    const auto out = Next(4);
    EXPECT_LE(out[0], 1);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_THAT(out, Pointwise(FloatEq(), {out[0], out[0] / 2, -out[0], -out[0] / 4}));
}

TEST_F(MixerTest, IsSilentForFilesThatItCannotPlay) {
    const auto cut = Wav("cut", {1, 2, 3});
    // The header takes 44 bytes, so this cut falls inside it.
    std::filesystem::resize_file(cut, 30);
    for (const auto& file : {cut, Wav("empty", {}), Wav("slow", {9000}, 8000), folder_.Path() / "absent"}) {
        EXPECT_FALSE(mixer_.IsPlaying(mixer_.Play(file, 1, true))) << file;
        EXPECT_THAT(Next(4), Each(0)) << file;
    }
}

TEST_F(MixerTest, ASpeakerPlaysOnlyWhereThereIsADevice) {
    for (const auto& [driver, plays] : {std::pair{"no-such-driver", false}, {"dummy", true}}) {
        // SDL reads the variable when its audio starts, so it is set before the Speaker is made.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Speaker speaker;
        const auto music = speaker.Play(Wav(driver, {1, 2, 3}), 1, true);
        // Some buffers' time, in which the device's thread mixes while voices come and go.
        const auto punch = Wav("punch", {1000, -1000});
        for (int i = 0; i < 20; ++i) {
            speaker.Stop(speaker.Play(punch, 1, false));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Without a device even a looping sound counts as not playing, though Play and Stop may
        // still be called.
        EXPECT_EQ(speaker.IsPlaying(music), plays) << driver;
    }
}

}  // namespace
