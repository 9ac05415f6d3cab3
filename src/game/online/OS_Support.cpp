/*
 * Connects the game to the platform: store pages, purchases, achievements, leaderboards, vibration
 * and quitting. Waking creates the global objects and starts a routine that sets up purchases once
 * the profile, interface and play controller are ready. The edition is settled lazily by
 * GetGameVersion, and the store links and version label depend on it. Work that has to wait runs
 * as a routine, so the public calls return at once.
 */
#include "game/online/OS_Support.h"

#include <array>

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/online/KeloServerAction.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/MyIAPManager.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/GameService.h"
#include "platform/Prefs.h"

namespace {

constexpr float kPurchaseWaitLimit = 60;
constexpr float kQuitDelay = 0.5f;

// Four achievements that follow each other in the configured list of ids.
struct AchievementLadder {
    // Index of the ladder's first id in the configured list. Each ladder takes four ids in a row,
    // hence the starts at 0, 4, 8 and 12; changing the order of the list would credit the wrong
    // achievements.
    size_t first_id;
    std::array<int, 4> thresholds;
};

constexpr AchievementLadder kBestHits{0, {10, 30, 100, 300}};
constexpr AchievementLadder kBestCombo{4, {3, 30, 100, 200}};
constexpr AchievementLadder kTotalHits{8, {100, 1000, 10'000, 100'000}};
constexpr AchievementLadder kTotalCoins{12, {1, 1000, 10'000, 1'000'000}};

void ReportReachedTiers(const AchievementLadder& ladder, int value) {
    const std::vector<std::string>& ids = Config::List("game_service.achievements");
    size_t id = ladder.first_id;
    for (const int threshold : ladder.thresholds) {
        // Thresholds must ascend, because the first one not reached ends the loop. A best of 45
        // hits reports the tiers for 10 and 30 and stops at 100. The size test ends the loop early
        // when fewer ids are configured.
        if (value < threshold || id >= ids.size()) return;
        GameService::Get().ReportAchievement(ids[id++], 100);
    }
}

void ShowServiceScreen(void (GameService::*show)()) {
    GameService& service = GameService::Get();
    if (!service.IsSignedIn()) {
        // The callback may run after this function has returned, so it copies the member pointer
        // and asks for the service again.
        service.SignIn([show](bool success, const std::string&) {
            if (success) (GameService::Get().*show)();
        });
    }
    (service.*show)();
}

Haptic PatternOf(int vibration_type) {
    switch (vibration_type) {
        case OS_Support::VIBRATION_MOVE:
        case OS_Support::VIBRATION_ATTACK: return Haptic::kLightImpact;
        case OS_Support::VIBRATION_DIE: return Haptic::kFailure;
        case OS_Support::VIBRATION_CHAMPS_MEET_OPPONENT:
        case OS_Support::VIBRATION_SHOP_NEW_GIFT:
        case OS_Support::VIBRATION_FAMOUS_UPGRADE: return Haptic::kSuccess;
        case OS_Support::VIBRATION_REWARD_COINS: return Haptic::kHeavyImpact;
        default: return Haptic::kPlain;
    }
}

}  // namespace

OS_Support* OS_Support::Ins() { return Singleton<OS_Support>::FindOrCreate("OS_Support"); }

void OS_Support::OnWake() {
    // Asking for them creates them.
    KeloGlobal::Ins();
    KeloServerAction::Ins();
    StartRoutine(InitIAP());
}

const std::string& OS_Support::GetGameVersion() {
    // The edition is set along with the version, so code that reads PAID_OR_FREE needs an earlier
    // call of this method.
    if (gameVersionString.empty()) {
        PAID_OR_FREE = Application::BuiltEdition() == Edition::kPaid ? TYPE_PAID : TYPE_FREE;
        gameVersionString = Config::Text("game.version");
    }
    return gameVersionString;
}

std::string OS_Support::VersionLabel() {
    const std::string version = "v" + GetGameVersion();  // also settles the edition
    return IsPaidEdition() ? version + "p" : version;
}

void OS_Support::OPEN_STORE_PAGE_ANDROID() {
    Application::OpenUrl(Config::Text(IsPaidEdition() ? "links.android_store_paid" : "links.android_store_free"));
}

void OS_Support::URL_APP_STORE() {
    Application::OpenUrl(Config::Text(IsPaidEdition() ? "links.ios_store_paid" : "links.ios_store_free"));
}

std::string OS_Support::URL_CAFE() {
    return Config::Text(TD::LANGUAGE == TD::KOR ? "links.community_korean" : "links.community");
}

Routine OS_Support::InitIAP() {
    // Checks once a second until all three are initialized.
    while (!DB_PlayerGameData::isInited || !UI_Controller::isInited || !SC_PlayController::isInited) {
        co_await Seconds(1);
    }
    // A purchase attempted during the wait may already have created the manager through
    // IAB_Purchasing_Init, and it must not be initialized again here.
    if (!myIAPManager) StartPurchaseManager();
}

void OS_Support::StartPurchaseManager() {
    // An existing manager is kept and only initialized again, which makes this usable as a retry
    // after a failed start.
    if (!myIAPManager) myIAPManager = std::make_shared<MyIAPManager>();
    myIAPManager->Init();
}

void OS_Support::IAB_Purchasing_Init(const std::string& SKU, int /*FRIEND_NO*/) {
    UI_Controller::Ins()->ShowProgressBar(kPurchaseWaitLimit);
    if (myIAPManager && myIAPManager->isInitiated) {
        myIAPManager->controller->InitiatePurchase(SKU, MyIAPManager::PayingAccount());
        KeloAnalytics::Ins()->LogEvent("SHOP", "IAP_START", SKU);
    } else {
        // The purchase is not queued. The player is told that the shop was not ready, setup is
        // started again, and the purchase has to be requested anew.
        UI_PopUp::MakePopUp_OK(TD::Ins()->GAME_EXIT, TD::Ins()->IAP_NEED_INIT);
        StartPurchaseManager();
    }
}

void OS_Support::UnlockAchievement_MaxHit(int score) { ReportReachedTiers(kBestHits, score); }
void OS_Support::UnlockAchievement_MaxCombo(int score) { ReportReachedTiers(kBestCombo, score); }
void OS_Support::UnlockAchievement_AccHit(int score) { ReportReachedTiers(kTotalHits, score); }
void OS_Support::UnlockAchievement_AccCoin(int score) { ReportReachedTiers(kTotalCoins, score); }

void OS_Support::ReportScore_HitRanking(int score) {
    GameService::Get().ReportScore(Config::Text("game_service.leaderboard"), score);
}

void OS_Support::ShowAchievementUI() { ShowServiceScreen(&GameService::ShowAchievements); }
void OS_Support::ShowLeaderboardUI() { ShowServiceScreen(&GameService::ShowLeaderboard); }

void OS_Support::DoVibration(int VIBRATION_TYPE, int LOOP, float LOOP_DELAY) {
    // The setting is read once, at the start; switching vibration off does not stop a series that
    // is already running.
    if (KeloConfig::SETTING_VIBRATION_ON()) StartRoutine(DoVibration_Do(VIBRATION_TYPE, LOOP, LOOP_DELAY));
}

Routine OS_Support::DoVibration_Do(int VIBRATION_TYPE, int LOOP, float LOOP_DELAY) {
    for (int played = 0; played < LOOP; ++played) {
        Application::Vibrate(PatternOf(VIBRATION_TYPE));
        // Without a positive delay the routine never suspends and all pulses are requested back to
        // back. A LOOP of zero or less plays nothing.
        if (LOOP_DELAY > 0) co_await Seconds(LOOP_DELAY);
    }
}

void OS_Support::GameExit_Dovrik() { StartRoutine(SaveAndClose()); }

Routine OS_Support::SaveAndClose() {
    // Preferences are saved before the first wait, so they are written even if the app is closed
    // before the delay ends.
    Prefs::Save();
    co_await PhysicsStep();
    co_await Seconds(kQuitDelay);
    Quit_Dovrik_AN_QuitHelper();
}

void OS_Support::Quit_Dovrik_AN_QuitHelper() { Application::Quit(); }
