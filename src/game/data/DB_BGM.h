#pragma once

#include <string>

// Chooses the music that fits the moment.
class DB_BGM {
public:
    // Unless forced, a track that is already on goes on playing.
    static void PlayBGM(bool is_force_start);

    static inline std::string BEFORE_BGM_NAME;
    static inline int BGM_BRAKKO_MODE_ORDER = 1;  // Place in the basic mode's rotation of three tracks.
};
