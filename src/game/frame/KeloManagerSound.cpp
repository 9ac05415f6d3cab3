/*
 * Turns requests for sound effects into routines that wait and then play on a pool of sources used
 * in rotation. Ticks, loops and bursts all end in PlaySound, which checks the setting and looks up
 * the clip. PlayAfter is the one place that touches the sources.
 */
#include "game/frame/KeloManagerSound.h"

#include <algorithm>
#include <climits>

#include "game/frame/KeloConfig.h"
#include "platform/Random.h"

namespace {

struct Burst {
    int up_to_amount;
    int sounds;
    float seconds;
};

// Limits are inclusive and must ascend for the binary search. The INT_MAX row ensures that a row
// is always found.
constexpr Burst kBursts[] = {
    {100, 3, 0.2f},     {500, 6, 0.3f},      {1000, 10, 0.4f},     {3000, 20, 0.5f},
    {5000, 30, 0.6f},   {10000, 40, 0.7f},   {30000, 50, 0.8f},    {50000, 60, 1.0f},
    {100000, 80, 1.5f}, {500000, 100, 2.0f}, {INT_MAX, 120, 2.5f},
};

// Finds the first limit not below the amount: 100 gives 3 sounds, 101 gives 6 within 0.3 seconds.
// Zero and negative amounts land in the first row.
const Burst& BurstFor(int amount) { return *std::ranges::lower_bound(kBursts, amount, {}, &Burst::up_to_amount); }

constexpr int kMostCoinTicks = 100;
constexpr float kCoinTickSpacing = 0.05f;
constexpr float kCoinBurstVolume = 1.4f;

}  // namespace

KeloManagerSound* KeloManagerSound::Ins() { return Singleton<KeloManagerSound>::FindOrCreate("Kelo_Manager_Sound"); }

// At least one source must exist, because PlayAfter indexes the pool and divides by its size.
void KeloManagerSound::OnWake() { audioSrc_Sound.resize(std::max(1, iAudioSrcOrderMax)); }

void KeloManagerSound::PlaySound(const std::string& sound_id, float delay, float volume) {
    // Checked at the request and not after the delay, so a sound already waiting still plays once
    // sound is switched off.
    if (!KeloConfig::SETTING_SOUND_ON()) return;
    if (const AudioClip clip = audioClips.Get(sound_id)) StartRoutine(PlayAfter(clip, delay, volume));
}

void KeloManagerSound::PlaySound(AudioClip clip, float delay) {
    if (clip && KeloConfig::SETTING_SOUND_ON()) StartRoutine(PlayAfter(clip, delay, audio_volume));
}

Routine KeloManagerSound::PlayAfter(AudioClip clip, float delay, float volume) {
    if (delay > 0) co_await Seconds(delay);
    audioSrc_Sound[iAudioSrcOrder].PlayOneShot(clip, volume);
    // Advanced after the wait, so sources are handed out in the order in which sounds start. A
    // pool of three runs 0, 1, 2, 0.
    iAudioSrcOrder = (iAudioSrcOrder + 1) % audioSrc_Sound.size();
}

void KeloManagerSound::PlaySound_CoinGettingSound(const std::string& sound_id, int count) {
    // Three coins sound at 0, 0.05 and 0.1 seconds; the hundredth comes at 4.95. A count of zero
    // or less is silent.
    for (int tick = 0; tick < std::min(count, kMostCoinTicks); ++tick) PlaySound(sound_id, tick * kCoinTickSpacing);
}

void KeloManagerSound::PlaySoundLoop(const std::string& sound_id, float pre_delay, float delay, float duration,
                                     float volume) {
    StartRoutine(Repeat(sound_id, pre_delay, delay, duration, volume));
}

Routine KeloManagerSound::Repeat(std::string sound_id, float pre_delay, float delay, float duration, float volume) {
    co_await Seconds(pre_delay);
    // The first play comes one delay after pre_delay, and the end is exclusive: a delay of 0.25
    // and a duration of 1 give plays at 0.25, 0.5 and 0.75. Each one checks the setting anew.
    for (float elapsed = delay; elapsed < duration; elapsed += delay) {
        co_await Seconds(delay);
        PlaySound(sound_id, 0, volume);
    }
}

void KeloManagerSound::PlaySoundGoldDrop(int add_gold, float start_delay) {
    StartRoutine(PlaySoundGoldDropIE(add_gold, start_delay));
}

Routine KeloManagerSound::PlaySoundGoldDropIE(int add_gold, float start_delay) {
    co_await Seconds(start_delay);
    const Burst burst = BurstFor(add_gold);
    for (int i = 0; i < burst.sounds; ++i) {
        // Sound and moment are drawn separately for each play, so coins may repeat or overlap.
        const char* coin = Random::OneOf(arChampsCoinSound);
        PlaySound(coin, Random::Float(0, burst.seconds), kCoinBurstVolume);
    }
}

void KeloManagerSound::PlaySound_RandomMuliple(const std::string& sound_id, int add_count, float start_delay) {
    StartRoutine(PlaySound_RandomMuliple_IE(sound_id, add_count, start_delay));
}

Routine KeloManagerSound::PlaySound_RandomMuliple_IE(std::string sound_id, int add_count, float start_delay) {
    co_await Seconds(start_delay);
    const Burst burst = BurstFor(add_count);
    for (int i = 0; i < burst.sounds; ++i) PlaySound(sound_id, Random::Float(0, burst.seconds));
}

Routine KeloManagerSound::PlaySoundCount(std::string sound_id, float start_delay, int random_play_count,
                                         float play_time_length) {
    co_await Seconds(start_delay);
    // Number and time span come from the caller here, not from the burst table.
    for (int i = 0; i < random_play_count; ++i) PlaySound(sound_id, Random::Float(0, play_time_length), audio_volume);
}

void KeloManagerSound::unloadSound(const std::string& sound_id) { audioClips.Unload(sound_id); }
void KeloManagerSound::unloadSoundAll() { audioClips.UnloadAll(); }
void KeloManagerSound::unloadSoundLogoScene() { ClipCache::UnloadLogoClips(); }
