/*
 * Lists the stored values of a player's profile, tying each typed name to a function that supplies
 * the value when nothing is stored. The value type is part of the key, so code that takes a
 * ProfileKey can work out what to read and what to fall back on. The selection keys at the end are
 * plain names without either.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"

// A stored value of the profile: its name after the account id, and what it is while the store has none.
template <class T>
struct ProfileKey {
    const char* name;
    // A function rather than a value, so that the fallback is worked out when it is asked for,
    // which a time such as Now needs. Without one it is T{}: zero for numbers and an empty text
    // for strings. A lambda given here must capture nothing, or it won't convert to a function
    // pointer.
    T (*fallback)() = [] { return T{}; };
};

// Players' stored profiles depend on these names, irregular ones included.
namespace profile_keys {

// Fallbacks that need more than a constant. Only their addresses are used in the keys below, so
// they are not run while the keys are set up.
int FirstCoins();
int FirstDiamonds();
int AccountHash();
int64_t Now();
std::string Epoch();

// The balance has a starting amount, while the cumulative count next to it starts at zero.
inline constexpr ProfileKey<int> kCoin{"USER_COIN", FirstCoins};
inline constexpr ProfileKey<int> kCoinCumulative{"USER_COIN_CUMULATIVE"};
inline constexpr ProfileKey<int> kDiamond{"USER_DIAMOND", FirstDiamonds};
inline constexpr ProfileKey<int> kChampsCoin{"CHAMPS_COIN", [] { return KeloConfig::CHAMPS_COIN_LIMIT; }};
// The clock is read at the time of the fallback, so a profile without this value gets that moment
// and not zero.
inline constexpr ProfileKey<int64_t> kChampsCoinCooltime{"CHAMPS_COIN_COOLTIME", Now};
inline constexpr ProfileKey<int> kInfinityAdFree{"INFINITY_AD_FREE"};
inline constexpr ProfileKey<int> kInfinityTrainer{"INFINITY_TRAINER"};
inline constexpr ProfileKey<int> kInfinityDoubleCoin{"INFINITY_DOUBLE_COIN"};
inline constexpr ProfileKey<int> kInfinityQuadrupleCoin{"INFINITY_QUADRUPLE_COIN"};
inline constexpr ProfileKey<int> kInfinityOctupleCoin{"INFINITY_OCTUPLE_COIN"};
inline constexpr ProfileKey<int> kInfinityChampsCoin{"INFINITY_CHAMPS_COIN"};

inline constexpr ProfileKey<int> kBoxOpenCount{"TIME_EVENT_BOX_OPEN_COUNT"};
// The date is kept as text. Its fallback is a date too, so code that parses it has no empty string
// to deal with on a new profile.
inline constexpr ProfileKey<std::string> kBoxOpenDate{"TIME_EVENT_BOX_OPEN_DATETIME_V1", Epoch};
inline constexpr ProfileKey<int> kAttendanceDay{"ATTENDANCE_DAY"};
inline constexpr ProfileKey<std::string> kAttendanceDate{"ATTENDANCE_DATETIME_V1", Epoch};
// Zero would be a valid difference between two clocks, so a separate value stands for one that was
// never measured.
inline constexpr ProfileKey<double> kClockDifference{"DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME",
                                                     [] { return DB_PlayerGameData::kClockNotMeasured; }};
inline constexpr ProfileKey<int> kPlayingRewardGetCount{"PLAYING_REWARD_GET_COUNT"};
inline constexpr ProfileKey<int64_t> kEventTimeGiftCoin{"EVENT_TIME_GIFT_COIN"};

// The best results and those of the latest play have separate keys. Both begin at zero, so on a
// new profile a first positive result is already higher than the best.
inline constexpr ProfileKey<int> kScoreTop{"SCORE_TOP"};
inline constexpr ProfileKey<int> kScoreCurrent{"SCORE_CURRENT"};
inline constexpr ProfileKey<int> kHitTop{"HIT_TOP"};
inline constexpr ProfileKey<int> kHitCurrent{"HIT_CURRENT"};
inline constexpr ProfileKey<int> kMaxComboTop{"MAX_COMBO_TOP"};
inline constexpr ProfileKey<int> kMaxComboCurrent{"MAX_COMBO_CURRENT"};
inline constexpr ProfileKey<float> kMaxPlaytimeTop{"MAX_PLAYTIME_TOP"};
inline constexpr ProfileKey<float> kMaxPlaytimeCurrent{"MAX_PLAYTIME_CURRENT"};
inline constexpr ProfileKey<int> kTotalHit{"TOTAL_HIT"};
inline constexpr ProfileKey<int> kPlayingTotalCountNormal{"PLAYING_TOTAL_COUNT_NORMAL"};
// These names come from KeloConfig, so changing the constants there would cut players off from
// their stored records just as an edit here would.
inline constexpr ProfileKey<int> kJabJabHitTop{KeloConfig::MODE_JABJAB_HIT_TOP};
inline constexpr ProfileKey<int> kAssaultHitTop{KeloConfig::MODE_ASSULT_HIT_TOP};
// For a fastest time lower is better, so a fallback of zero would look like a record that nobody
// could beat.
inline constexpr ProfileKey<float> kFastestTime{KeloConfig::MODE_100_PLAYTIME_FAST_TOP,
                                                [] { return DB_PlayerGameData::kNoFastestTime; }};

// The constant says Ai but the stored name does not. Only the constant may be renamed freely.
inline constexpr ProfileKey<int> kTotalChampsAiMatch{"TOTAL_CHAMPS_MATCH"};
inline constexpr ProfileKey<int> kTotalChampsAiWin{"TOTAL_CHAMPS_WIN"};
inline constexpr ProfileKey<int> kTotalChampsRealMatch{"TOTAL_CHAMPS_REAL_MATCH"};
inline constexpr ProfileKey<int> kTotalChampsRealWin{"TOTAL_CHAMPS_REAL_WIN"};
inline constexpr ProfileKey<int> kTotalChampsFriendlyMatch{"TOTAL_CHAMPS_FRIENDLY_MATCH"};
inline constexpr ProfileKey<int> kTotalChampsFriendlyWin{"TOTAL_CHAMPS_FRIENDLY_WIN"};
// Ladder points start from a base given in KeloConfig; the winning streak, tier and grade below
// start at zero.
inline constexpr ProfileKey<int> kChampsLadderPoint{"CHAMPS_LADDER_POINT",
                                                    [] { return KeloConfig::CHAMPS_LADDER_POINT_BASE; }};
inline constexpr ProfileKey<int> kChampsWinningStreak{"CHAMPS_WINNING_STREAK"};
inline constexpr ProfileKey<int> kChampsTier{"CHAMPS_TIER"};
inline constexpr ProfileKey<int> kChampsTierGrade{"CHAMPS_TIER_GRADE"};

// The seed falls back on a number from the account and the using count on zero, so a new profile
// has a defined starting point for both.
inline constexpr ProfileKey<int> kGachaRandomSeed{"GACHA_RANDOM_SEED", AccountHash};
inline constexpr ProfileKey<int> kGachaRandomUsingCount{"GACHA_RANDOM_USING_COUNT"};
inline constexpr ProfileKey<int> kGachaMustNewRate{"GACHA_MUST_NEW_RATE"};
inline constexpr ProfileKey<int> kGameRunCount{"GAME_RUN_COUNT"};
inline constexpr ProfileKey<int> kGameReview{"GAME_REVIEW"};
inline constexpr ProfileKey<int> kNewbieCurrentStage{"NEWBIE_STAGE"};
// The spelling of this name is part of the stored key, and correcting it would lose the value.
inline constexpr ProfileKey<int> kRecommendationRegistered{"RECOMMENDATION_REGISTERATION"};
inline constexpr ProfileKey<int> kRecommendationGet{"RECOMMENDATION_GET"};
inline constexpr ProfileKey<int> kRecommendationGetReward{"RECOMMENDATION_GET_REWARD"};
inline constexpr ProfileKey<int> kServerRegistered{"SERVER_REGISTERED"};

// These have no type or fallback, so the code that reads them has to supply both.
inline constexpr const char* kCurrentCharacter = "CURRENT_CHARACTER_INDEX";
inline constexpr const char* kCurrentSandbag = "CURRENT_SANDBAG_INDEX";
inline constexpr const char* kCurrentHit = "CURRENT_HIT_INDEX";
inline constexpr const char* kCurrentAura = "CURRENT_AURA_INDEX";
inline constexpr const char* kCurrentPlace = "CURRENT_PLACE_INDEX";

}  // namespace profile_keys
