/*
 * Signs the player in and settles which account the session runs under. StartLoginInit activates
 * the game service and asks it to sign in; the answer reaches GameService_Authenticate, which
 * takes the service's identity or falls back to the last one kept in preferences, then starts
 * polling for a token. Guest play bypasses the service but fills the same static fields, so
 * GPGS_GUEST_LOGIINED is what late answers and the polling check before touching them. The edition
 * has to be known beforehand, because ids take their suffix from it.
 */
#include <utility>

#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Title.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/GameService.h"
#include "platform/Prefs.h"

namespace {

// The last identity that signed in. It lets the player in when the game service cannot be reached.
constexpr char kLastIdKey[] = "GPGS_ID_CURRENT";
constexpr char kLastNicknameKey[] = "GPGS_NICKANME_CURRENT";

constexpr float kShortPause = 0.1f;
constexpr float kLongPause = 0.5f;

Routine Pause(float seconds) {
    co_await PhysicsStep();
    co_await Seconds(seconds);
    co_await PhysicsStep();
}

// The editions keep separate profiles.
std::string ForEdition(const std::string& id) { return OS_Support::IsPaidEdition() ? id + "_P" : id; }

}  // namespace

Routine OS_Support::StartLoginInit(int /*LOGIN_TRY_STATE*/) {
    isProcessSDK = true;
    co_await Pause(kShortPause);
    while (true) {
        // Another sequence holds the login, so this one ends. ReportLoginFailure clears the flag,
        // so a second sequence can start during the long pause after E1; whichever gets here first
        // sets the flag again and the other stops.
        if (isNativeGameServiceLoginProcessing) co_return;
        isNativeGameServiceLoginProcessing = true;
        if (InitGameService()) break;
        ReportLoginFailure(" E1", 1);
        co_await Pause(kLongPause);
    }
    co_await Pause(kShortPause);
    co_await Pause(kLongPause);
    SignIn();
    co_await Pause(kShortPause);
}

bool OS_Support::InitGameService() { return GameService::Get().Activate(); }

void OS_Support::SignIn() {
    GameService& service = GameService::Get();
    if (service.IsSignedIn()) return GameService_Authenticate(true);
    // The callback looks the instance up when the answer arrives and captures nothing. A false
    // return is taken to mean that no answer will come, so the login is given up at once.
    const bool asked =
        service.SignIn([](bool success, const std::string&) { Ins()->GameService_Authenticate(success); });
    if (!asked) AbandonLogin(" E2", 3);
}

void OS_Support::GameService_Authenticate(bool SUCCESS) {
    // Changing the account under a running guest would write the guest's values over that account's.
    if (GPGS_GUEST_LOGIINED) return;

    if (SUCCESS || GameService::Get().IsSignedIn()) {
        TakeServiceIdentity();
    } else if (TakeLastIdentity()) {
        KeloServerAction::Ins()->brakko_start_checker_doing(0);
    } else {
        GAME_SERVICE_LOGINED = false;
        return AbandonLogin(" E3", 4);
    }
    LoginProcessStart();
    GAME_SERVICE_LOGINED = true;
}

void OS_Support::TakeServiceIdentity() {
    GPGS_NICKNAME = GameService::Get().UserName();
    // The suffix is part of the stored id, so TakeLastIdentity must use that id as it stands.
    // Adding it again would turn "abc_P" into "abc_P_P", another profile.
    GPGS_ID = ForEdition(GameService::Get().UserId());
    Prefs::SetString(kLastIdKey, GPGS_ID);
    Prefs::SetString(kLastNicknameKey, GPGS_NICKNAME);
}

bool OS_Support::TakeLastIdentity() {
    const std::string id = Prefs::GetString(kLastIdKey);
    const std::string nickname = Prefs::GetString(kLastNicknameKey);
    if (id.empty() || nickname.empty()) return false;
    GPGS_ID = id;
    GPGS_NICKNAME = nickname;
    return true;
}

void OS_Support::LoginProcessStart() {
    Prefs::SetInt(kLoginStateKey, kLoginStateSignIn);
    KeloServerAction::Ins()->brakko_start_checker_doing(0);
    StartRoutine(GetIdToken());
    KeloAnalytics::Ins()->LogEvent_Login();
}

Routine OS_Support::GetIdToken() {
    // The condition is tested again after each wait, and nothing suspends between the test and the
    // assignment, so a late token cannot replace the guest's.
    while (!GPGS_GUEST_LOGIINED) {
        if (std::string token = GameService::Get().IdToken(); !token.empty()) {
            GAME_SERVICE_TOKEN = std::move(token);
            co_return;
        }
        co_await Seconds(1);
    }
}

void OS_Support::ReportLoginFailure(const char* mark, int buttons_tag) {
    isNativeGameServiceLoginProcessing = false;
    isProcessSDK = false;
    UI_Controller::Ins()->ShowToast(TD::Ins()->GPGS_LOGIN_FAILED + mark, false);
    if (UI_Title* title = UI_Title::Ins()) title->ShowLoginButtons(buttons_tag);
}

// For failures that end the attempt. StartLoginInit retries a failed activation by itself and so
// calls ReportLoginFailure alone, leaving the title's wait running.
void OS_Support::AbandonLogin(const char* mark, int buttons_tag) {
    ReportLoginFailure(mark, buttons_tag);
    if (UI_Title* title = UI_Title::Ins()) title->iLoopLoginStart = UI_Title::kStopWaiting;
}

std::string OS_Support::GuestId() { return ForEdition("GUEST_ID"); }

void OS_Support::StartGuestLogin() {
    GPGS_GUEST_LOGIINED = true;
    GPGS_NICKNAME = "GUEST";
    GPGS_ID = GuestId();
    GAME_SERVICE_TOKEN = "GUEST_TOKEN_" + GPGS_NICKNAME;
    GAME_SERVICE_LOGINED = true;
    Prefs::SetInt(kLoginStateKey, kLoginStateGuest);
    if (UI_Title* title = UI_Title::Ins()) title->StartGame();
}

void OS_Support::SignOut() {
    Prefs::SetInt(kLoginStateKey, kLoginStateSignedOut);
    // Without a stored identity TakeLastIdentity fails, so the next run cannot slip back into this
    // account when the service is out of reach.
    Prefs::DeleteKey(kLastIdKey);
    Prefs::DeleteKey(kLastNicknameKey);
    GameService::Get().SignOut();
    GameExit_Dovrik();
}

void OS_Support::GotoGameServiceInstallPage() { Application::OpenUrl(Config::Text("links.game_service_app")); }
