/*
 * Saves the profile to the server and lays a stored record over it. A save is held to an interval
 * unless forced, makes sure of a session, and then writes the record into its request; only an
 * accepted reply settles the purchases it carried and starts the next interval. A load passes the
 * gate and hands its reply to CloudLoadSaveClinet, which an accepted start check can use as well.
 */
#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"
#include "game/online/CloudRecord.h"
#include "game/online/KeloServerAction.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"

namespace {

constexpr char kLastSaveTimeKey[] = "BEFORE_CLOUD_SAVE_TIME_SEC";
constexpr double kSecondsBetweenSaves = 180;
constexpr float kSavedToastSeconds = 3;

void ConfirmSave(bool forced) {
    const TD& texts = *TD::Ins();
    if (forced) {
        UI_Controller::Ins()->ShowToast(texts.SERVER_CLOUD_SAVE_SUCESS, kSavedToastSeconds, false);
    } else {
        UI_PopUp::MakePopUp_OK(texts.SERVER, texts.SERVER_CLOUD_SAVE_SUCESS);
    }
    // A forced save starts the interval too, so an unforced one within the next 180 seconds is
    // turned away.
    Prefs::SetDouble(kLastSaveTimeKey, GControl::GetTimeNowSec());
}

}  // namespace

void KeloServerAction::brakko_cloud_save_doing(bool FORCE_SAVE, bool AFTER_PURCHASE) {
    // What is left of the interval: a last save at 1000 and a clock at 1050 give 1000 + 180 - 1050
    // = 130 seconds. The popup shows it without the fraction.
    const double wait = Prefs::GetDouble(kLastSaveTimeKey) + kSecondsBetweenSaves - GControl::GetTimeNowSec();
    if (FORCE_SAVE || wait <= 0) {
        StartRoutine(brakko_cloud_save(FORCE_SAVE, AFTER_PURCHASE));
        return;
    }
    const TD& texts = *TD::Ins();
    const std::string seconds = std::to_string(static_cast<int64_t>(wait));
    UI_PopUp::MakePopUp_OK(texts.SERVER, texts.SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY + seconds + texts.SECONDS);
}

Routine KeloServerAction::brakko_cloud_save(bool FORCE_SAVE, bool AFTER_PURCHASE) {
    // A forced save does not ask the gate at all, so another call under way does not hold it back.
    if (!FORCE_SAVE && IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    const std::string* notice = AFTER_PURCHASE ? &TD::Ins()->IAP_KEPT_UNTIL_SAVED : nullptr;
    // Opening the session may lay the cloud record over the profile, which the save must carry.
    co_await EnsureSession(notice);
    if (!isLogined) {
        // There is no Call to end yet, so the busy mark taken at the gate is released directly.
        EndServerConnection();
        co_return;
    }
    Call call{MakeSendingJsonClass("brakko_cloud_save_v2")};
    call.failure_notice = notice;
    // These amounts are fixed before the post. A purchase granted while the reply is awaited is
    // not among them, so Carried is not told that it was saved.
    const CloudRecord::Unsaved carried = CloudRecord::Write(call.request);
    co_await Exchange(&call);
    if (call.Accepted()) {
        CloudRecord::Carried(carried);
        ConfirmSave(FORCE_SAVE);
    }
    EndCall(call);
}

void KeloServerAction::brakko_cloud_load_doing() { StartRoutine(brakko_cloud_load()); }

Routine KeloServerAction::brakko_cloud_load() {
    if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    Call call{MakeSendingJsonClass("brakko_cloud_load_v2")};
    co_await Exchange(&call);
    if (call.Accepted()) CloudLoadSaveClinet(call.reply);
    EndCall(call);
}

void KeloServerAction::CloudLoadSaveClinet(const Json& json) {
    DB_PlayerGameData& profile = *DB_PlayerGameData::Ins();
    CloudRecord::Apply(json.Last());
    // Being registered also keeps a guest's profile from being moved over the restored one.
    profile.SetSERVER_REGISTERED(1);
    profile.ReloadHeldValues();
}
