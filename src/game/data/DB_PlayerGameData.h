#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/Scene.h"

class KeloSetting;
class UI_MenuShop;
class UI_Newbie;
class UI_Quest_Normal;
template <class T>
struct ProfileKey;

// The player's profile: every lasting value of the signed-in account, kept in the preference store under keys that
// begin with the account id. A property loads itself on first use and writes through at once.
class DB_PlayerGameData : public Component {
public:
    static DB_PlayerGameData* Ins();

    // Builds the catalogs, loads money and inventory and counts the game start. Runs once, after the sign-in.
    void Init();
    // May remind the player of the cloud save or of the shop, by how often the game has been started.
    void CheckGameStartCount();
    // Forgets every held value and loads money and inventory anew, and has the screens follow.
    // For whoever has written their keys directly.
    void ReloadHeldValues();
    void ResetPlayerData();
    bool SaveServer() { return true; }

    void OnFrame() override;

    // Any value of the current account.
    static int GetPrefInt(const std::string& key, int base);
    static int64_t GetPrefLong(const std::string& key, int64_t base);
    static float GetPrefFloat(const std::string& key, float base);
    static double GetPrefDouble(const std::string& key, double base);
    static std::string GetPrefString(const std::string& key, const std::string& base);
    static bool GetPrefBool(const std::string& key, bool base);
    static void SetPrefInt(const std::string& key, int value, bool non_instance_save = false);
    static void SetPrefLong(const std::string& key, int64_t value);
    static void SetPrefFloat(const std::string& key, float value);
    static void SetPrefDouble(const std::string& key, double value);
    static std::string SetPrefString(const std::string& key, const std::string& value);
    static void SetPrefBool(const std::string& key, bool value);

    // Moves the guest's progress into the signed-in account, if the guest has both coins and a record.
    bool LoadFromGuestData();  // false when nothing moved
    void RemoveGuestAccountData();

    // Any value of the guest, whoever is signed in.
    static int GetPref_GuestInt(const std::string& key, int base);
    static int64_t GetPref_GuestfLong(const std::string& key, int64_t base);
    static float GetPref_GuestfFloat(const std::string& key, float base);
    static double GetPref_GuestfDouble(const std::string& key, double base);
    static std::string GetPref_GuestString(const std::string& key, const std::string& base);
    static bool GetPref_GuestfBool(const std::string& key, bool base);
    static void SetPref_GuestInt(const std::string& key, int value);
    static void SetPref_GuestLong(const std::string& key, int64_t value);
    static void SetPref_GuestFloat(const std::string& key, float value);
    static void SetPref_GuestDouble(const std::string& key, double value);
    static std::string SetPref_GuestString(const std::string& key, const std::string& value);
    static void SetPref_GuestBool(const std::string& key, bool value);
    static void DeletePref_GuestKey(const std::string& key);

    // Money and perks. The paid edition always has the first two perks.
    int COIN();
    int COIN_CUMULATIVE();
    int DIAMOND();
    int CHAMPS_COIN();
    int64_t CHAMPS_COIN_COOLTIME();
    int INFINITY_AD_FREE();
    int INFINITY_TRAINER();
    int INFINITY_DOUBLE_COIN();
    int INFINITY_QUADRUPLE_COIN();
    int INFINITY_OCTUPLE_COIN();
    int INFINITY_CHAMPS_COIN();
    void SetCOIN(int value);
    void SetCOIN_CUMULATIVE(int value);
    void SetDIAMOND(int value);
    void SetCHAMPS_COIN(int value);
    void SetCHAMPS_COIN_COOLTIME(int64_t value);
    void SetINFINITY_AD_FREE(int value);
    void SetINFINITY_TRAINER(int value);
    void SetINFINITY_DOUBLE_COIN(int value);
    void SetINFINITY_QUADRUPLE_COIN(int value);
    void SetINFINITY_OCTUPLE_COIN(int value);
    void SetINFINITY_CHAMPS_COIN(int value);
    // These stop at the largest int: many amounts come from the server.
    void AddCoins(int amount) { SetCOIN(ClampToInt(int64_t{COIN()} + amount)); }
    void AddDiamonds(int amount) { SetDIAMOND(ClampToInt(int64_t{DIAMOND()} + amount)); }
    void AddChampsCoins(int amount) { SetCHAMPS_COIN(ClampToInt(int64_t{CHAMPS_COIN()} + amount)); }
    int CoinCardFactor();  // Of the best coin card owned: 8, 4 or 2, or 1 without any.

