/*
 * Turns resource paths into clips and plays them through the AudioDevice. Sounds begin in Start,
 * which also logs them. A source holds the voice of its own clip and stops it before a new start
 * and on destruction, whereas a one-shot's voice is not kept, so it can be neither stopped nor
 * adjusted later.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <utility>

#include "platform/Assets.h"
#include "platform/Outward.h"

namespace {

std::vector<AudioClip> loaded;
float ui_volume = 1;

std::filesystem::path FileOf(const AudioClip& clip) { return Assets::Root() / (clip.Path() + ".wav"); }

AudioDevice::Voice Start(const AudioClip& clip, float volume, bool loop) {
    const std::string_view path = clip.Path();
    // "BGM/bgm_Stage9" is logged as the music "bgm_Stage9". Without a slash, npos + 1 wraps to 0
    // and the whole path is logged.
    Outward::Log(path.starts_with("BGM/") ? "music" : "sound", path.substr(path.find('/') + 1), {{"volume", volume}});
    return AudioDevice::Get().Play(FileOf(clip), volume, loop);
}

}  // namespace

AudioSource::AudioSource(AudioSource&& other) noexcept
    : clip(std::move(other.clip)),
      loop(other.loop),
      volume_(other.volume_),
      looping_(std::exchange(other.looping_, false)),
      voice_(std::exchange(other.voice_, 0)) {}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    looping_ = loop;
    voice_ = Start(clip, volume_, loop);
}

void AudioSource::Stop() {
    looping_ = false;
    if (voice_) AudioDevice::Get().Stop(std::exchange(voice_, 0));
}

// A looping source counts as playing even where the device gave it no voice, as the silent default
// does.
bool AudioSource::IsPlaying() const { return looping_ || AudioDevice::Get().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& sound, float volume) {
    if (sound) Start(sound, volume * volume_, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) AudioDevice::Get().SetVolume(voice_, volume_);
}

AudioClip Audio::Load(std::string_view resource_path) {
    const AudioClip clip{std::string(resource_path)};
    if (std::ranges::find(loaded, clip) != loaded.end()) return clip;
    // With an error code the check does not throw, so a failing lookup counts as missing.
    if (std::error_code error; !std::filesystem::is_regular_file(FileOf(clip), error)) {
        Assets::ReportMissing("sound", resource_path);
        return {};
    }
    return loaded.emplace_back(clip);
}

void Audio::Unload(const AudioClip& clip) {
    AudioDevice::Get().Release(FileOf(clip));
    std::erase(loaded, AudioClip(clip));
}

std::vector<AudioClip> Audio::Loaded() { return loaded; }

void Audio::PlayUiSound(std::string_view resource_path) {
    if (ui_volume > 0) AudioSource().PlayOneShot(Load(resource_path), ui_volume);
}

float Audio::UiVolume() { return ui_volume; }
void Audio::SetUiVolume(float volume) { ui_volume = volume; }
