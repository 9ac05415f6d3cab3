// Every end of a run. The result is opened later, by the last event of the death clip.

#include <algorithm>

#include "game/champs/PvP_Champs.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"

namespace {

constexpr float kDeathSeconds = 1.3f;
constexpr float kNoteWorthInHits = 0.4f;

void PlaySound(const std::string& sound) { KeloManagerSound::Ins()->PlaySound(sound, 0, 1); }

int CoinsDroppedAfter(int hits) {
    const std::array thresholds = {
        KeloConfig::PASSION_COIN_GENERATE_WHEN_DIE_HIT_1, KeloConfig::PASSION_COIN_GENERATE_WHEN_DIE_HIT_2,
        KeloConfig::PASSION_COIN_GENERATE_WHEN_DIE_HIT_3, KeloConfig::PASSION_COIN_GENERATE_WHEN_DIE_HIT_4,
        KeloConfig::PASSION_COIN_GENERATE_WHEN_DIE_HIT_5,
    };
    return std::ranges::count_if(thresholds, [hits](int threshold) { return hits >= threshold; });
}

}  // namespace

void SC_Player::ButtonSelfDie() {
    fPassionHP = 0;
    if (Play().IsLiveMatch()) PvP_Champs::Ins()->SendPacket_HP(0);
    Die(kDieByMode);
}

void SC_Player::Die(int TYPE) {
    const SC_PlayController& play = Play();
    if (isDie) {
        // Nothing counts twice, but a peer that has not answered is told again.
        if (IsMe() && play.IsLiveMatch()) PvP_Champs::Ins()->SendPacket_IamDead();
        return;
    }
    if (TYPE == kDieByMode) {
        const bool assault = play.PLAY_MODE == SC_PlayController::PLAY_MODE_ASSAULT;
        TYPE = assault ? DIE_TYPE_ASSULT_CRASH_SANDBAG : DIE_TYPE_PASSION_OUT;
    }

    UI_Controller& ui = Ui();
    ui.SetTouchBlock(kDeathSeconds, 0);
    Die_Effect(TYPE);
    isDie = true;
    fPassionHP = 0;
    isPassionReduce = false;
    ui.SetGauge_Passion_Rate(0);

    playerController->Die();
    DropCoins();
    if (IsMe()) {
        SettleOwnDeath();
    } else if (play.IsAiMatch()) {
        CountWinOverAI();
    }
    if (play.IsChampionship()) SettleMatch();
    if (TYPE == DIE_TYPE_CONGRATURATION_ALIVE && play.IsSinglePlay()) ui.DO_Playing_Die(playerController->iPlayerOrder);
}

void SC_Player::Die_Effect(int TYPE) {
    if (TYPE < DIE_TYPE_PASSION_OUT || TYPE > DIE_TYPE_ASSULT_ATTACK_MISS) return;
    if (TYPE == DIE_TYPE_CONGRATURATION_ALIVE) {
        PlaySound(KeloManagerSound::SOUND_CHAMPS_WIN);
        return;
    }
    const bool crashed = TYPE == DIE_TYPE_CRASH_SANDBAG || TYPE == DIE_TYPE_ASSULT_CRASH_SANDBAG;
    AnimationPlay(crashed ? DB_Character::ANIMATION_NAME_MOVE_MISS : DB_Character::ANIMATION_NAME_ATTACK_MISS);
    PlaySound(m_cd.SOUND_DIE);
    if (TYPE == DIE_TYPE_ATTACK_MISS) {
        side = side_effect_generate;
        Face(side);
    }
    if (TYPE == DIE_TYPE_ASSULT_CRASH_SANDBAG || TYPE == DIE_TYPE_ASSULT_ATTACK_MISS) {
        playerController->StopAllSandbagMoving();
        CloseZones();
    }
}

// They wait on the track for the next play.
void SC_Player::DropCoins() {
    const bool jabjab = Play().PLAY_MODE == SC_PlayController::PLAY_MODE_JABJAB;
    const int hits = playerController->HIT();
    const int imsiNeedHit_For_GenerateCoin = jabjab ? TruncateToInt(hits * kNoteWorthInHits) : hits;
    const int coins = CoinsDroppedAfter(imsiNeedHit_For_GenerateCoin);
    if (coins > 0) playerController->Generate_PassionCoin(false, coins);
}

void SC_Player::SettleOwnDeath() {
    const SC_PlayController& play = Play();
    if (play.IsAiMatch()) PlaySound(KeloManagerSound::SOUND_CHAMPS_LOSE);
    if (play.IsLiveMatch()) PvP_Champs::Ins()->SendPacket_IamDead();
    if (play.IsSinglePlay()) SettleSinglePlay();
    BankCoins();
}

// Fame and quests belong to the basic mode.
void SC_Player::SettleSinglePlay() {
    const int mode = Play().PLAY_MODE;
    if (mode == SC_PlayController::PLAY_MODE_ORIGINAL) {
        const SC_PlayerController& run = *playerController;
        UI_PlayEndBoard::Ins()->ShowButton_Famousness();
        CheckPlaceGrade(true);
        UI_Quest_Normal::Ins()->CheckQuestNormal_Die(run.HIT(), run.MAX_COMBO(), run.COIN_THIS_STAGE(),
                                                     TruncateToInt(run.fPlaytimeBefore));
    } else if (mode <= SC_PlayController::PLAY_MODE_MAX) {
        const UI_Controller& ui = Ui();
        ui.Button_UI_BOT_Famous->SetActive(false);
        ui.Button_UI_BOT_QuestReward->SetActive(false);
        ui.Button_UI_BOT_QuestReward_NotComplete->SetActive(false);
    }
}

void SC_Player::BankCoins() {
    const int coins = playerController->COIN_THIS_STAGE();
    if (coins < 1) return;
    Profile().AddCoins(coins);
    playerController->SetCOIN_THIS_STAGE(0);
}

void SC_Player::CountWinOverAI() {
    DB_PlayerGameData& profile = Profile();
    profile.SetTOTAL_CHAMPS_AI_WIN(profile.TOTAL_CHAMPS_AI_WIN() + 1);
    PlaySound(KeloManagerSound::SOUND_CHAMPS_WIN);
}

// The opponent, a ghost during the match, comes into full view.
void SC_Player::SettleMatch() {
    UI_PlayEndBoard::Ins()->DismissButton_Famousness();
    UI_PlayEndBoard::Ins()->DismissButton_QuestGetReward();
    SC_PlayerController& opponent = *Play().playerController_2;
    opponent.SetColor(1, 1, 1, 1);
    opponent.SetColorSandbag(1, 1, 1, 1);
}
