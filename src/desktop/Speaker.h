#pragma once

#include <cstdint>

#include "desktop/Mixer.h"

// The mixer on the default sound device. Where there is none, it plays nothing.
class Speaker : public Mixer {
public:
    Speaker();
    ~Speaker() override;

    Voice Play(const std::filesystem::path& file, float volume, bool loop) override;

private:
    uint32_t device_ = 0;
};
