/*
 * Pays the reward at once, then starts the particles and a looping sound, and schedules the
 * particles' end with the same seconds, so that sight and sound stop together.
 */
#include "game/gameplay/CoinShower.h"

#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/Shorthand.h"

namespace {

void RingFor(const char* sound, float seconds) {
    // Seconds between two rings, about 30 a second.
    constexpr float kTickInterval = 0.0333f;
    KeloManagerSound::Ins()->PlaySoundLoop(sound, 0, kTickInterval, seconds, 1);
}

}  // namespace

void ShowerCoins(int coins, float seconds) {
    Profile().AddCoins(coins);
    Ui().UI_TIME_EVENT_BOX->ShowParticleCoinGenerating();
    RingFor(KeloManagerSound::SOUND_COIN_GAIN, seconds);
    Ui().UI_TIME_EVENT_BOX->DismissParticleCoinGenerating_Do(seconds);
}

void ShowerDiamonds(int diamonds, float seconds) {
    Profile().AddDiamonds(diamonds);
    Ui().UI_TIME_EVENT_BOX->ShowParticleDiamond();
    RingFor(KeloManagerSound::SOUND_DIAMOND, seconds);
    Ui().UI_TIME_EVENT_BOX->DismissParticleDiamond_Do(seconds);
}
