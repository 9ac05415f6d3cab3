/*
 * Turns the raw text of a server reply into an outcome and shows the player whatever went wrong on
 * the way. RefineData drives it: transport errors are sorted out first, then the envelope is
 * opened, decrypted and parsed, and finally the verdict in the last element decides. The parsed
 * reply stays in imsiJson until getJsonData takes it, so a caller has to fetch it before the next
 * reply is refined. A refused reply shows nothing here; showErrorLog can word it from the JSON.
 */
#include <algorithm>

#include "game/online/CS_ServerAction_ErrorMessage.h"
#include "game/online/KeloHttpPost.h"
#include "game/online/KeloServerAction.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Format.h"
#include "wire/Envelope.h"

namespace {

constexpr char kUnreadableTitle[] = "서버";
constexpr char kUnreadableText[] =
    "서버에서 데이터를 처리하는데 [55ffff]오류가 발생[ffffff]했습니다.\n"
    "방금 서버동작은 정상적으로 동작하지 않았습니다.\n에러코드 : CRY ERROR";

struct TransportFailure {
    std::string_view pattern;
    // A pointer to member rather than a string, so the table can be constexpr while the text is
    // read from TD at the moment of display.
    std::string TD::*message;
    bool leads_to_community = false;
};

// The first pattern that the text contains decides.
constexpr TransportFailure kTransportFailures[] = {
    {"Cannot resolve destination host", &TD::MESSAGE_INTERNET_CONNECTION_ERROR},
    {"Connect failed : Too many connections", &TD::MESSAGE_SERVER_TOO_MANY_CONNECTION},
    {"Can't connect to MySQL server", &TD::MESSAGE_SERVER_DB_CONNECTION_FAIL, true},
    {"Connect failed", &TD::MESSAGE_SERVER_CONNECTION_FAIL},
    {"Could not resolve host", &TD::MESSAGE_INTERNET_CONNECTION_ERROR},
    {"504 Gateway Time-out", &TD::MESSAGE_NETWORK_501_GATEWAY_TIMEOUT, true},
    {"couldn't connect to host", &TD::MESSAGE_HOST_ERROR, true},
    {"SERVER_ERROR500", &TD::MESSAGE_INTERNAL_SERVER_ERROR},
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// "save" for a text that ends in ".../save.php"; empty when it names no script.
std::string ScriptName(const std::string& text) {
    const size_t slash = text.rfind('/');
    const size_t start = slash == text.npos ? 1 : slash + 1;
    const size_t end = text.find(".php");
    // The second test covers a ".php" that stands before the last slash, as in "a.php/b": end is 1
    // and start is 6, so the subtraction would wrap around.
    return end == text.npos || end < start ? "" : text.substr(start, end - start);
}

// The script's name where the text names one, else what went wrong: a server of this game has no scripts, and a
// timeout or a cut connection would leave the "Error Info:" empty.
std::string ErrorInfo(const std::string& text) {
    if (std::string script = ScriptName(text); !script.empty()) return script;
    constexpr std::string_view kMark = "SERVER_ERROR";
    // The text must contain the mark. Without it, find returns npos, and adding the mark's 12
    // characters wraps around to position 11. ReportTransportFailure checks for the mark before it
    // calls.
    const std::string detail(Trimmed(std::string_view(text).substr(text.find(kMark) + kMark.size())));
    return detail.empty() ? "" : " " + detail;
}

// "01:02:05s", "02:05s" or "07s".
std::string RemainingTime(int64_t seconds) {
    if (seconds <= 0) return "";
    // Larger units appear only once they are reached. For 3725 seconds the parts are 1, 62 % 60 =
    // 2 and 5, giving "01:02:05s"; 59 seconds gives "59s", and zero or less gives an empty text.
    const std::string hours = seconds >= 3600 ? Padded(seconds / 3600, 2) + ":" : "";
    const std::string minutes = seconds >= 60 ? Padded(seconds / 60 % 60, 2) + ":" : "";
    return hours + minutes + Padded(seconds % 60, 2) + "s";
}

void ShowMaintenance(int64_t seconds_left) {
    const TD& texts = *TD::Ins();
    UI_PopUp::MakePopUp_OK(texts.SERVER, texts.SERVER_MAINTAINANCE + "\n" + texts.SERVER_MAINTAINANCE_PLAYABLE + "\n" +
                                             texts.SERVER_MAINTAINANCE_REST_OF_TIME + RemainingTime(seconds_left));
}

// Anything but "false" and the empty text is a yes, even "0".
bool IsYes(const std::string& verdict) { return !verdict.empty() && ToUpper(Trimmed(verdict)) != "FALSE"; }

}  // namespace

KeloServerAction::Outcome KeloServerAction::RefineData(const std::string& strJson) {
    if (strJson == KeloHttpPost::kNoBody) {
        UI_PopUp::MakePopUp_OK(TD::Ins()->SERVER, TD::Ins()->MESSAGE_SERVER_CONNECT_FAIL_NETWORK_NOT_GOOD);
        return Outcome::kFailed;
    }
    // Transport errors arrive as plain text in place of a reply, so they must be caught before
    // OpenReply tries to decrypt them.
    if (KeloHttpPost::IsError(strJson)) {
        ReportTransportFailure(strJson);
        return Outcome::kFailed;
    }
    imsiJson = OpenReply(strJson);
    EndServerConnection();
    // Covers a reply that could not be unwrapped, decrypted or parsed as well as one that parsed
    // to nothing. It also guarantees that Last() below has an element to return.
    if (imsiJson.Count() == 0) {
        UI_PopUp::MakePopUp_ERROR(kUnreadableTitle, kUnreadableText);
        return Outcome::kFailed;
    }
    return ReadVerdict(imsiJson.Last());
}

void KeloServerAction::ReportTransportFailure(const std::string& text) {
    const TD& texts = *TD::Ins();
    // A specific pattern has to stand before a general one that it contains. "Connect failed : Too
    // many connections" also matches "Connect failed", and would get the wrong message if those
    // two rows were swapped.
    for (const TransportFailure& failure : kTransportFailures) {
        if (!Contains(text, failure.pattern)) continue;
        if (failure.leads_to_community) {
            UI_PopUp::MakePopUp_OK(texts.SERVER, texts.*failure.message, {this, &KeloServerAction::Goto_CAFE_Page});
        } else {
            UI_PopUp::MakePopUp_ERROR(texts.SERVER, texts.*failure.message);
        }
        return;
    }
    // No row matched. A marked server error shows the script name or detail from ErrorInfo, while
    // any other text is shown to the player whole.
    UI_PopUp::MakePopUp_ERROR(texts.SERVER, Contains(text, "SERVER_ERROR")
                                                ? texts.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + ErrorInfo(text)
                                                : texts.MESSAGE_NETWORK_UNKNOWN_ERROR + text);
}

// An empty node when the text is no envelope of JSON.
Json KeloServerAction::OpenReply(std::string_view text) const {
    constexpr size_t kStartWithoutMarker = 3;
    const size_t marker = text.find(wire::kReplyMarker);
    const size_t start = marker == text.npos ? kStartWithoutMarker : marker + wire::kReplyMarker.size();
    // The clamp matters for very short texts, because substr throws when its start lies past the
    // end. A text of two characters without the marker starts at 2 instead of 3 and yields an
    // empty view.
    const auto cipher_text = wire::Unwrap(text.substr(std::min(start, text.size())));
    const auto plain = cipher_text ? crypto.decrypt(*cipher_text) : std::nullopt;
    return plain ? Json::Parse(*plain).value_or(Json()) : Json();
}

// The named verdicts must be compared before IsYes, which would take "GM_SERVER_MAINTAINANCE" for
// a yes. "SE" counts as failed without a pop-up, and an empty verdict or "false" in any case
// counts as refused.
KeloServerAction::Outcome KeloServerAction::ReadVerdict(const Json& result) {
    const std::string& verdict = result["RESULT"].AsText();
    if (verdict == "GM_SERVER_MAINTAINANCE") {
        ShowMaintenance(result["scd"].AsLong());
    } else if (verdict == "NEW_VERSION_GAME") {
        UI_PopUp::MakePopUp_OK_CANCEL(TD::Ins()->UPDATE_NEEDED, TD::Ins()->UPDATE_GOTO_MARKET,
                                      {this, &KeloServerAction::GotoDownloadPage});
    } else if (verdict != "SE") {
        return IsYes(verdict) ? Outcome::kAccepted : Outcome::kRefused;
    }
    return Outcome::kFailed;
}

// Hands the reply over and leaves an empty node behind, so a second call before the next reply
// gets nothing.
Json KeloServerAction::getJsonData() { return std::exchange(imsiJson, {}); }

void KeloServerAction::showErrorLog(const Json& JSON) {
    const auto [title, text, action] = CS_ServerAction_ErrorMessage::Instance()->getErrorText(JSON);
    // Tested before the empty texts, so an exit order still gets its pop-up when no title or text
    // came with it.
    if (action == CS_ServerAction_ErrorMessage::ACTION_GAME_EXIT) {
        UI_PopUp::MakePopUp_OK(title, text, {this, &KeloServerAction::FinishGame});
    } else if (title.empty() || text.empty()) {
        return;
    } else if (title == TD::Ins()->TITLE_ACCOUNT) {
        UI_PopUp::MakePopUp_OK(title, text);
    } else {
        UI_PopUp::MakePopUp_ERROR(title, text);
    }
}

void KeloServerAction::ShowToast_Comm(int iLoopSaver, int iMax_Connection_TryAgainCount) {
    const TD& texts = *TD::Ins();
    UI_Controller::Ins()->ShowToast(texts.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_1 + std::to_string(iLoopSaver) +
                                        texts.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_2 +
                                        std::to_string(iMax_Connection_TryAgainCount) +
                                        texts.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_3,
                                    false);
}