    // Rewards and their clocks. Dates read "yyyy-MM-dd HH:mm:ss".
    int TIME_EVENT_BOX_OPEN_COUNT();
    std::string TIME_EVENT_BOX_OPEN_DATETIME();
    int ATTENDANCE_DAY();
    std::string ATTENDANCE_DATETIME();
    double DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME();
    int PLAYING_REWARD_GET_COUNT();
    int64_t EVENT_TIME_GIFT_COIN();
    void SetTIME_EVENT_BOX_OPEN_COUNT(int value);
    void SetTIME_EVENT_BOX_OPEN_DATETIME(const std::string& value);
    void SetATTENDANCE_DAY(int value);
    void SetATTENDANCE_DATETIME(const std::string& value);
    void SetDIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME(double value);
    void SetPLAYING_REWARD_GET_COUNT(int value);
    void SetEVENT_TIME_GIFT_COIN(int64_t value);
    void ForceGet_TimeEventBoxOpenDatetime();
    void ForceGet_AttendanceDatetime();

    // Records. Tutorial and newbie plays leave them alone, and a best other than the score can only improve.
    int SCORE_TOP();
    int SCORE_CURRENT();
    int HIT_TOP();
    int HIT_CURRENT();
    int MAX_COMBO_TOP();
    int MAX_COMBO_CURRENT();
    float MAX_PLAYTIME_TOP();
    float MAX_PLAYTIME_CURRENT();
    int TOTAL_HIT();
    int PLAYING_TOTAL_COUNT_NORMAL();
    int MODE_JABJAB_HIT_TOP();
    int MODE_ASSULT_HIT_TOP();
    float MODE_100_PLAYTIME_FAST_TOP();
    void SetSCORE_TOP(int value);
    void SetSCORE_CURRENT(int value);
    void SetHIT_TOP(int value);
    void SetHIT_CURRENT(int value);
    void SetMAX_COMBO_TOP(int value);
    void SetMAX_COMBO_CURRENT(int value);
    void SetMAX_PLAYTIME_TOP(float value);
    void SetMAX_PLAYTIME_CURRENT(float value);
    void SetTOTAL_HIT(int value);
    void SetPLAYING_TOTAL_COUNT_NORMAL(int value);
    void SetMODE_JABJAB_HIT_TOP(int value);
    void SetMODE_ASSULT_HIT_TOP(int value);
    void SetMODE_100_PLAYTIME_FAST_TOP(float value);

    // Championship.
    int TOTAL_CHAMPS_AI_MATCH();
    int TOTAL_CHAMPS_AI_WIN();
    int TOTAL_CHAMPS_REAL_MATCH();
    int TOTAL_CHAMPS_REAL_WIN();
    int TOTAL_CHAMPS_FRIENDLY_MATCH();
    int TOTAL_CHAMPS_FRIENDLY_WIN();
    int CHAMPS_LADDER_POINT();
    int CHAMPS_WINNING_STREAK();
    int CHAMPS_TIER();
    int CHAMPS_TIER_GRADE();
    void SetTOTAL_CHAMPS_AI_MATCH(int value);
    void SetTOTAL_CHAMPS_AI_WIN(int value);
    void SetTOTAL_CHAMPS_REAL_MATCH(int value);
    void SetTOTAL_CHAMPS_REAL_WIN(int value);
    void SetTOTAL_CHAMPS_FRIENDLY_MATCH(int value);
    void SetTOTAL_CHAMPS_FRIENDLY_WIN(int value);
    void SetCHAMPS_LADDER_POINT(int value);
    void SetCHAMPS_WINNING_STREAK(int value);
    void SetCHAMPS_TIER(int value);
    void SetCHAMPS_TIER_GRADE(int value);

