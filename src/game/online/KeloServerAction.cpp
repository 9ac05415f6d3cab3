/*
 * Takes a server call from the gate to its release. IsConnectionUnavailable admits the call and
 * sets the busy mark, Exchange opens a session where there is none, posts the request and sorts
 * the reply into an outcome, and EndCall sets the end mark. OnFrame works beside these routines:
 * it counts the seconds of a busy call and drops the busy mark shortly after the end mark is set.
 */
#include "game/online/KeloServerAction.h"

#include "game/frame/GControl.h"
#include "game/frame/KeloGlobal.h"
#include "game/online/KeloHttpPost.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Application.h"
#include "platform/Config.h"

namespace {

constexpr int kWatchdogSeconds = 31;
constexpr float kCallTouchBlock = 0.5f;
constexpr float kBusyToastSeconds = 1;

}  // namespace

KeloServerAction* KeloServerAction::Ins() { return Singleton<KeloServerAction>::FindOrCreate("KeloServerAction"); }

void KeloServerAction::OnWake() {
    // Asking for them creates them.
    KeloGlobal::Ins();
    OS_Support::Ins();
    md5password = Config::Text("server.salt") + OS_Support::GetGameVersion();
}

void KeloServerAction::OnFrame() {
    StepRankingTimers();
    if (isServerConnect && !isServerConnectEnd) StepWatchdog();
    if (isServerConnect && isServerConnectEnd) StepRelease();
}

// The waiting routine goes on, and still reads a reply that comes later.
void KeloServerAction::StepWatchdog() {
    fServerConnectionTime += GControl::deltaTime();
    if (fServerConnectionTime <= 1) return;
    // Only the whole second is taken off, so the remainder counts on: 1.02 leaves 0.02 towards the
    // next one.
    fServerConnectionTime -= 1;
    if (++iServerConnectionSec < kWatchdogSeconds) return;
    UI_PopUp::MakePopUp_ERROR(TD::Ins()->TITLE_ERROR, TD::Ins()->MESSAGE_SERVER_PROCESS_ERROR);
    ++timeouts_;
    // The end mark also stops OnFrame from stepping the watchdog, so the popup comes once for a
    // call.
    EndServerConnection();
}

// The busy mark outlasts the call by a little over 0.3 seconds, and until then the gate still
// meets a new counted call with the busy toast. With frames of 0.2 seconds, the second one
// releases it.
void KeloServerAction::StepRelease() {
    fServerConnectionEndTime += GControl::deltaTime();
    if (fServerConnectionEndTime <= fServerConnectionEndTime_Max) return;
    fServerConnectionEndTime = 0;
    isServerConnect = false;
}

void KeloServerAction::ShowGuestRefusal() {
    const TD& texts = *TD::Ins();
    const std::string& hint = Application::Platform() == PlatformKind::kAndroid
                                  ? texts.GPGS_NEED_LOGIN_1_GOOGLE_GAME_SERVICE
                                  : texts.GPGS_NEED_LOGIN_2_GAMECENTER;
    UI_PopUp::MakePopUp_OK(texts.TITLE_ACCOUNT, texts.GPGS_GUEST_LOGIN_DONT_USE_FUNCTION + "\n" + hint);
}

bool KeloServerAction::IsConnectionUnavailable(int PROCESS_TYPE, bool PROGRESSBAR) {
    if (!Application::IsNetworkReachable()) {
        UI_PopUp::MakePopUp_ERROR(TD::Ins()->INTERNET, TD::Ins()->MESSAGE_INTERNET_CONNECTION_ERROR);
        return true;
    }
    if (OS_Support::GPGS_GUEST_LOGIINED) {
        if (PROCESS_TYPE != PROCESS_TYPE_FORCE_SILENCE) ShowGuestRefusal();
        return true;
    }
    // A forced call leaves before the busy mark is read or set, so it neither waits for another
    // call nor starts the watchdog. The network and guest checks above still hold for it.
    if (PROCESS_TYPE == PROCESS_TYPE_FORCE) return false;
    // While a start check is under way; after one that failed, the call makes it again (Exchange).
    if (!isLogined && PROCESS_TYPE != PROCESS_TYPE_LOGIN && session_openings_ > 0) return true;
    if (isServerConnect) {
        UI_Controller::Ins()->ShowToast(TD::Ins()->SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE, kBusyToastSeconds, false);
        return true;
    }
    BeginCountedCall(PROGRESSBAR);
    return false;
}

