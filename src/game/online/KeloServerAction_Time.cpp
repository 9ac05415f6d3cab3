/*
 * Fetches the server's clock by a plain request and converts times to seconds. The getters read
 * the last fetched value without waiting, so callers should look at TIME_SERVER_STATUS first.
 */
#include "game/frame/GControl.h"
#include "game/online/KeloHttpPost.h"
#include "game/online/KeloServerAction.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "wire/Envelope.h"

void KeloServerAction::server_time_check_doing() { StartRoutine(server_time_check()); }

// A plain request: it has no envelope, does not pass the gate and tells the player nothing.
Routine KeloServerAction::server_time_check() {
    TIME_SERVER_STATUS = kTimePending;
    KeloHttpPost post = MakeHttpPostFree(wire::kServerTimeScript);
    co_await post.connectToServer_IE();
    const std::optional<DateTime> time = DateTime::Parse(post.getResult());
    // A reply that does not parse replaces any earlier time with a default DateTime. The status is
    // set last, so it never reports a time that is not stored yet.
    TIME_SERVER_DATETIME = time.value_or(DateTime());
    TIME_SERVER_STATUS = time ? kTimeReceived : kTimeFailed;
}

double KeloServerAction::GetInternetServerTimeSec() {
    return GetInternetServerTimeSecFromDatetime(TIME_SERVER_DATETIME);
}

int64_t KeloServerAction::GetInternetServerTimeSecTotal() { return TIME_SERVER_DATETIME.ticks; }

double KeloServerAction::GetInternetServerTimeSecFromDatetime(DateTime DT) {
    return DT.SecondsSince(UI_EventTimeBox::ORIGIN_DATETIME);
}

int64_t KeloServerAction::GetTimeNowSec() { return static_cast<int64_t>(GControl::GetTimeNowSec()); }
