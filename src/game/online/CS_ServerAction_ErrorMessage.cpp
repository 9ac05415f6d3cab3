/*
 * Turns the code in a server reply into a title and a text, and stores a pause for championship
 * searches when the server is being checked.
 */
#include "game/online/CS_ServerAction_ErrorMessage.h"

#include "game/frame/GControl.h"
#include "game/texts/TD.h"
#include "platform/Json.h"
#include "platform/Prefs.h"

namespace {

constexpr double kChallengePauseSeconds = 180;

}  // namespace

CS_ServerAction_ErrorMessage* CS_ServerAction_ErrorMessage::Instance() {
    return Singleton<CS_ServerAction_ErrorMessage>::FindOrCreate("CS_ServerAction_ErrorMessage");
}

CS_ServerAction_ErrorMessage::ErrorText CS_ServerAction_ErrorMessage::getErrorText(const Json& JSON) {
    const TD& texts = *TD::Ins();
    const std::string& code = JSON.Last()["MESSAGE"].AsText();
    if (code == "brakko_champs_checking_server") {
        // Stored as an end time, so the pause outlasts a restart: a refusal at second 1000 holds
        // until 1180.
        Prefs::SetDouble(kChallengeClosedUntilKey, GControl::GetTimeNowSec() + kChallengePauseSeconds);
        Prefs::Save();
        return {texts.SERVER, texts.SERVER_MAINTAINANCE};
    }
    if (code == "brakko_champs_developing") return {texts.SERVER, texts.FUNCTION_DEVELOPING};
    return {texts.TITLE_ERROR, (code == "TEST" ? "JUST TESTING" : code) + "\nERROR CODE : " + code};
}
