#pragma once

#include <array>
#include <vector>

// The game's tuning values and the ten settings that belong to the device.
// The server's settings block overrides many of the tuning values while the game runs.
class KeloConfig {
public:
    // Loads the stored settings and writes them back, so that a fresh device ends up with all ten.
    static void Init();

    static bool SETTING_BGM_ON() { return bBgmOn; }
    static bool SETTING_SOUND_ON() { return bSoundOn; }
    static bool SETTING_VIBRATION_ON() { return bVibrationOn; }
    static int SETTING_VIBRATION_POWER() { return iVibrationPower; }
    static bool SETTING_CONTROLLER_SWAP() { return bNextControllerSwap; }
    static bool SETTING_COMBO_GAUGE_ON() { return bComboGaugeOn; }
    static bool SETTING_NEXT_POSITION_ON() { return bNextPositionOn; }
    static int SETTING_NEXT_POSITION_TYPE() { return iNextPositionType; }
    static bool SETTING_NOTIFICATION_ON() { return bNotificationOn; }
    static bool SETTING_CHAMPS_OPPONENT_SHOW() { return bChampsOpponentShow; }

    static void SetSETTING_BGM_ON(bool on);    // Also restarts or stops the music.
    static void SetSETTING_SOUND_ON(bool on);  // Also mutes the widgets.
    static void SetSETTING_VIBRATION_ON(bool on);
    static void SetSETTING_VIBRATION_POWER(int power);  // Above 3 wraps round to 1.
    static void SetSETTING_CONTROLLER_SWAP(bool on);
    static void SetSETTING_COMBO_GAUGE_ON(bool on);
    static void SetSETTING_NEXT_POSITION_ON(bool on);
    static void SetSETTING_NEXT_POSITION_TYPE(int style);
    static void SetSETTING_NOTIFICATION_ON(bool on);
    static void SetSETTING_CHAMPS_OPPONENT_SHOW(bool on);

    static constexpr int kNextPositionStyles = 6;

    // Feature switches.
    static inline bool COMBO_SYSTEM_ON = true;
    static inline bool FLAG_NORMAL_QUEST_ON = false;

    // Championship. Damage and recovery are shares of the passion gauge, times are seconds.
    static inline int CHAMPS_COIN_LIMIT = 3;
    static inline int CHAMPS_COIN_COOLTIME = 120;
    static inline float CHAMPS_ATTACK_DAMAGE_RAPID = 0.2f;
    static inline float CHAMPS_ATTACK_DAMAGE_COMBO = 0.125f;
    static inline float CHAMPS_ATTACK_DAMAGE = 0.1f;
    static inline float CHAMPS_ATTACK_RECOVERY = 0.06f;
    static inline float CHAMPS_MOVE_RECOVERY = 0.01f;
    static inline int CHAMPS_PVP_CONTINUOUS_DAMAGE_COUNT = 10;
    static inline float CHAMPS_PVP_CONTINUOUS_MULTIPLE_DAMAGE = 4.0f;
    static inline int CHAMPS_LADDER_POINT_BASE = 1500;
    static inline int CHAMPS_REWARDED_AD_CHAMPS_COIN_CNT = 3;
    static inline float CHAMPS_ENEMY_CHARACTER_ALPHA = 0.2f;
    static inline float CHAMPS_ENEMY_SANDBAG_ALPHA = 0.1f;
    static inline int CHAMPS_CHALLENGE_WAIT_MIN_SEC = 3;
    static inline int CHAMPS_CHALLENGE_WAIT_MAX_SEC = 8;

    // What a new profile starts with.
    static inline int USER_FIRST_ACCOUNT_COIN_FREE = 0;
    static inline int USER_FIRST_ACCOUNT_COIN_PAID = 200;
    static inline int USER_FIRST_ACCOUNT_DIAMOND_FREE = 0;
    static inline int USER_FIRST_ACCOUNT_DIAMOND_PAID = 400;

    // Passion coins, and the hit counts from which a beaten fighter drops one to five.
    static inline bool PASSION_COIN_GENERATE_POSSIBLE = true;
    static inline bool PASSION_COIN_GENERATE_DOUBLE = false;
    static inline int PASSION_COIN_GENERATE_WHEN_DIE_HIT_1 = 50;
    static inline int PASSION_COIN_GENERATE_WHEN_DIE_HIT_2 = 200;
    static inline int PASSION_COIN_GENERATE_WHEN_DIE_HIT_3 = 500;
    static inline int PASSION_COIN_GENERATE_WHEN_DIE_HIT_4 = 700;
    static inline int PASSION_COIN_GENERATE_WHEN_DIE_HIT_5 = 1500;

