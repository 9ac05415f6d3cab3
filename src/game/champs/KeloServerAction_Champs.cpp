// The search for an AI opponent, and the confirmation of a ladder match.

#include "game/champs/RankingReply.h"
#include "game/champs/RankingType.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/UNIT.h"
#include "game/online/CS_ServerAction_ErrorMessage.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {

constexpr float kRequestTouchBlock = 10;

// Of the account: a challenge was sent whose match has not begun. The next challenge asks the server to close it
// unscored, since the player never saw it; a match that began and was left is still scored as lost.
constexpr char kUnplayedChallengeKey[] = "CHAMPS_CHALLENGE_UNPLAYED";

// `press` is "a" for punches and "m" for steps.
AiSkill::Levels ReadLevels(const Json& opponent, const std::string& press) {
    // Keys join the press, the value and the stage: for punches, stage 1 reads "ar1", "asm1" and
    // "asx1" into levels[0].
    AiSkill::Levels levels;
    for (int stage = 1; stage <= AiSkill::kLevels; ++stage) {
        const auto value = [&](const char* key) { return opponent[press + key + std::to_string(stage)].AsFloat(); };
        levels[stage - 1] = {.success_rate = value("r"), .delay_min = value("sm"), .delay_max = value("sx")};
    }
    return levels;
}

void StartMatchAgainst(const Json& opponent) {
    const auto number = [&](const char* key) { return opponent[key].AsInt(); };
    const AiSkill skill{.attack = ReadLevels(opponent, "a"), .move = ReadLevels(opponent, "m")};
    Play().InitChampsOpponentAIPlayerSetting(3, UNIT::PLAYER_PVP_ENEMYI, number("ro"), opponent["nn"].AsText(),
                                             number("ct"), number("st"), number("ht"), 0, number("pt"), number("pu"),
                                             true, opponent["fd"].AsFloat(), skill);
    Play().SetPlayType(SC_PlayController::PLAY_TYPE_2_CHAMPS_AI);
    Ui().StartPlayingGame_Init();
    Ui().StartPlayingGame();
    Ui().Dismiss_UI_Champs();
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_CHAMPS_MEET_OPPONENT, 1, 0);
}

void TakeStanding(const RankingReply& ladder) {
    DB_PlayerGameData& profile = Profile();
    profile.CHAMPS_RANKING = ladder.own_rank;
    profile.SetCHAMPS_TIER(ladder.tier);
    profile.SetCHAMPS_TIER_GRADE(ladder.grade);
    // Must come before the points are stored below, or the difference would be zero: 120 points
    // held and 135 in the reply give 15.
    profile.CHAMPS_LADDER_POINT_DIFF =
        TruncateToInt(static_cast<double>(ladder.points) - profile.CHAMPS_LADDER_POINT());
    profile.SetCHAMPS_LADDER_POINT(ladder.points);
}

}  // namespace

// While the stored time lies ahead, only the notice is shown and no search starts. Otherwise the
// search is a random wait, and the request goes out after it.
void KeloServerAction::champs_challenge_doing() {
    if (Prefs::GetDouble(CS_ServerAction_ErrorMessage::kChallengeClosedUntilKey) > GControl::GetTimeNowSec()) {
        UI_PopUp::MakePopUp_OK(Texts().SERVER, Texts().SERVER_MAINTAINANCE);
        return;
    }
    Ui().ShowProgressbar_Champs(Texts().CHAMPS_REAL_FINDING_CHAMPIONS,
                                {this, &KeloServerAction::champs_challenge_doing_cancel});
    // This handle covers the wait alone. champs_challenge runs as a routine of its own, so
    // cancelling stops a search that is still waiting but not a request that has been started.
    corChampsChallenge = StartRoutine(champs_challenge_looking());
}

void KeloServerAction::champs_challenge_doing_cancel() { corChampsChallenge.Stop(); }

Routine KeloServerAction::champs_challenge_looking() {
    const int wait = Random::Int(KeloConfig::CHAMPS_CHALLENGE_WAIT_MIN_SEC, KeloConfig::CHAMPS_CHALLENGE_WAIT_MAX_SEC);
    co_await Seconds(static_cast<float>(wait));
    StartRoutine(champs_challenge());
}

