#include "game/gameplay/CoinShower.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloManagerSound.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/UI_Controller.h"

void ShowerCoins(int coins, float seconds) {
    constexpr float kTickInterval = 0.0333f;
    DB_PlayerGameData::Ins()->AddCoins(coins);

    UI_EventTimeBox& coin_box = *UI_Controller::Ins()->UI_TIME_EVENT_BOX;
    coin_box.ShowParticleCoinGenerating();
    KeloManagerSound::Ins()->PlaySoundLoop(KeloManagerSound::SOUND_COIN_GAIN, 0, kTickInterval, seconds, 1);
    coin_box.DismissParticleCoinGenerating_Do(seconds);
}
