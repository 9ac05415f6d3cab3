/*
 * Judges baked audio by measuring it. One group of tests reads WAV files that already lie in the
 * assets folder; the other writes tiny sources into a temporary folder, bakes them and reads the
 * results back. Both go through ReadWav, which checks the header and turns samples into fractions
 * of full scale, and small meters then reduce a clip to a peak, a level, a steepest step or a
 * pitch. In the AudioBake tests the sources must be written before Bake runs, since the WAV files
 * exist only after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "bake/Bake.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Clip = std::vector<double>;
using Stretch = std::span<const double>;

constexpr int kRate = 44100;
// Integer division makes this 44 samples, so 50 * kMillisecond is 2200 samples, slightly less than
// 50 ms.
constexpr size_t kMillisecond = kRate / 1000;
constexpr size_t kHeaderSize = 44;
const fs::path kAssets = BRAKKO_ASSETS_DIR;

Clip ReadWav(const fs::path& file) {
    const std::string bytes = bake::ReadFile(file);
    // PCM, one channel, 44100 Hz, 88200 bytes a second, 2 bytes a frame, 16 bits.
    const std::string format("WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data", 32);
    EXPECT_EQ(bytes.substr(8, format.size()), format) << file;
    uint32_t data_size = 0;
    // The data size fills the last four bytes of the header. A file too short to hold it makes
    // at() throw instead of reading past the end.
    std::memcpy(&data_size, &bytes.at(kHeaderSize - 4), 4);
    EXPECT_EQ(data_size, bytes.size() - kHeaderSize) << file;

    Clip clip;
    for (size_t i = kHeaderSize; i + 1 < bytes.size(); i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[i], 2);
        // 32767 becomes exactly 1, and -32768 lands just below -1.
        clip.push_back(sample / 32767.0);
    }
    return clip;
}

// The key is the file name without folder or extension, so two sounds of the same name in
// different folders would count as one.
std::map<std::string, Clip> BakedSounds() {
    std::map<std::string, Clip> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Sound")) {
        if (entry.is_regular_file()) sounds[entry.path().stem()] = ReadWav(entry.path());
    }
    return sounds;
}

double Peak(Stretch clip) {
    // With a projection, max returns the element itself, sign included: for {0.2, -0.9} it gives
    // -0.9, hence the outer abs. The clip must not be empty.
    return std::abs(std::ranges::max(clip, {}, [](double x) { return std::abs(x); }));
}

// Ten times the logarithm of the mean square, relative to full scale: a constant 0.1 gives -20.
// Pure silence gives minus infinity.
double Decibels(Stretch clip) {
    double energy = 0;
    for (const double sample : clip) energy += sample * sample;
    return 10 * std::log10(energy / clip.size());
}

// Windows overlap by three quarters, so a loud spot cannot hide on a border between two. A rest
// shorter than a window is dropped, and a clip shorter than one yields an empty list, which
// callers must rule out before taking its min or max.
std::vector<double> DecibelsOverTime(Stretch clip, size_t window) {
    std::vector<double> levels;
    for (size_t at = 0; at + window <= clip.size(); at += window / 4)
        levels.push_back(Decibels(clip.subspan(at, window)));
    return levels;
}

double SteepestStep(Stretch clip) {
    double steepest = 0;
    for (size_t i = 1; i < clip.size(); ++i) steepest = std::max(steepest, std::abs(clip[i] - clip[i - 1]));
    return steepest;
}

// Of a pure tone, over a tenth of a second.
double Hertz(Stretch clip, double from_seconds) {
    const Stretch tenth = clip.subspan(static_cast<size_t>(from_seconds * kRate), kRate / 10);
    int crossings = 0;
    for (size_t i = 1; i < tenth.size(); ++i) crossings += (tenth[i] < 0) != (tenth[i - 1] < 0);
    // A tone crosses zero twice a cycle, and this is a tenth of a second, so hertz is crossings /
    // 2 * 10. 88 crossings mean 440 Hz; silence means 0. One crossing more or less shifts the
    // result by 5, which is why the tests allow 6.
    return crossings * 5.0;
}

TEST(Sounds, StartAtOnceEndCleanlyAndKeepHeadroom) {
    const auto sounds = BakedSounds();
    EXPECT_GE(sounds.size(), 40u);
    for (const auto& [name, clip] : sounds) {
        SCOPED_TRACE(name);
        // Stops the test here, because the spans and the 50 ms windows below need at least this
        // many samples.
        ASSERT_GT(clip.size(), 50 * kMillisecond);
        EXPECT_LT(clip.size(), 2500 * kMillisecond);
        EXPECT_GT(Peak(Stretch(clip).first(5 * kMillisecond)), 0.1 * Peak(clip));
        EXPECT_LT(Peak(Stretch(clip).last(4)), 0.002);
        // Leaves room for playback at 1.4 times the level: the peak must stay below about 0.714.
        EXPECT_LT(Peak(clip) * 1.4, 1);
        EXPECT_NEAR(std::ranges::max(DecibelsOverTime(clip, 50 * kMillisecond)), -19, 8);
    }
}

TEST(Sounds, SuitTheWayTheGamePlaysThem) {
    const auto sounds = BakedSounds();
    const Clip& punch = sounds.at("sound_punch_1");
    EXPECT_GT(Peak(Stretch(punch).first(kMillisecond)), 0.5 * Peak(punch));

    for (const auto* doubled : {"lightning_effect_01", "Ancient_Game_Heal_Character_3_Magic_Spell"}) {
        EXPECT_LT(2 * Peak(sounds.at(doubled)), Peak(punch)) << doubled;
    }
    for (const auto* tick : {"snake_jewel", "sound_get_seed"}) {
        EXPECT_LT(sounds.at(tick).size(), 110 * kMillisecond) << tick;
    }
}

TEST(Music, LoopsWithoutAClickAndIsEvenlyLoudAtItsPlayingVolume) {
    const std::pair<std::string, double> kVolumes[] = {{"LetsRock", 1}, {"CoolStage", 0.7},     {"Stage9", 0.9},
                                                       {"Stage5", 0.9}, {"FatalityRacer", 0.5}, {"Unbreakable", 1}};
    for (const auto& [name, volume] : kVolumes) {
        SCOPED_TRACE(name);
        const Clip loop = ReadWav(kAssets / "BGM" / ("bgm_" + name + ".wav"));
        ASSERT_GE(loop.size(), 30u * kRate);
        EXPECT_LT(Peak(loop), 0.75);
        EXPECT_GT(Peak(Stretch(loop).first(5 * kMillisecond)), 0.1);
        // The volume is added in decibels, so a track played at 0.5, about -6 dB, must itself be
        // baked near -17 dB to arrive at -23.
        EXPECT_NEAR(Decibels(loop) + 20 * std::log10(volume), -23, 1);
        EXPECT_GT(std::ranges::min(DecibelsOverTime(loop, kRate)), Decibels(loop) - 8);
        // The jump from the last sample back to the first may be only a little steeper than the
        // steps the wave takes just before the seam; a larger one would be heard as a click.
        EXPECT_LE(std::abs(loop.front() - loop.back()), 1.5 * SteepestStep(Stretch(loop).last(2 * kMillisecond)));
    }
}

class AudioBake : public testing::Test {
protected:
    ~AudioBake() override { fs::remove_all(root_); }

    void Write(const fs::path& source, std::string_view text) {
        bake::WriteIfChanged(root_ / "content" / source, text);
    }
    void Bake() { bake::BakeAudio({.content = root_ / "content", .out = root_ / "out"}); }
    fs::path Out(const fs::path& result) const { return root_ / "out" / result; }

    // The process id keeps test processes that run at the same time apart. Tests within one
    // process share the path, so each must leave it removed.
    const fs::path root_ = fs::temp_directory_path() / ("brakko-audio-" + std::to_string(getpid()));
};

TEST_F(AudioBake, PlaysNotesAndChordTonesInTuneAndInTime) {
    Write("music/band.instruments", "instrument flute\n sine");
    // At tempo 120 a bar of 16 steps lasts two seconds, so the two sections give four. A note
    // without its own length takes the one before it: A4:4 1 3 - fills the bar with four times
    // four steps.
    Write("music/tune.score",
          "tempo 120\n"
          "section first\n chords Am F\n flute A4:4 1 3 -\n"
          "section second like first\n flute C#5:8 12  # replaces the tune, keeps the chords\n"
          "play first second+12");
    Bake();

    const Clip loop = ReadWav(Out("BGM/tune.wav"));
    ASSERT_EQ(loop.size(), 4u * kRate);
    // Bare numbers are degrees of the current chord. Under Am, 1 is A at 220 Hz; under F, 3 is
    // that same A. In the second section 12 is the fifth of F an octave up, C5, and the +12
    // semitones lift it to C6, 1047 Hz.
    const std::pair<double, double> kHeard[] = {{0.1, 440}, {0.6, 220}, {1.1, 220}, {1.6, 0}, {2.1, 1109}, {3.1, 1047}};
    for (const auto& [seconds, hertz] : kHeard) EXPECT_NEAR(Hertz(loop, seconds), hertz, 6) << seconds;
}

TEST_F(AudioBake, CarriesTheLastNoteOverTheSeam) {
    // The first 15 steps are a rest, so a tone heard at the very start can only be the tail of the
    // last note, wrapped round from the end.
    Write("music/tune.score", "instrument gong\n sine length=1\nsection a\n chords C\n gong -:15 A4:1\nplay a");
    Bake();
    EXPECT_NEAR(Hertz(ReadWav(Out("BGM/tune.wav")), 0), 440, 6);
}

TEST_F(AudioBake, RedoesOnlyWhatChangedAndGivesTheSameBytesAgain) {
    Write("sounds/ui/hiss.sound", "noise length=0.1");
    Write("sounds/gone.sound", "sine length=0.1");
    Write("music/band.instruments", "instrument flute\n sine");
    Write("music/tune.score", "section a\n chords C\n flute A4:16\nplay a");
    Bake();
    const fs::path hiss = Out("Sound/ui/hiss.wav");
    const std::string first_bytes = bake::ReadFile(hiss);

    // File times are coarse, so the order of events is set by hand.
    const auto later = fs::last_write_time(hiss) + std::chrono::hours(1);
    fs::last_write_time(hiss, later);
    // The tune is now newer than its score, so only the instrument file, dated an hour later
    // still, can cause it to be baked again.
    fs::last_write_time(Out("BGM/tune.wav"), later);
    Write("music/band.instruments", "instrument flute\n sine bend=12");
    fs::last_write_time(root_ / "content/music/band.instruments", later + std::chrono::hours(1));
    fs::remove(root_ / "content/sounds/gone.sound");
    Bake();
    EXPECT_EQ(fs::last_write_time(hiss), later);
    EXPECT_NEAR(Hertz(ReadWav(Out("BGM/tune.wav")), 0.1), 880, 6);
    EXPECT_FALSE(fs::exists(Out("Sound/gone.wav")));

    fs::remove(hiss);
    Bake();
    // Noise has to come out identical on every bake. Comparing inside EXPECT_TRUE keeps a failure
    // from printing two whole WAV files.
    EXPECT_TRUE(bake::ReadFile(hiss) == first_bytes);
}

TEST_F(AudioBake, NamesTheFileAndLineOfAMistake) {
    const struct {
        const char *file, *text, *message;
    } kMistakes[] = {
        {"sounds/a.sound", "# a comment\n\nkazoo length=1", "a.sound:3: unknown wave 'kazoo'"},
        {"sounds/a.sound", "sine length=1 wobble=2", "a.sound:1: unknown setting 'wobble'"},
        {"sounds/a.sound", "sine length=1 pitch=200>9x", "a.sound:1: '9x' is not a number"},
        {"sounds/a.sound", "sine length=1 lowpass=30000", "a.sound:1: '30000' is not a number from 20 to 18000"},
        {"sounds/a.sound", "sine pitch=200", "a.sound:1: a sound's layer needs a length"},
        {"sounds/a.sound", "loudness", "a.sound:1: something must follow 'loudness'"},
        {"music/a.score", "section a\n chords C Hm", "a.score:2: unknown chord 'Hm'"},
        {"music/a.score", "section a\n tuba C4:16", "a.score:2: unknown instrument 'tuba'"},
        {"music/a.score", "section a\n flute C4:16 | D4:8 E4:7", "a.score:2: bar 2 has 15 steps"},
        {"music/a.score", "section a\n chords C\n flute 1:16 | 5\nplay a", "a.score:4: the bars of 'flute' do not"},
        {"music/a.score", "play b", "a.score:1: unknown section 'b'"},
        {"music/a.score", "tempo 90", "a.score:1: the score has no 'play' line"},
    };
    // Known to every case, so that the scores using the flute fail for the mistake under test and
    // not for a missing instrument.
    Write("music/band.instruments", "instrument flute\n sine");
    for (const auto& [file, text, message] : kMistakes) {
        Write(file, text);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<bake::Error>(HasSubstr(message)));
        // The faulty source must go, or the next Bake could report it instead of its own case.
        fs::remove(root_ / "content" / file);
    }
}

}  // namespace
