/*
 * Gives the stored values of the profile their getters and setters. Read looks in held_ first and
 * goes to the preferences on a miss, and Write puts a value into both, so repeated reads cost no
 * access to the store. Many setters just write; those for money also update labels, the coin total
 * and an achievement, and several of those for records check for practice, compare with the old
 * best and submit a ranking. A value changed in the store behind held_ is not seen until its entry
 * is erased.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "game/data/DB_PlayerGameData.h"
#include "game/data/ProfileKeys.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/online/KeloServerAction.h"
#include "game/online/Kelo_Time.h"
#include "game/online/OS_Support.h"
#include "game/ui/UI_Controller.h"
#include "platform/Prefs.h"

using namespace profile_keys;

namespace {

using Play = SC_PlayController;

// Practice rounds leave the records alone: the setters that ask this drop a practice result
// without notice.
bool RecordsCount() { return !Play::Ins()->IsPractice(); }

// Each mode has the ranking of its own number.
void SubmitRanking(int mode) { KeloServerAction::Ins()->ranking_put_doing(mode); }

// The type of the fallback picks the overload and with it the typed getter of the store, which is
// how Read stays one template for all keys.
int Load(const char* name, int base) { return DB_PlayerGameData::GetPrefInt(name, base); }
int64_t Load(const char* name, int64_t base) { return DB_PlayerGameData::GetPrefLong(name, base); }
float Load(const char* name, float base) { return DB_PlayerGameData::GetPrefFloat(name, base); }
double Load(const char* name, double base) { return DB_PlayerGameData::GetPrefDouble(name, base); }
std::string Load(const char* name, const std::string& base) { return DB_PlayerGameData::GetPrefString(name, base); }

}  // namespace

int profile_keys::FirstCoins() {
    return OS_Support::IsPaidEdition() ? KeloConfig::USER_FIRST_ACCOUNT_COIN_PAID
                                       : KeloConfig::USER_FIRST_ACCOUNT_COIN_FREE;
}

int profile_keys::FirstDiamonds() {
    return OS_Support::IsPaidEdition() ? KeloConfig::USER_FIRST_ACCOUNT_DIAMOND_PAID
                                       : KeloConfig::USER_FIRST_ACCOUNT_DIAMOND_FREE;
}

int profile_keys::AccountHash() { return KeloGlobal::GetFNV1aHashCode(OS_Support::GPGS_ID); }
int64_t profile_keys::Now() { return KeloServerAction::GetTimeNowSec(); }
// Has the same layout as the zero date that ReadDate replaces, but is a real point in time.
std::string profile_keys::Epoch() { return "1970-01-01 00:00:00"; }

template <class T>
T DB_PlayerGameData::Read(const ProfileKey<T>& key) {
    // Comes first here and in Write, before held_ or account_ is used.
    FollowAccount();
    auto held = held_.find(key.name);
    // The fallback is held but not stored, so after a restart it is worked out again unless
    // something writes the value. Callers that need it fixed, such as LoadMoney, write back what
    // they read.
    if (held == held_.end()) held = held_.emplace(key.name, Load(key.name, key.fallback())).first;
    // A name must keep one type: std::get throws std::bad_variant_access if the entry holds
    // another.
    return std::get<T>(held->second);
}

// T is deduced from the key and from the value, so both must have the same type: an int passed for
// an int64_t key does not compile.
template <class T>
void DB_PlayerGameData::Write(const ProfileKey<T>& key, T value) {
    FollowAccount();
    // Written under the full name with the account in front, while held_ uses the bare name.
    Prefs::Set(account_ + key.name, value);
    // Coins change too often to be worth a save of their own.
    if (std::string_view(key.name) != kCoin.name) Prefs::Save();
    // Moved last, because Prefs::Set above still needs the value.
    held_[key.name] = std::move(value);
}

// The server's "no date" would not parse.
std::string DB_PlayerGameData::ReadDate(const ProfileKey<std::string>& key) {
    const std::string date = Read(key);
    // Stored and not only returned, so the repair is done once and later reads find a date that
    // parses. The date getters can therefore write.
    if (date.empty() || date == "0000-00-00 00:00:00") Write(key, Epoch());
    return Read(key);
}

// Storing the first grants keeps them from following a later change of the tuning values.
void DB_PlayerGameData::LoadMoney() {
    for (const char* name :
         {kCoin.name, kCoinCumulative.name, kDiamond.name, kChampsCoin.name, kChampsCoinCooltime.name}) {
        // Drops the held values so that the reads below go to the store, where a move from a guest
        // may have put new ones.
        held_.erase(name);
    }
    // COIN() gives the stored amount or the first grant. Write does not save coins by themselves,
    // but the diamond write after it does save.
    Write(kCoin, COIN());
    Write(kDiamond, DIAMOND());
    Read(kCoinCumulative);
    Read(kChampsCoin);
    Read(kChampsCoinCooltime);  // Starts the refill clock of a new account.
}

// Money and perks

int DB_PlayerGameData::COIN() { return Read(kCoin); }
int DB_PlayerGameData::COIN_CUMULATIVE() { return Read(kCoinCumulative); }
int DB_PlayerGameData::DIAMOND() { return Read(kDiamond); }
int DB_PlayerGameData::CHAMPS_COIN() { return Read(kChampsCoin); }
int64_t DB_PlayerGameData::CHAMPS_COIN_COOLTIME() { return Read(kChampsCoinCooltime); }
// On the paid edition this perk and the trainer are on whatever is stored; their setters still
// write, without effect on the getters.
int DB_PlayerGameData::INFINITY_AD_FREE() { return OS_Support::IsPaidEdition() ? 1 : Read(kInfinityAdFree); }
int DB_PlayerGameData::INFINITY_TRAINER() { return OS_Support::IsPaidEdition() ? 1 : Read(kInfinityTrainer); }
int DB_PlayerGameData::INFINITY_DOUBLE_COIN() { return Read(kInfinityDoubleCoin); }
int DB_PlayerGameData::INFINITY_QUADRUPLE_COIN() { return Read(kInfinityQuadrupleCoin); }
int DB_PlayerGameData::INFINITY_OCTUPLE_COIN() { return Read(kInfinityOctupleCoin); }
int DB_PlayerGameData::INFINITY_CHAMPS_COIN() { return Read(kInfinityChampsCoin); }

void DB_PlayerGameData::SetCHAMPS_COIN(int value) { Write(kChampsCoin, value); }
void DB_PlayerGameData::SetCHAMPS_COIN_COOLTIME(int64_t value) { Write(kChampsCoinCooltime, value); }
void DB_PlayerGameData::SetINFINITY_AD_FREE(int value) { Write(kInfinityAdFree, value); }
void DB_PlayerGameData::SetINFINITY_TRAINER(int value) { Write(kInfinityTrainer, value); }
void DB_PlayerGameData::SetINFINITY_DOUBLE_COIN(int value) { Write(kInfinityDoubleCoin, value); }
void DB_PlayerGameData::SetINFINITY_QUADRUPLE_COIN(int value) { Write(kInfinityQuadrupleCoin, value); }
void DB_PlayerGameData::SetINFINITY_OCTUPLE_COIN(int value) { Write(kInfinityOctupleCoin, value); }
void DB_PlayerGameData::SetINFINITY_CHAMPS_COIN(int value) { Write(kInfinityChampsCoin, value); }

void DB_PlayerGameData::SetCOIN(int value) {
    // Has to be taken before Write, after which COIN() returns the new value and the gain would be
    // 0. It is 64 bits wide, as the difference of two ints can overflow.
    const int64_t gain = int64_t{value} - COIN();
    Write(kCoin, value);
    UI_Controller::Ins()->SetLabelPassionCoin(value);
    // Spending does not lower the total. Going from 100 to 130 coins adds 30 to it, going from 130
    // to 80 adds nothing, and at INT_MAX it stops growing.
    if (gain > 0) SetCOIN_CUMULATIVE(static_cast<int>(std::min<int64_t>(COIN_CUMULATIVE() + gain, INT_MAX)));
}

void DB_PlayerGameData::SetCOIN_CUMULATIVE(int value) {
    Write(kCoinCumulative, value);
    OS_Support::Ins()->UnlockAchievement_AccCoin(value);
}

void DB_PlayerGameData::SetDIAMOND(int value) {
    Write(kDiamond, value);
    UI_Controller::Ins()->SetLabelDiamond(value);
}

// Rewards and their clocks

int DB_PlayerGameData::TIME_EVENT_BOX_OPEN_COUNT() { return Read(kBoxOpenCount); }
std::string DB_PlayerGameData::TIME_EVENT_BOX_OPEN_DATETIME() { return ReadDate(kBoxOpenDate); }
std::string DB_PlayerGameData::ATTENDANCE_DATETIME() { return ReadDate(kAttendanceDate); }
double DB_PlayerGameData::DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME() { return Read(kClockDifference); }
int DB_PlayerGameData::PLAYING_REWARD_GET_COUNT() { return Read(kPlayingRewardGetCount); }
int64_t DB_PlayerGameData::EVENT_TIME_GIFT_COIN() { return Read(kEventTimeGiftCoin); }

void DB_PlayerGameData::SetTIME_EVENT_BOX_OPEN_COUNT(int value) { Write(kBoxOpenCount, value); }
void DB_PlayerGameData::SetTIME_EVENT_BOX_OPEN_DATETIME(const std::string& value) { Write(kBoxOpenDate, value); }
void DB_PlayerGameData::SetATTENDANCE_DAY(int value) { Write(kAttendanceDay, value); }
void DB_PlayerGameData::SetATTENDANCE_DATETIME(const std::string& value) { Write(kAttendanceDate, value); }
void DB_PlayerGameData::SetDIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME(double value) { Write(kClockDifference, value); }
void DB_PlayerGameData::SetPLAYING_REWARD_GET_COUNT(int value) { Write(kPlayingRewardGetCount, value); }
void DB_PlayerGameData::SetEVENT_TIME_GIFT_COIN(int64_t value) { Write(kEventTimeGiftCoin, value); }

int DB_PlayerGameData::ATTENDANCE_DAY() {
    const int day = Read(kAttendanceDay);
    // Writing back what was read stores the fallback too, so the day is in the preferences after
    // the first call. Each call also saves, so this is not a cheap getter.
    Write(kAttendanceDay, day);
    return day;
}

// Only forgets the held date; the next read of it goes to the store.
void DB_PlayerGameData::ForceGet_TimeEventBoxOpenDatetime() { held_.erase(kBoxOpenDate.name); }
void DB_PlayerGameData::ForceGet_AttendanceDatetime() { held_.erase(kAttendanceDate.name); }

// Records

int DB_PlayerGameData::SCORE_TOP() { return Read(kScoreTop); }
int DB_PlayerGameData::SCORE_CURRENT() { return Read(kScoreCurrent); }
int DB_PlayerGameData::HIT_TOP() { return Read(kHitTop); }
int DB_PlayerGameData::HIT_CURRENT() { return Read(kHitCurrent); }
int DB_PlayerGameData::MAX_COMBO_TOP() { return Read(kMaxComboTop); }
int DB_PlayerGameData::MAX_COMBO_CURRENT() { return Read(kMaxComboCurrent); }
float DB_PlayerGameData::MAX_PLAYTIME_TOP() { return Read(kMaxPlaytimeTop); }
float DB_PlayerGameData::MAX_PLAYTIME_CURRENT() { return Read(kMaxPlaytimeCurrent); }
int DB_PlayerGameData::TOTAL_HIT() { return Read(kTotalHit); }
int DB_PlayerGameData::PLAYING_TOTAL_COUNT_NORMAL() { return Read(kPlayingTotalCountNormal); }
int DB_PlayerGameData::MODE_JABJAB_HIT_TOP() { return Read(kJabJabHitTop); }
int DB_PlayerGameData::MODE_ASSULT_HIT_TOP() { return Read(kAssaultHitTop); }
float DB_PlayerGameData::MODE_100_PLAYTIME_FAST_TOP() { return Read(kFastestTime); }

void DB_PlayerGameData::SetSCORE_TOP(int value) {
    // Takes any value, even one below the record, so the caller has to compare first. The setters
    // for the other bests do that themselves.
    if (RecordsCount()) Write(kScoreTop, value);
}

void DB_PlayerGameData::SetSCORE_CURRENT(int value) {
    if (RecordsCount()) Write(kScoreCurrent, value);
}

void DB_PlayerGameData::SetHIT_TOP(int value) {
    // An equal result is not a new record, so it neither writes nor submits.
    if (value <= HIT_TOP() || !RecordsCount()) return;
    // Comes before SubmitRanking, which passes just the mode and no score. The record is kept even
    // when the flag below holds back the ranking.
    Write(kHitTop, value);
    if (!isHitTopPutRankingAvailable) return;
    SubmitRanking(Play::PLAY_MODE_ORIGINAL);
    OS_Support::Ins()->ReportScore_HitRanking(value);
}

void DB_PlayerGameData::SetHIT_CURRENT(int value) {
    if (RecordsCount()) Write(kHitCurrent, value);
}

void DB_PlayerGameData::SetMAX_COMBO_TOP(int value) {
    if (value > MAX_COMBO_TOP() && RecordsCount()) Write(kMaxComboTop, value);
}

void DB_PlayerGameData::SetMAX_COMBO_CURRENT(int value) {
    if (RecordsCount()) Write(kMaxComboCurrent, value);
}

void DB_PlayerGameData::SetMAX_PLAYTIME_TOP(float value) {
    // The value is compared as it comes and goes through ToHundredths for the write, so the stored
    // record can differ slightly from the value passed in.
    if (value > MAX_PLAYTIME_TOP() && RecordsCount()) Write(kMaxPlaytimeTop, Kelo_Time::ToHundredths(value));
}

void DB_PlayerGameData::SetMAX_PLAYTIME_CURRENT(float value) {
    if (RecordsCount()) Write(kMaxPlaytimeCurrent, Kelo_Time::ToHundredths(value));
}

void DB_PlayerGameData::SetTOTAL_HIT(int value) {
    if (RecordsCount()) Write(kTotalHit, value);
}

void DB_PlayerGameData::SetPLAYING_TOTAL_COUNT_NORMAL(int value) {
    if (RecordsCount()) Write(kPlayingTotalCountNormal, value);
}

void DB_PlayerGameData::SetMODE_JABJAB_HIT_TOP(int value) {
    if (value <= MODE_JABJAB_HIT_TOP()) return;
    Write(kJabJabHitTop, value);
    if (isModeJabJabHitTopPutRankingAvailable) SubmitRanking(Play::PLAY_MODE_JABJAB);
}

void DB_PlayerGameData::SetMODE_ASSULT_HIT_TOP(int value) {
    if (value <= MODE_ASSULT_HIT_TOP()) return;
    Write(kAssaultHitTop, value);
    if (!isModeAssultHitTopPutRankingAvailable) return;
    SubmitRanking(Play::PLAY_MODE_ASSAULT);
    // The same report as for the normal hit record, so both modes feed it; the flag above holds
    // back this one too.
    OS_Support::Ins()->ReportScore_HitRanking(value);
}

void DB_PlayerGameData::SetMODE_100_PLAYTIME_FAST_TOP(float value) {
    // Lower is better here, so the fallback of the key must lie above real times: with 0 no first
    // record could be set.
    const bool faster = value < MODE_100_PLAYTIME_FAST_TOP();
    if (!faster || !RecordsCount()) return;
    Write(kFastestTime, Kelo_Time::ToHundredths(value));
    if (isFastestComplteTopPutRankingAvailable) SubmitRanking(Play::PLAY_MODE_100HITS);
}

// Championship

int DB_PlayerGameData::TOTAL_CHAMPS_AI_MATCH() { return Read(kTotalChampsAiMatch); }
int DB_PlayerGameData::TOTAL_CHAMPS_AI_WIN() { return Read(kTotalChampsAiWin); }
int DB_PlayerGameData::TOTAL_CHAMPS_REAL_MATCH() { return Read(kTotalChampsRealMatch); }
int DB_PlayerGameData::TOTAL_CHAMPS_REAL_WIN() { return Read(kTotalChampsRealWin); }
int DB_PlayerGameData::TOTAL_CHAMPS_FRIENDLY_MATCH() { return Read(kTotalChampsFriendlyMatch); }
int DB_PlayerGameData::TOTAL_CHAMPS_FRIENDLY_WIN() { return Read(kTotalChampsFriendlyWin); }
int DB_PlayerGameData::CHAMPS_LADDER_POINT() { return Read(kChampsLadderPoint); }
int DB_PlayerGameData::CHAMPS_WINNING_STREAK() { return Read(kChampsWinningStreak); }
int DB_PlayerGameData::CHAMPS_TIER() { return Read(kChampsTier); }
int DB_PlayerGameData::CHAMPS_TIER_GRADE() { return Read(kChampsTierGrade); }

void DB_PlayerGameData::SetTOTAL_CHAMPS_AI_MATCH(int value) { Write(kTotalChampsAiMatch, value); }
void DB_PlayerGameData::SetTOTAL_CHAMPS_AI_WIN(int value) { Write(kTotalChampsAiWin, value); }
void DB_PlayerGameData::SetTOTAL_CHAMPS_REAL_MATCH(int value) { Write(kTotalChampsRealMatch, value); }
void DB_PlayerGameData::SetTOTAL_CHAMPS_REAL_WIN(int value) { Write(kTotalChampsRealWin, value); }
void DB_PlayerGameData::SetTOTAL_CHAMPS_FRIENDLY_MATCH(int value) { Write(kTotalChampsFriendlyMatch, value); }
void DB_PlayerGameData::SetTOTAL_CHAMPS_FRIENDLY_WIN(int value) { Write(kTotalChampsFriendlyWin, value); }
// Points never go below 0: with 15 points, a loss of 20 stores 0 and not -5.
void DB_PlayerGameData::SetCHAMPS_LADDER_POINT(int value) { Write(kChampsLadderPoint, std::max(0, value)); }
void DB_PlayerGameData::SetCHAMPS_WINNING_STREAK(int value) { Write(kChampsWinningStreak, value); }
void DB_PlayerGameData::SetCHAMPS_TIER(int value) { Write(kChampsTier, value); }
void DB_PlayerGameData::SetCHAMPS_TIER_GRADE(int value) { Write(kChampsTierGrade, value); }

// Draws, onboarding, referrals and the server

int DB_PlayerGameData::GACHA_RANDOM_SEED() { return Read(kGachaRandomSeed); }
int DB_PlayerGameData::GACHA_RANDOM_USING_COUNT() { return Read(kGachaRandomUsingCount); }
int DB_PlayerGameData::GACHA_MUST_NEW_RATE() { return Read(kGachaMustNewRate); }
int DB_PlayerGameData::GAME_RUN_COUNT() { return Read(kGameRunCount); }
int DB_PlayerGameData::GAME_REVIEW() { return Read(kGameReview); }
int DB_PlayerGameData::NEWBIE_CURRENT_STAGE() { return Read(kNewbieCurrentStage); }
int DB_PlayerGameData::RECOMMENDATION_REGISTERATION() { return Read(kRecommendationRegistered); }
int DB_PlayerGameData::RECOMMENDATION_GET() { return Read(kRecommendationGet); }
int DB_PlayerGameData::RECOMMENDATION_GET_REWARD() { return Read(kRecommendationGetReward); }
int DB_PlayerGameData::SERVER_REGISTERED() { return Read(kServerRegistered); }

void DB_PlayerGameData::SetGACHA_RANDOM_SEED(int value) { Write(kGachaRandomSeed, value); }
void DB_PlayerGameData::SetGACHA_RANDOM_USING_COUNT(int value) { Write(kGachaRandomUsingCount, value); }
void DB_PlayerGameData::SetGACHA_MUST_NEW_RATE(int value) { Write(kGachaMustNewRate, value); }
void DB_PlayerGameData::SetGAME_RUN_COUNT(int value) { Write(kGameRunCount, value); }
void DB_PlayerGameData::SetGAME_REVIEW(int value) { Write(kGameReview, value); }
void DB_PlayerGameData::SetNEWBIE_CURRENT_STAGE(int value) { Write(kNewbieCurrentStage, value); }
void DB_PlayerGameData::SetRECOMMENDATION_REGISTERATION(int value) { Write(kRecommendationRegistered, value); }
void DB_PlayerGameData::SetRECOMMENDATION_GET(int value) { Write(kRecommendationGet, value); }
void DB_PlayerGameData::SetRECOMMENDATION_GET_REWARD(int value) { Write(kRecommendationGetReward, value); }

void DB_PlayerGameData::SetSERVER_REGISTERED(int value) {
    // Setting the same value again is skipped to spare a write and a save.
    if (value != SERVER_REGISTERED()) Write(kServerRegistered, value);
}

int DB_PlayerGameData::CoinCardFactor() {
    // Checked from the highest card down, and cards do not multiply: with the double and the
    // octuple card the factor is 8, not 16. Only a stored 1 counts as owned.
    if (INFINITY_OCTUPLE_COIN() == 1) return 8;
    if (INFINITY_QUADRUPLE_COIN() == 1) return 4;
    return INFINITY_DOUBLE_COIN() == 1 ? 2 : 1;
}
