#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

// Plays sound files. Without one the game is silent.
class AudioDevice : public Service<AudioDevice> {
public:
    using Voice = uint64_t;  // 0 is none

    virtual Voice Play(const std::filesystem::path& /*file*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetVolume(Voice, float) {}
    virtual void Stop(Voice) {}
    virtual bool IsPlaying(Voice) { return false; }
    // Frees the file's samples once no voice plays them.
    virtual void Release(const std::filesystem::path& /*file*/) {}
};

// A sound or a piece of music; false when there is none.
class AudioClip {
public:
    AudioClip() = default;

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const AudioClip&) const = default;
    // Such as "Sound/sound_ui/slider1".
    const std::string& Path() const { return path_; }
    // Such as "slider1".
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }

private:
    friend class Audio;
    explicit AudioClip(std::string path) : path_(std::move(path)) {}

    std::string path_;
};

// Plays one clip at a time, and any number of one-shots over it.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(AudioSource&& other) noexcept;
    ~AudioSource() { Stop(); }

    AudioClip clip;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // A volume above 1 amplifies. The sound runs to its end whatever happens to the source.
    void PlayOneShot(const AudioClip& sound, float volume = 1);

    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    float volume_ = 1;
    bool looping_ = false;
    AudioDevice::Voice voice_ = 0;
};

class Audio {
public:
    // By resource path, such as "BGM/bgm_Stage9". An unknown one is reported as missing and gives no clip.
    static AudioClip Load(std::string_view resource_path);
    static void Unload(const AudioClip& clip);
    static std::vector<AudioClip> Loaded();

    // The sounds that widgets make by themselves; none at volume 0.
    static void PlayUiSound(std::string_view resource_path);
    static float UiVolume();
    static void SetUiVolume(float volume);
};