    // Nominal hits for each place grade. The goals in force are those of DB_Place.
    static inline int PLACE_UPGRADE_1_NEED_HIT = 10;
    static inline int PLACE_UPGRADE_2_NEED_HIT = 30;
    static inline int PLACE_UPGRADE_3_NEED_HIT = 50;
    static inline int PLACE_UPGRADE_4_NEED_HIT = 100;
    static inline int PLACE_UPGRADE_5_NEED_HIT = 150;
    static inline int PLACE_UPGRADE_6_NEED_HIT = 200;
    static inline int PLACE_UPGRADE_7_NEED_HIT = 300;

    // How fast passion drains once the play has lasted longer than the time in the name.
    static inline float GAUGE_REDUCE_SPEED_0s = 0.05f;
    static inline float GAUGE_REDUCE_SPEED_10s = 0.07f;
    static inline float GAUGE_REDUCE_SPEED_20s = 0.11f;
    static inline float GAUGE_REDUCE_SPEED_25s = 0.17f;
    static inline float GAUGE_REDUCE_SPEED_30s = 0.25f;
    static inline float GAUGE_REDUCE_SPEED_40s = 0.3f;
    static inline float GAUGE_REDUCE_SPEED_50s = 0.4f;
    static inline float GAUGE_REDUCE_SPEED_60s = 0.5f;
    static inline float GAUGE_REDUCE_SPEED_70s = 0.6f;
    static inline float GAUGE_REDUCE_SPEED_80s = 0.7f;
    static inline float GAUGE_REDUCE_SPEED_90s = 0.71f;
    static inline float GAUGE_REDUCE_SPEED_100s = 0.72f;
    static inline float GAUGE_REDUCE_SPEED_110s = 0.73f;
    static inline float GAUGE_REDUCE_SPEED_120s = 0.74f;
    static inline float GAUGE_REDUCE_SPEED_130s = 0.75f;
    static inline float GAUGE_REDUCE_SPEED_140s = 0.76f;
    static inline float GAUGE_REDUCE_SPEED_150s = 0.77f;
    static inline float GAUGE_REDUCE_SPEED_160s = 0.78f;
    static inline float GAUGE_REDUCE_SPEED_170s = 0.79f;
    static inline float GAUGE_REDUCE_SPEED_180s = 0.8f;
    static inline float GAUGE_REDUCE_SPEED_240s = 0.8f;
    static inline float GAUGE_REDUCE_SPEED_300s = 0.8f;
    static inline float GAUGE_REDUCE_SPEED_600s = 0.8f;

    // The end of a tutorial, the opening of the basic mode and the continue offer.
    static inline int TUTORIAL_END_HIT_COUNT = 10;
    static inline int NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN = 10;
    static inline float SHOW_UP_BUTTON_AD_CONTINUE_RATE_OVER_TOP = 0.33f;
    static inline int BRAKKO_MODE_FAIL_ALIVABLE = 1;
    static inline int BRAKKO_MODE_FAIL_REDUCE_PASSION = 100;

    // Coin bags in jab-jab and assault: the limit of a play is drawn from [MIN, MAX), RATE is the chance of each bag.
    static inline int MODE_COIN_MIN_JABJAB = 2;
    static inline int MODE_COIN_MAX_JABJAB = 3;
    static inline float MODE_COIN_RATE_JABJAB = 0.005f;
    static inline int MODE_COIN_MIN_ASSAULT = 2;
    static inline int MODE_COIN_MAX_ASSAULT = 3;
    static inline float MODE_COIN_RATE_ASSAULT = 0.01f;

    // Rapid hits and combo, in seconds.
    static inline float RAPID_HIT_AVAILABLE_SEC = 0.15f;
    static inline float RAPID_HIT_MOVE_ADVANTAGE_SEC = 0.13f;
    static inline int RAPID_HIT_ADD_HIT = 9;
    static inline float COMBO_AVAILABLE_MAX_TIME = 0.38f;
    static inline float COMBO_RECOVERY_AVAILABLE_TIME_BY_MOVE = 0.17f;

    // The end of a play. FAMOUS_UPGRADE_REWARD is indexed by the grade that the place is leaving.
    static inline float PLAYING_DIE_WAIT_BUTTON_BOT = 0.0f;
    static inline int SHOW_UP_BUTTON_AD_COIN_OVER_HIT = 30;
    static inline float SHOW_UP_BUTTON_AD_COIN_RATE = 0.2f;
    static inline std::array<int, 8> FAMOUS_UPGRADE_REWARD = {70, 70, 70, 70, 70, 70, 100, 200};

    // Variants of the tutorials, and the hit counts below which the beginner guard helps.
    static inline int TUTORIAL_JABJAB_MODE = 1;
    static inline int GUIDE_BRAKKO_MODE_UNDER_HIT = 7;
    static inline int GUIDE_BRAKKO_MODE_END_TOP_HIT = 15;
    static inline int NEWBIE_TUTORIAL_END_PROCESS = 2;
    static inline int TUTORIAL_NEWBIE_TEACHER = 1;
    static inline int TUTORIAL_FLAG_V3 = 2;
    static inline int TUTORIAL_CONTROL_GUIDE = 12;

