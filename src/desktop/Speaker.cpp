/*
 * Has SDL's audio callback hand its buffer to the mixer to fill, and where no device opens, leaves
 * device_ at 0 so that Play starts nothing and returns 0.
 */
#include "desktop/Speaker.h"

#include <SDL.h>

namespace {

constexpr int kBufferFrames = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
    // `size` counts bytes: 512 mono frames of 4 bytes come as 2048, which make 512 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Speaker::Speaker() {
    const SDL_AudioSpec wanted{.freq = WavFile::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = static_cast<Mixer*>(this)};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // Devices open paused; callbacks begin here.
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice Speaker::Play(const std::filesystem::path& file, float volume, bool loop) {
    return device_ ? Mixer::Play(file, volume, loop) : 0;
}