    // Gift-box draws, onboarding, referrals and the server.
    int GACHA_RANDOM_SEED();
    int GACHA_RANDOM_USING_COUNT();
    int GACHA_MUST_NEW_RATE();
    int GAME_RUN_COUNT();
    int GAME_REVIEW();
    int NEWBIE_CURRENT_STAGE();
    int RECOMMENDATION_REGISTERATION();
    int RECOMMENDATION_GET();
    int RECOMMENDATION_GET_REWARD();
    int SERVER_REGISTERED();
    void SetGACHA_RANDOM_SEED(int value);
    void SetGACHA_RANDOM_USING_COUNT(int value);
    void SetGACHA_MUST_NEW_RATE(int value);
    void SetGAME_RUN_COUNT(int value);
    void SetGAME_REVIEW(int value);
    void SetNEWBIE_CURRENT_STAGE(int value);
    void SetRECOMMENDATION_REGISTERATION(int value);
    void SetRECOMMENDATION_GET(int value);
    void SetRECOMMENDATION_GET_REWARD(int value);
    void SetSERVER_REGISTERED(int value);
    bool IsNewbie();  // Has newbie stages still to play.

    // The season whose order lists the Collection shows. Not stored.
    int SEASON_STYLE() const { return iSeason; }
    void SetSEASON_STYLE(int season) { iSeason = season; }

    // Ownership. Auras go by their position in the catalog here, not by id.
    bool IsAvailable_Character(int index);
    bool IsAvailable_Sandbag(int index);
    bool IsAvailable_Hit(int index);
    bool IsAvailable_Aura(int index);
    bool isAvailable_Place(int index);
    int GetPlaceUpgrade(int index);  // -1 for a place that is not owned.
    void SaveAvailable_Place(int index, int upgrade);
    static char changeIntToChar(int value);

    int GetTotal_My_Character() const;
    int GetTotal_My_Sandbag() const;
    int GetTotal_My_Hit() const;
    int GetTotal_My_Place() const;
    int GetTotal_Gacha_Available_Character() const;
    int GetTotal_Gacha_Available_Sandbag() const;
    int GetTotal_Gacha_Available_Hit() const;
    int GetTotal_Gacha_Available_Place() const;
    std::array<int, 2> GetTotalFamous_My() const;  // The sum of the places' grades, and the highest possible sum.

    // Gives the player an item. A gift-box draw is paid for here; any other price is the caller's business.
    bool BuyCharacter(int index, bool is_gacha);
    bool BuySandbag(int index, bool is_gacha);
    bool BuyHit(int index, bool is_gacha);
    bool BuyPlace(int index, bool is_gacha);
    bool BuyAura(int /*index*/, bool /*is_gacha*/) { return false; }
    void AddMustNewRate();
    // Puts back the items that repeated draws of the gift box have replaced.
    void RestoreObjects();

    int getCurrentCharacter_Index() const { return CURRENT_CHARACTER_INDEX; }
    int getCurrentSandbag_Index() const { return CURRENT_SANDBAG_INDEX; }
    int getCurrentHit_Index() const { return CURRENT_HIT_INDEX; }
    int getCurrentAura_Index() const { return CURRENT_AURA_INDEX; }
    int GetCurrentPlace_Index() const { return CURRENT_PLACE_INDEX; }
    void SetCurrentCharacter_Index(int index);
    void SetCurrentSandbag_Index(int index);
    void SetCurrentHit_Index(int index);
    void SetCurrentAura_Index(int aura_id);
    void SetCurrentPlace_Index(int index);
    int getCharacter_Order_Index() const;
    int GetSandbag_Order_Index() const;
    int getHit_Order_Index() const;
    int getAura_Order_Index() const;
    int GetPlace_Order_Index() const { return CURRENT_PLACE_INDEX; }

    static constexpr const char* kGiftBoxOfferedKey = "FIRST_GIFT_BOX";
    static constexpr float kNoFastestTime = 999999.0f;
    static constexpr double kClockNotMeasured = -99999999.0;

