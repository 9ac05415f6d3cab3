#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/UI_Controller.h"

namespace {

constexpr int kIdentityChecks = 1000;
constexpr float kIdentityCheckInterval = 0.15f;

bool HasIdentity() { return OS_Support::GAME_SERVICE_LOGINED && !OS_Support::GPGS_ID.empty(); }

}  // namespace

void KeloServerAction::brakko_start_checker_doing(int /*CALLER*/) { StartRoutine(brakko_start_checker()); }

Routine KeloServerAction::brakko_start_checker() {
    if (IsConnectionUnavailable(PROCESS_TYPE_FORCE, false)) co_return;
    for (int check = 0; check < kIdentityChecks && !HasIdentity(); ++check) co_await Seconds(kIdentityCheckInterval);

    Call call{MakeSendingJsonClass("brakko_start_checker")};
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
    if (reply.Last()["save"].AsInt() == 1) CloudLoadSaveClinet(reply);
}

void KeloServerAction::ios_brakko_login_check_doing(std::string UID, std::string NICKNAME, std::string ERROR_CODE) {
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
