// Passion coins lie on the five inner slots, across plays, until the fighter steps on them.

#include <algorithm>
#include <bit>

#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/FillPool.h"
#include "game/gameplay/SC_PassionCoin.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

constexpr int kFirstCoinSlot = 1;
constexpr int kCoinSlots = 5;
constexpr int kHitsBeforeCoin = 10;
constexpr float kCoinChance = 0.2f;
constexpr float kRingInterval = 0.06f;

}  // namespace

void SC_PlayerController::Coin_Gameobject_Instantiate(int COUNT) {
    arPassionCoin = FillPool<SC_PassionCoin>("Passion_Coin", "PassionCoin_", COUNT, *OBJ_PassionCoins);
}

void SC_PlayerController::AddPassionCoinCnt(int ADD) {
    if (!KeloConfig::PASSION_COIN_GENERATE_POSSIBLE) return;
    PASSION_COIN_CNT += ADD;
    // With ADD at 1 the eleventh call is the first that can bring a coin, with one chance in five.
    // A lost draw or a refused coin leaves the count standing, so the next call tries again.
    const bool due = PASSION_COIN_CNT > kHitsBeforeCoin && Random::Float(0, 1) < kCoinChance;
    if (due && Generate_PassionCoin(false, 0)) PASSION_COIN_CNT = 0;
}

// A try that draws a taken slot is lost, so FORCE_ADD is only about the number of coins that appear.
bool SC_PlayerController::Generate_PassionCoin(bool IS_ONLY_ONE, int FORCE_ADD) {
    if (Play().IsPractice() || !KeloConfig::PASSION_COIN_GENERATE_POSSIBLE) return false;
    // An opponent's run puts down no coins, yet reports success so that its count starts again.
    if (!bMe) return true;
    const int lying = std::ranges::count(arPassionCoinExist, 1);
    if (lying == kCoinSlots || (lying > 0 && IS_ONLY_ONE)) return false;

    const int limit = lying + std::max(FORCE_ADD, 0);
    // With two coins lying and FORCE_ADD 1 there are three tries, and each that finds a free slot
    // leaves a coin. With FORCE_ADD 0 the first coin ends the loop; on an empty track that is the
    // first try.
    const int tries = limit == 0 ? kCoinSlots : std::min(limit, kCoinSlots);
    for (int i = 0; i < tries; ++i) {
        const int slot = kFirstCoinSlot + Random::Int(0, kCoinSlots);
        if (arPassionCoinExist[slot] != 0) continue;
        arPassionCoin[slot]->Generate(1, 1, slot);
        arPassionCoinExist[slot] = 1;
        if (FORCE_ADD == 0) break;
    }
    return true;
}

void SC_PlayerController::PassionCoin_Gain(int GROUND_POS_INDEX, UNIT::SIDE /*side*/) {
    arPassionCoin.at(GROUND_POS_INDEX)->Gained();
}

void SC_PlayerController::CollectCoins(int coins) {
    const int multiplier = Profile().CoinCardFactor();
    SetCOIN_THIS_STAGE(iCoinThisStage + coins * multiplier);

    const std::string sound =
        player->m_cd.isSoundableCoin ? player->m_cd.SOUND_COIN : KeloManagerSound::SOUND_COIN_GAIN;
    // Counts how often the card doubles, taking the factor as a power of two: 4 gives 2, so the
    // sound rings three times, at 0.12, 0.06 and 0 seconds; a factor of 1 rings once.
    const int doublings = std::countr_zero(static_cast<unsigned>(multiplier));
    for (int ring = doublings; ring >= 0; --ring) KeloManagerSound::Ins()->PlaySound(sound, ring * kRingInterval, 1);
}