// Sends the challenge and acts on the reply only if the player is still there for it. The stored
// flag is raised before the request and lowered once a match begins or the server reports that
// none was opened, so a game closed in between still owes the server a closing.
Routine KeloServerAction::champs_challenge() {
    if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    Ui().DismissProgressbar_Champs();
    Ui().SetTouchBlock(kRequestTouchBlock, 0);
    Call call{MakeSendingJsonClass("brakko_champs_challenge")};
    // Read before it is set again below: "lu" speaks of the previous challenge, not of this one.
    const int unplayed = DB_PlayerGameData::GetPrefInt(kUnplayedChallengeKey, 0);
    if (unplayed == 1) call.request.Add("lu", 1);
    DB_PlayerGameData::SetPrefInt(kUnplayedChallengeKey, 1);
    // Both counters are copied before the wait; a change in either by the time the reply comes
    // means the player has left or was told of a timeout.
    const int dismissals = UI_MenuChamps::Ins()->dismissals;
    const int timeouts = timeouts_;
    co_await Exchange(&call);
    // The old value is put back rather than 0, because an earlier challenge may still be waiting
    // to be closed.
    if (!call.reached) DB_PlayerGameData::SetPrefInt(kUnplayedChallengeKey, unplayed);  // it opened nothing

    // The player has closed the championship, and maybe started another play, or has been told that the server
    // did not answer: the reply starts nothing, and the challenge it opened waits to be closed unscored.
    const bool left = UI_MenuChamps::Ins()->dismissals != dismissals || timeouts_ != timeouts;
    const bool abandoned = call.Accepted() && call.reply.Last()["ae"].AsInt() == 1;
    if (abandoned) DB_PlayerGameData::SetPrefInt(kUnplayedChallengeKey, 0);  // nothing was opened
    // A reply to a player who has left must not lift the touch block, which may by then belong to
    // another play. The ladder points are taken all the same, without a message.
    if (call.outcome == Outcome::kRefused || left) {
        if (!left) Ui().SetTouchBlock(0, 0);
        if (abandoned) Profile().SetCHAMPS_LADDER_POINT(RankingReply(call.reply).points);
    } else if (abandoned) {
        ReportAbandonedMatch(call.reply);
    } else if (call.Accepted()) {
        // Cleared as the match begins: from here on, leaving it is no longer an unplayed
        // challenge.
        DB_PlayerGameData::SetPrefInt(kUnplayedChallengeKey, 0);
        StartMatchAgainst(call.reply.Last());
        InitGameSettingVersion(call.reply);
    }
    EndCall(call);
}

// The points are taken in any case, but the ladder is opened and refilled only if the reply knows
// the player. The message comes last, after the ladder has been shown.
void KeloServerAction::ReportAbandonedMatch(const Json& reply) {
    const RankingReply ladder(reply);
    Profile().SetCHAMPS_LADDER_POINT(ladder.points);
    if (ladder.KnowsPlayer()) {
        Ui().Show_UI_Champs();
        RefillLadder(RankingType::kLadderRefill, reply);
    }
    UI_PopUp::MakePopUp_OK(Texts().CHAMPS, Texts().CHAMPS_ABNORMAL_EXIT);
}

void KeloServerAction::brakko_champs_match_confirm_doing(int DIE_PLAYER) {
    StartRoutine(brakko_champs_match_confirm(DIE_PLAYER));
}

Routine KeloServerAction::brakko_champs_match_confirm(int DIE_PLAYER) {
    if (IsConnectionUnavailable(PROCESS_TYPE_FORCE, false)) co_return;
    Call call{MakeSendingJsonClass("brakko_champs_match_confirm")};
    call.request.Add("dp", DIE_PLAYER);
    co_await Exchange(&call);

    if (call.Accepted()) {
        const RankingReply ladder(call.reply);
        // Comes first, so that the profile already holds the new rank, points and point difference
        // when the end board opens. Without an accepted reply the profile stays as it was and no
        // board is shown from here.
        TakeStanding(ladder);
        UI_PlayEndBoard::Ins()->ShowEndScore_Champs(SC_PlayController::PLAY_TYPE_2_CHAMPS_AI, DIE_PLAYER,
                                                    ladder.own_rank);
        if (ladder.KnowsPlayer()) RefillLadder(RankingType::kLadderRefill, call.reply);
    }
    EndCall(call);
}