    static constexpr const char* PREF_NAME_COLLECTION_CHARACTER_01 = "COLLECTION_CHARACTER_01";
    static constexpr const char* PREF_NAME_COLLECTION_SANDBAG_01 = "COLLECTION_SANDBAG_01";
    static constexpr const char* PREF_NAME_COLLECTION_HIT_01 = "COLLECTION_HIT_01";
    static constexpr const char* PREF_NAME_COLLECTION_AURA_01 = "COLLECTION_AURA_01";
    static constexpr const char* PREF_NAME_COLLECTION_PLACE_01 = "COLLECTION_PLACE_01";

    static inline bool isInited = false;
    static inline bool InitFinished = false;  // Set by the title once the whole start sequence is through.

    // The order index that RestoreObjects will select again, or -1.
    static inline int before_index_character = -1;
    static inline int before_index_sandbag = -1;
    static inline int before_index_hit = -1;
    static inline int before_index_aura = -1;
    static inline int before_index_place = -1;

    Handle<UI_MenuShop> uiMenuShop;
    Handle<UI_Quest_Normal> uiQuestNormal;
    Handle<UI_Newbie> uiNewbie;
    Handle<KeloSetting> tsSetting;

    // A digit for each item: '0' not owned, '1' owned, and for a place its grade plus one.
    // Empty until Init; from then on at least 255 digits.
    std::string COLLECTION_CHARACTER_01;
    std::string COLLECTION_SANDBAG_01;
    std::string COLLECTION_HIT_01;
    std::string COLLECTION_AURA_01;
    std::string COLLECTION_PLACE_01;

    int CURRENT_CHARACTER_INDEX = -1;
    int CURRENT_SANDBAG_INDEX = -1;
    int CURRENT_HIT_INDEX = -1;
    int CURRENT_AURA_INDEX = -1;  // An aura id.
    int CURRENT_PLACE_INDEX = -1;
    int CURRENT_PLACE_UPGRADE = 0;

    // The rest lasts only for this run. First, how the last play went.
    int CURRENT_PLAY_COUNT = 0;
    int HIT_BEFORE = -1;
    int MAX_COMBO_BEFORE = -1;
    float MAX_PLAYTIME_BEFORE = -1.0f;
    bool SCORE_TOP_NEW_RECORD = false;
    bool HIT_TOP_NEW_RECORD = false;
    bool MAX_COMBO_TOP_NEW_RECORD = false;
    bool MAX_PLAYTIME_TOP_NEW_RECORD = false;
    bool MODE_JABJAB_TOP_NEW_RECORD = false;
    bool MODE_ASSULT_TOP_NEW_RECORD = false;
    bool MODE_100_PLAYTIME_FAST_TOP_NEW_RECORD = false;
    bool MODE_100_HIT_COMPLETE = false;

    int CHAMPS_LADDER_POINT_DIFF = 0;
    int TOTAL_CHAMPS_WINNING_STREAK_BEFORE_WIN_CHECK = 0;
    int CHAMPS_RANKING = -1;

    // Switched off while a record is being restored, so that it is not submitted as a new best.
    bool isHitTopPutRankingAvailable = true;
    bool isMaxComboTopPutRankingAvailable = true;
    bool isMaxAliveTopPutRankingAvailable = true;
    bool isModeJabJabHitTopPutRankingAvailable = true;
    bool isModeAssultHitTopPutRankingAvailable = true;
    bool isFastestComplteTopPutRankingAvailable = true;

    bool STATE_LOGIN_FROM_GUEST_TO_GAMESERVICE_ACCOUNT = false;

private:
    void FollowAccount();
    void LoadMoney();
    void LoadInventory();
    void ResetInventory();
    void ForgetCollections();

    template <class T>
    T Read(const ProfileKey<T>& key);
    template <class T>
    void Write(const ProfileKey<T>& key, T value);
    std::string ReadDate(const ProfileKey<std::string>& key);

    static inline int LC = -1;  // The language of the bag and place records.
    int iSeason = 0;

    std::string account_;  // Whose values are held.
    // The properties by key name. One that is absent has not been loaded yet.
    std::map<std::string, std::variant<int, int64_t, float, double, std::string>, std::less<>> held_;
};
