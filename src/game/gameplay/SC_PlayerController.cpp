/*
 * Carries one player's run from play to play: its counters and their labels, the clock, and the
 * resets in between. Init fills the pools once; ResetStageStatus then clears what the last play
 * left, Start_Game raises bStartGameStatus, and Stop_Game_To_Go_Main_Menu drops it again. While
 * that flag is down the physics step does nothing, so neither the clock nor the assault waves
 * advance. An opponent runs through the same methods, but bMe keeps its score, hits, combo, coins
 * and time off this device's labels.
 */
#include "game/gameplay/SC_PlayerController.h"

#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

void SC_PlayerController::SetSCORE(int value) {
    iScore = value;
    if (bMe) Ui().SetPlayerScore(value);
}

void SC_PlayerController::SetHIT(int value) {
    iHit = value;
    if (!bMe) return;
    Ui().SetPlayerHit(value);
    // Comes last because it reads the stored iHit and may kill the fighter.
    CheckLessonGoal();
}

// The maximum only rises here: with 12 stored, 9 is dropped and 13 kept. ResetCounters therefore
// writes the field directly, as a 0 would be dropped too.
void SC_PlayerController::SetMAX_COMBO(int value) {
    if (value <= iMaxCombo) return;
    iMaxCombo = value;
    if (bMe) Ui().SetPlayerMaxCombo(value);
}

void SC_PlayerController::SetCOIN_THIS_STAGE(int value) {
    // The field starts at -1, so the first 0 from InitValues still reaches the label.
    if (value == iCoinThisStage) return;
    iCoinThisStage = value;
    if (bMe) Ui().SetPlayerCoinThisStage(value);
}

int SC_PlayerController::GetPlayerPosition_Index() const { return player->GetCharacterPositionIndex(); }

void SC_PlayerController::Init() {
    if (isInited) return;
    Sandbag_Gameobject_Instantiate(kBagPoolSize);
    Coin_Gameobject_Instantiate(arPassionCoinExist.size());
    bMe = iPlayerOrder == UNIT::PLAYER_ME;
    iGenerateSandbagCnt = bMe ? 0 : 1;
    isInited = true;
}

void SC_PlayerController::OnPhysicsStep() {
    if (!bStartGameStatus) return;
    if (bMe && !player->isDie) AdvancePlayTime();
    if (Play().PLAY_MODE == SC_PlayController::PLAY_MODE_ASSAULT) {
        ModeAssult_ProcessingGeneratingSandbag();
    }
}

void SC_PlayerController::AdvancePlayTime() {
    const float seconds = GControl::deltaTime_UI();
    fPlaytime += seconds;
    if (fPlaytimeBefore != fPlaytime) {
        fPlaytimeBefore = fPlaytime;
        Ui().SetLabelPlayTimeSec(fPlaytimeBefore);
    }
    // Unlike fPlaytime, this total is shared by the controllers, and ResetStageStatus leaves it
    // alone, so it adds up across plays.
    KeloConfig::fDelayPlayTimeReward += seconds;
}

void SC_PlayerController::ResetStageStatus(int /*CALLER*/) {
    // Refreshed first, since the counters, the bag generator and the marker step below branch on
    // it.
    bMe = iPlayerOrder == UNIT::PLAYER_ME;
    player->ResetPlayer(4);
    player->ResetPlayerMode();
    player->side_effect_generate = UNIT::SIDE::N;
    ResetCounters();
    ResetBagGenerator();
    if (bMe) DismissNextPosition(2);
    InitValues();
    Sandbag_AllActiveFalse();
    ResetAssault();
}

void SC_PlayerController::ResetCounters() {
    fPlaytime = fPlaytimeBefore = 0;
    iScore = iHit = iMaxCombo = hits_in_totals = 0;
    if (bMe) {
        UI_Controller& ui = Ui();
        ui.SetPlayerScore(0);
        ui.SetPlayerHit(0);
        ui.SetPlayerMaxCombo(0);
    }
    iLimite_ThisTimeCoin_Mode_JabJab = Random::Int(KeloConfig::MODE_COIN_MIN_JABJAB, KeloConfig::MODE_COIN_MAX_JABJAB);
    iLimite_ThisTimeCoin_Mode_Assault =
        Random::Int(KeloConfig::MODE_COIN_MIN_ASSAULT, KeloConfig::MODE_COIN_MAX_ASSAULT);
    iAcc_ThisTimeCoin_Mode_JabJab = iAcc_ThisTimeCoin_Mode_Assault = 0;
}

void SC_PlayerController::InitValues() {
    SetCOIN_THIS_STAGE(0);
    DB_PlayerGameData& profile = Profile();
    profile.SetSCORE_CURRENT(0);
    profile.SetHIT_CURRENT(0);
    profile.SetMAX_COMBO_CURRENT(0);
    profile.SCORE_TOP_NEW_RECORD = false;
    profile.HIT_TOP_NEW_RECORD = false;
    profile.MAX_COMBO_TOP_NEW_RECORD = false;
    profile.MAX_PLAYTIME_TOP_NEW_RECORD = false;
    profile.MODE_100_PLAYTIME_FAST_TOP_NEW_RECORD = false;
    profile.MODE_100_HIT_COMPLETE = false;
    profile.MODE_JABJAB_TOP_NEW_RECORD = false;
    profile.MODE_ASSULT_TOP_NEW_RECORD = false;
}

void SC_PlayerController::Start_Game_Wait_State() {
    player->ResetPlayer(3);
    CurrentBag().SetActive(false);
    if (bMe) DismissNextPosition(3);
}

void SC_PlayerController::Start_Game() {
    bStartGameStatus = true;
    player->dAI_PAUSED_DELAY_SEC = 0;
}

void SC_PlayerController::Continue_Game_Init() {
    player->InitCharacterContinueGame();
    Ui().SetGauge_Passion_Rate(1);
}

// Resumes without ResetCounters, so score, hits and clock go on from where the fighter died.
void SC_PlayerController::Continue_Game() {
    Start_Game();
    player->SetPassion_HP_Reduce();
}

void SC_PlayerController::Stop_Game_To_Go_Main_Menu() {
    bStartGameStatus = false;
    player->ResetPlayer(1000);
    player->Set_Character_Side_Left();
    DisableAllSandbags();
    if (bMe) DismissNextPosition(4);
}
