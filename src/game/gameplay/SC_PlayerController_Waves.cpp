// The modes in which the bags come to the fighter: jab-jab notes and assault waves.

#include <algorithm>

#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "platform/Random.h"

namespace {

constexpr int kRowEnd = SC_Sandbag::kRowLength - 1;
constexpr float kNoteValue = 100;

constexpr int kLeftEntry = 0;
constexpr int kRightEntry = SC_Sandbag::SANDBAG_POS_COUNT - 1;
constexpr int kFromLeft = 1;
constexpr int kFromRight = 2;
constexpr int kFromBoth = 3;
constexpr float kLeastRunnerGap = 0.025f;

struct Phase {
    float speed;
    int fewest_runners, most_runners;
    int waves = 0;  // for which the phase holds, where that is more than one
    float delay_factor = 1;
};

// From phase 1; the last row holds from there on.
constexpr Phase kPhases[] = {
    {140, 2, 2},
    {140, 3, 3},
    {140, 4, 4},
    {140, 5, 5},
    {150, 3, 3},
    {150, 4, 4},
    {150, 5, 5},
    {150, 6, 6},
    {160, 3, 3},
    {160, 5, 5, 2},
    {160, 7, 7},
    {160, 10, 10},
    {160, 3, 3, 2},
    {160, 12, 12},
    {180, 2, 3, 3},
    {180, 10, 15},
    {180, 2, 5, 3},
    {180, 11, 14},
    {180, 3, 79, 3},
    {180, 15, 20},
    {200, 2, 5, 3},
    {200, 10, 15},
    {200, 3, 7, 3},
    {200, 12, 18},
    {200, 2, 3, 3},
    {200, 20, 30},
    {200, 2, 5, 3, 0.9f},
    {200, 15, 20, 0, 0.9f},
    {200, 3, 7, 3, 0.9f},
    {200, 20, 30, 0, 0.9f},
    {200, 2, 9, 3, 0.9f},
    {200, 30, 40, 0, 0.9f},
    {200, 30, 50, 0, 0.8f},
};

int EitherEntry() { return Random::Int(0, 2) == 0 ? kLeftEntry : kRightEntry; }

// 1 for a bag that carries a coin, as long as the play's share of them lasts.
int DrawCarriedCoin(int& carried, int limit, float chance) {
    if (carried >= limit || Random::Float(0, 1) > chance) return 0;
    ++carried;
    return 1;
}

}  // namespace

void SC_PlayerController::GenerateNoteSandbag() {
    SANDBAG_POS = Random::Int(0, 2) == 0 ? 0 : kRowEnd;
    AdvanceBagPool();
    iCoinMode_JabJab = DrawCarriedCoin(iAcc_ThisTimeCoin_Mode_JabJab, iLimite_ThisTimeCoin_Mode_JabJab,
                                       KeloConfig::MODE_COIN_RATE_JABJAB);
    CurrentBag().Generate(SC_Sandbag::kNote, kNoteValue, SANDBAG_POS, SC_Player::kStartSlot, iCoinMode_JabJab);
    for (SC_Sandbag* note : arSandbags) note->MoveToNext();
}

// The count of waves until the next phase is not reset: it carries over from the play before.
void SC_PlayerController::ResetAssault() {
    MODE_4_ASSULT_PHASE = 1;
    CheckModeAssult_Leveling(0);
    fDelayTarget_ModeAssult_MainSandbag = KeloConfig::BASE_COOLTIME_MODE_ASSULT_MAIN_SANDBAG;
    fDelayPlayMode_Assult_MainSandbag = 0;
    iModeAssult_PatternPos = iModeAssult_PatternEnd = 0;
}

void SC_PlayerController::CheckModeAssult_Leveling(int /*HIT*/) {
    const Phase& phase = kPhases[std::clamp<int>(MODE_4_ASSULT_PHASE, 1, std::size(kPhases)) - 1];
    fAssultModeSandbagSpeed = phase.speed;
    ASSULT_RND_HIT_NUMBER_MIN = phase.fewest_runners;
    ASSULT_RND_HIT_NUMBER_MAX = phase.most_runners;
    DB_Pattern::fGlobalSpeedRate = phase.delay_factor;
    if (phase.waves > 0 && MODE_4_ASSULT_PHASE_NEXT_CNT <= 0) MODE_4_ASSULT_PHASE_NEXT_CNT = phase.waves;
}