void KeloServerAction::BeginCountedCall(bool show_progress) {
    UI_Controller::Ins()->SetTouchBlock(kCallTouchBlock, 0);
    // Without this reset the watchdog would charge the new call with the seconds of the one
    // before.
    fServerConnectionTime = 0;
    iServerConnectionSec = 0;
    isServerConnect = true;
    isServerConnectEnd = false;
    if (show_progress) UI_Controller::Ins()->ShowProgressBar_Server();
}

// Not every call passes the gate, and the player can still choose guest while a start check is under
// way. A reply accepted for a guest would move the guest's profile onto itself, which deletes it.
Routine KeloServerAction::Exchange(Call* call) {
    if (OS_Support::GPGS_GUEST_LOGIINED) co_return;
    // The start check must not enter EnsureSession: it is itself counted in session_openings_, so
    // it would wait for its own end.
    if (!isLogined && call->request.Text("action") != "brakko_start_checker") {
        co_await EnsureSession(call->failure_notice);
        if (!isLogined) co_return;
        // The request was built before the session was opened, so the key is added here.
        if (!LK.empty()) call->request.Add("lk", LK);
    }
    KeloHttpPost post = MakeHttpPost(call->request);
    co_await post.connectToServer_IE();
    // The player may have turned guest during the post. The outcome is then still kFailed, so
    // EndCall records nothing.
    if (OS_Support::GPGS_GUEST_LOGIINED) co_return;

    const std::string result = post.getResult();
    // getResult puts SERVER_ERROR directly before the transport's own text, so only an error that
    // opens with kCouldNotConnect matches. An empty body still counts as reached.
    call->reached = !result.starts_with("SERVER_ERROR" + std::string(kCouldNotConnect));
    // kNoBody is compared separately because its text holds neither of the markers that IsError
    // looks for.
    if (call->failure_notice && (result == KeloHttpPost::kNoBody || KeloHttpPost::IsError(result))) {
        UI_PopUp::MakePopUp_OK(TD::Ins()->SERVER, *call->failure_notice);
        co_return;
    }
    call->outcome = RefineData(result);
    call->reply = getJsonData();
    if (call->outcome == Outcome::kRefused) showErrorLog(call->reply);
}

// A counted call that got past the gate has to end here or in EndServerConnection; otherwise it
// stays busy until the watchdog steps in after 31 counted seconds.
void KeloServerAction::EndCall(const Call& call) {
    if (call.Accepted()) EndServerConnectionSuccess(call.request);
    EndServerConnection();
}

void KeloServerAction::EndServerConnection(bool EXACTLY_FINISH) {
    isServerConnectEnd = true;
    // EXACTLY_FINISH skips the delay of StepRelease, so the gate is free at once.
    if (EXACTLY_FINISH) isServerConnect = false;
    UI_Controller::Ins()->DismissProgressBar_Server();
}

void KeloServerAction::FinishGame() { OS_Support::Ins()->GameExit_Dovrik(); }

void KeloServerAction::GotoDownloadPage() {
    Goto_Market_Page();
    FinishGame();
}

void KeloServerAction::Goto_Market_Page() {
    if (Application::Platform() == PlatformKind::kIPhone) {
        OS_Support::URL_APP_STORE();
    } else {
        OS_Support::OPEN_STORE_PAGE_ANDROID();
    }
}

void KeloServerAction::Goto_CAFE_Page() { Application::OpenUrl(OS_Support::URL_CAFE()); }
