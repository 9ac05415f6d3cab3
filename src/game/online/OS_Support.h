#pragma once

#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/Scene.h"

class MyIAPManager;

// Platform support: the account identity and the edition, haptics, the game service, store pages and quitting.
class OS_Support : public Component {
public:
    enum class SERVER_TYPE { DEV, TOVANEL_KOR };

    static constexpr int TYPE_FREE = 1;
    static constexpr int TYPE_PAID = 2;

    static constexpr int VIBRATION_MOVE = 1;
    static constexpr int VIBRATION_ATTACK = 2;
    static constexpr int VIBRATION_DIE = 10;
    static constexpr int VIBRATION_CHAMPS_MEET_OPPONENT = 100;
    static constexpr int VIBRATION_SHOP_NEW_GIFT = 200;
    static constexpr int VIBRATION_REWARD_COINS = 300;
    static constexpr int VIBRATION_FAMOUS_UPGRADE = 400;

    // How the next run begins, kept device-wide under kLoginStateKey.
    static constexpr char kLoginStateKey[] = "BEFORE_LOGIN_STATE";
    static constexpr int kLoginStateSignIn = 0;
    static constexpr int kLoginStateSignedOut = 1;
    static constexpr int kLoginStateGuest = 2;

    // The account id prefixes every per-account preference key.
    static inline std::string GPGS_ID;
    static inline std::string GPGS_NICKNAME;
    static inline std::string GAME_SERVICE_TOKEN;
    static inline bool GAME_SERVICE_LOGINED = false;
    static inline bool GPGS_GUEST_LOGIINED = false;

    // Neither edition until GetGameVersion has been called.
    static inline int PAID_OR_FREE = -1;
    static inline bool PUBLISHED = true;
    static inline SERVER_TYPE server_type = SERVER_TYPE::TOVANEL_KOR;

    // Developer switches.
    static inline bool LOG = false;
    static inline bool TEST_MODE_AI_DATA = false;
    static inline bool TEST_MODE_NEWBIE = false;

    // Developer switches for recording advertising videos.
    static inline bool DEV_AD_VIDEO_MODE_POS_FIXED_SANDBAG = false;
    static inline int DEV_AD_VIDEO_MODE_POS_FIXED_SANDBAG_POS = 2;
    static inline bool DEV_AD_VIDEO_MODE_CHANGE_CHARACTER = false;
    static inline bool DEV_AD_VIDEO_MODE_CHANGE_SANDBAG = false;
    static inline bool DEV_AD_VIDEO_MODE_CHANGE_EFFECT = false;
    static inline bool DEV_AD_VIDEO_MODE_CHANGE_PLACE = false;
    static inline int DEV_AD_VIDEO_MODE_CHANGE_CHARACTER_LEN = 0;
    static inline int DEV_AD_VIDEO_MODE_CHANGE_SANDBAG_LEN = 0;
    static inline int DEV_AD_VIDEO_MODE_CHANGE_HIT_LEN = 0;
    static inline int DEV_AD_VIDEO_MODE_CHANGE_PLACE_LEN = 0;

    static OS_Support* Ins();

    static const std::string& GetGameVersion();
    static std::string VersionLabel();  // "v1.0.0", with a "p" in the paid edition
    static bool IsPaidEdition() { return PAID_OR_FREE == TYPE_PAID; }
    static std::string GuestId();
    static bool IsGuestAccount() { return GPGS_ID == GuestId(); }

    static void OPEN_STORE_PAGE_ANDROID();
    static void URL_APP_STORE();
    static std::string URL_CAFE();

    void IAB_Purchasing_Init(const std::string& SKU, int FRIEND_NO);

    void UnlockAchievement_MaxHit(int score);
    void UnlockAchievement_MaxCombo(int score);
    void UnlockAchievement_AccHit(int score);
    void UnlockAchievement_AccCoin(int score);
    void ReportScore_HitRanking(int score);
    void ShowAchievementUI();
    void ShowLeaderboardUI();

    void DoVibration(int VIBRATION_TYPE, int LOOP, float LOOP_DELAY);

    // Saves and quits.
    void GameExit_Dovrik();

    // The login sequence; the title runs it as a routine of its own.
    Routine StartLoginInit(int LOGIN_TRY_STATE);
    void StartGuestLogin();
    void SignOut();
    void GotoGameServiceInstallPage();

    // A login sequence has begun and has not failed.
    bool isProcessSDK = false;
    bool isNativeGameServiceLoginProcessing = false;

    std::shared_ptr<MyIAPManager> myIAPManager;

protected:
    void OnWake() override;

private:
    Routine InitIAP();
    void StartPurchaseManager();
    Routine DoVibration_Do(int VIBRATION_TYPE, int LOOP, float LOOP_DELAY);
    Routine SaveAndClose();
    void Quit_Dovrik_AN_QuitHelper();

    bool InitGameService();
    void SignIn();
    void GameService_Authenticate(bool SUCCESS);
    void TakeServiceIdentity();
    bool TakeLastIdentity();
    void LoginProcessStart();
    Routine GetIdToken();
    void ReportLoginFailure(const char* mark, int buttons_tag);
    void AbandonLogin(const char* mark, int buttons_tag);

    static inline std::string gameVersionString;
};