void SC_PlayerController::ModeAssult_ProcessingGeneratingSandbag() {
    if (!IsWaveRunning() && MODE_4_SANDBAG_PATTERN_GEN_CNT > 0) StartWave();
    fDelayPlayMode_Assult_MainSandbag += GControl::deltaTime();
    fDelayPlayMode_Assult_MainSandbag_MinInterval += GControl::deltaTime();
    if (IsWaveRunning()) {
        ServeWave();
    } else {
        WaitForNextWave();
    }
}

void SC_PlayerController::StartWave() {
    MODE_4_SANDBAG_PATTERN_GEN_CNT = 0;
    if (--MODE_4_ASSULT_PHASE_NEXT_CNT <= 0) ++MODE_4_ASSULT_PHASE;
    const int runners = Random::Int(ASSULT_RND_HIT_NUMBER_MIN, ASSULT_RND_HIT_NUMBER_MAX + 1);
    MODE_ASSULT_PATTERN = DB_Pattern::GetAssultModePattern(runners);
    iModeAssult_PatternPos = 0;
    iModeAssult_PatternEnd = std::ssize(MODE_ASSULT_PATTERN);
    fDelayPlayMode_Assult_MainSandbag = 0;
}

void SC_PlayerController::ServeWave() {
    const DB_Pattern::AssaultSandbagData entry = MODE_ASSULT_PATTERN.at(iModeAssult_PatternPos);
    if (fDelayPlayMode_Assult_MainSandbag < entry.fDelayGen) return;
    if (fDelayPlayMode_Assult_MainSandbag_MinInterval <= kLeastRunnerGap) return;
    fDelayPlayMode_Assult_MainSandbag -= entry.fDelayGen;
    fDelayPlayMode_Assult_MainSandbag_MinInterval = 0;
    ++iModeAssult_PatternPos;

    if (entry.iSideData == kFromLeft) SANDBAG_POS = kLeftEntry;
    if (entry.iSideData == kFromRight) SANDBAG_POS = kRightEntry;
    if (entry.iSideData == kFromBoth) SANDBAG_POS = EitherEntry();
    SendRunners(entry.iSideData, fAssultModeSandbagSpeed);
}

void SC_PlayerController::WaitForNextWave() {
    if (fDelayPlayMode_Assult_MainSandbag < fDelayTarget_ModeAssult_MainSandbag) return;
    fDelayPlayMode_Assult_MainSandbag -= fDelayTarget_ModeAssult_MainSandbag;
    ++MODE_4_SANDBAG_PATTERN_GEN_CNT;
    if (!KeloConfig::MODE_ASSAULT_GENERATE_BEFORE_SANDBAG) return;
    SANDBAG_POS = EitherEntry();
    GenerateSandbagModeAssult(SANDBAG_POS, fAssultModeSandbagSpeed);
}

void SC_PlayerController::SendRunners(int sides, float speed) {
    if (sides == kFromLeft || sides == kFromBoth) GenerateSandbagModeAssult(kLeftEntry, speed);
    if (sides == kFromRight || sides == kFromBoth) GenerateSandbagModeAssult(kRightEntry, speed);
}

void SC_PlayerController::GenerateSandbagModeAssult(int _SANDBAG_POS, float _SPEED) {
    AdvanceBagPool();
    iCoinMode_Assault = DrawCarriedCoin(iAcc_ThisTimeCoin_Mode_Assault, iLimite_ThisTimeCoin_Mode_Assault,
                                        KeloConfig::MODE_COIN_RATE_ASSAULT);
    CurrentBag().Generate(SC_Sandbag::kRunner, _SPEED, _SANDBAG_POS, SC_Player::kStartSlot, iCoinMode_Assault);
}

// A runner out of step with the wave: much slower, or a little faster.
void SC_PlayerController::GenerateSandbagModeAssultSpecial() {
    const float pace = Random::Int(1, 3) == 2 ? Random::Float(1.1f, 1.5f) : Random::Float(0.2f, 0.5f);
    SendRunners(Random::Int(kFromLeft, kFromBoth + 1), fAssultModeSandbagSpeed * pace);
}