    // Assault mode.
    static inline float BASE_COOLTIME_MODE_ASSULT_MAIN_SANDBAG = 0.5f;
    static inline bool MODE_ASSAULT_GENERATE_BEFORE_SANDBAG = false;

    // The play-time box. fDelayPlayTimeReward counts the seconds played towards the next one.
    static inline float fDelayPlayTimeReward = 0.0f;
    static inline int PLAYTIME_REWARD_COOLTIME = 180;
    static inline int PLAYTIME_REWARD_COIN_MIN = 1;
    static inline int PLAYTIME_REWARD_COIN_MAX = 5;
    static inline int PLAYTIME_REWARD_COIN_MULTIPLE = 10;
    static inline int PLAYTIME_REWARD_DAILY_LIMIT = 5;

    // Hits that make a play count towards the next quest, by the best hit count being below the number in the name.
    static inline int QUEST_PLAY_COUNT_NEED_HIT_50 = 10;
    static inline int QUEST_PLAY_COUNT_NEED_HIT_100 = 20;
    static inline int QUEST_PLAY_COUNT_NEED_HIT_200 = 30;
    static inline int QUEST_PLAY_COUNT_NEED_HIT_300 = 40;
    static inline int QUEST_PLAY_COUNT_NEED_HIT_OVER = 50;

    // The gift box.
    static inline int SHOP_GACHA_COST = 200;
    static inline int SHOP_GACHA_SAME_ADD_DIAMOND = 2;
    static inline int SHOP_GACHA_SAME_ADD_MUST_NEW_RATE = 3;
    static inline int SHOP_GACHA_FIRST_TIME_CHARACTER = 0;
    static inline int SHOP_GACHA_FIRST_TIME_SANDBAG = 0;
    static inline int SHOP_GACHA_FIRST_TIME_HIT = 0;
    static inline int SHOP_GACHA_FIRST_TIME_PLACE = 0;

    // Referrals. State 2 is off; reward type 2 is diamonds, any other coins.
    static inline int RECOMMENDATION_ON_ANDROID = 2;
    static inline int RECOMMENDATION_ON_IOS = 2;
    static inline int RECOMMENDATION_MAX_REWARD_COUNT = 10;
    static inline int RECOMMENDATION_REWARD_TYPE = 1;
    static inline int RECOMMENDATION_REWARD_COIN = 300;
    static inline int RECOMMENDATION_REWARD_DIAMOND = 100;

    // Pacing of interstitial ads.
    static inline int AD_INTERSTITIAL_SHOW_DELAY_COUNT = 10;
    static inline int AD_INTERSTITIAL_SHOW_DELAY_TIME = 80;
    static inline int AD_INTERSTITIAL_SHOW_DELAY_TIME_FORCE = 240;
    static inline int AD_INTERSTITIAL_SHOW_MIN_PLAY_COUNT = 20;

    // Shop, cross-promotion, rewarded ads and the seconds between ranking fetches.
    static inline int SHOP_SALE_RATE_TRAINER = 2;
    static inline std::vector<int> CROSS_MARKETING_INDEX = {0};
    static inline int AD_REWARDED_BASE_COIN = 30;
    static inline int AD_REWARDED_BASE_DIAMOND = 2;
    static inline float RANKING_REFRESH_DELAY_MAX = 5.0f;
    static inline float RANKING_REFRESH_DELAY_CHAMPS = 180.0f;

    // Preference keys of the modes' records.
    static constexpr const char* MODE_JABJAB_HIT_TOP = "MODE_JABJAB_HIT_TOP_V3";
    static constexpr const char* MODE_ASSULT_HIT_TOP = "MODE_ASSULT_HIT_TOP_V3";
    static constexpr const char* MODE_100_PLAYTIME_FAST_TOP = "MODE_100_PLAYTIME_FAST_TOP_V3";

    // The items chosen during this visit to the Collection, -1 for none.
    static inline int STYLE_USE_INDEX_CHARACTER = -1;
    static inline int STYLE_USE_INDEX_SANDBAG = -1;
    static inline int STYLE_USE_INDEX_HIT = -1;
    static inline int STYLE_USE_INDEX_PLACE = -1;

private:
    // These hold only until Init has run; a fresh device gets the defaults named there.
    static inline bool bBgmOn = true;
    static inline bool bSoundOn = true;
    static inline bool bVibrationOn = true;
    static inline int iVibrationPower = 1;
    static inline bool bNextControllerSwap = true;
    static inline bool bComboGaugeOn = true;
    static inline bool bNextPositionOn = true;
    static inline int iNextPositionType = 0;
    static inline bool bNotificationOn = true;
    static inline bool bChampsOpponentShow = true;
};
