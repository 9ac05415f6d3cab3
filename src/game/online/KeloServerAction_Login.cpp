/*
 * Opens the session with the game server and sends the actions whose replies are not used.
 * brakko_start_checker waits for the player's identity first, while EnsureSession makes the check
 * on behalf of a call that finds no session. Both hold an Opening around CheckStart, so that
 * others can see through session_openings_ that a check is under way. An accepted check stores the
 * session key and may lay the cloud record over the profile.
 */
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/UI_Controller.h"

namespace {

constexpr int kIdentityChecks = 1000;
constexpr float kIdentityCheckInterval = 0.15f;

bool HasIdentity() { return OS_Support::GAME_SERVICE_LOGINED && !OS_Support::GPGS_ID.empty(); }

constexpr char kStartCheck[] = "brakko_start_checker";

// Counts a start check while it is under way.
class Opening {
public:
    explicit Opening(int& count) : count_(++count) {}
    // Runs on every way out of the routine. A count left above zero would keep EnsureSession
    // waiting and the gate refusing normal calls.
    ~Opening() { --count_; }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    int& count_;
};

}  // namespace

void KeloServerAction::brakko_start_checker_doing(int /*CALLER*/) { StartRoutine(brakko_start_checker()); }

Routine KeloServerAction::brakko_start_checker() {
    // The forced type sets no busy mark, so the watchdog does not cut short the wait for an
    // identity below.
    if (IsConnectionUnavailable(PROCESS_TYPE_FORCE, false)) co_return;
    const Opening opening(session_openings_);
    // Waits for at most 1000 checks of 0.15 seconds, about 150 seconds, and then goes on even
    // without an identity.
    for (int check = 0; check < kIdentityChecks && !HasIdentity(); ++check) co_await Seconds(kIdentityCheckInterval);
    co_await CheckStart(nullptr);
}

// A start check that failed would leave every later call refused, some with the server's bare code.
Routine KeloServerAction::EnsureSession(const std::string* failure_notice) {
    if (isLogined || OS_Support::GPGS_GUEST_LOGIINED) co_return;
    // Joins the check under way instead of sending a second one. It may fail, so callers must look
    // at isLogined afterwards.
    if (session_openings_ > 0) {
        while (session_openings_ > 0) co_await NextFrame();
        co_return;  // whatever became of that one has been told
    }
    const Opening opening(session_openings_);
    co_await CheckStart(failure_notice);
}

Routine KeloServerAction::CheckStart(const std::string* failure_notice) {
    Call call{MakeSendingJsonClass(kStartCheck)};
    call.failure_notice = failure_notice;
    co_await Exchange(&call);
    if (call.Accepted()) {
        OpenSession(call.reply);
        KeloAnalytics::Ins()->LogEvent("LOGIN", "START_CHECK", "SUCCESS");
    } else if (call.outcome == Outcome::kRefused) {
        KeloAnalytics::Ins()->LogEvent("LOGIN", "START_CHECK", "FAIL");
        UI_Controller::Ins()->ShowToast("ERROR : START CHECK REFUSED", false);
    }
    EndCall(call);
}

void KeloServerAction::OpenSession(const Json& reply) {
    InitGameSettingVersion(reply);
    LK = reply.Last()["lk"].AsText();
    isLogined = true;
    // With "save" at 1, the last row that brought the key also serves as the cloud record.
    if (reply.Last()["save"].AsInt() == 1) CloudLoadSaveClinet(reply);
}

void KeloServerAction::ios_brakko_login_check_doing(std::string UID, std::string NICKNAME, std::string ERROR_CODE) {
    // The routine can go on after this function has returned, so SendPlainAction takes the action
    // and keys by value; references to these temporaries would dangle.
    StartRoutine(SendPlainAction("ios_brakko_login_check", {{"uid", UID}, {"nn", NICKNAME}, {"ec", ERROR_CODE}}));
}

void KeloServerAction::guild_board_notice_get_doing() {
    StartRoutine(SendPlainAction("guild_board_notice_get", {{"gn", "123"}}));
}

// An action whose reply holds nothing for the game.
Routine KeloServerAction::SendPlainAction(std::string action, std::vector<wire::RequestObject::Member> keys) {
    if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    Call call{MakeSendingJsonClass(action)};
    for (const auto& [key, value] : keys) call.request.Add(key, value);
    co_await Exchange(&call);
    EndCall(call);
}
