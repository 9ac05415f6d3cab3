// Fetching rankings, showing them again while they are fresh, and submitting records.

#include <cmath>
#include <utility>

#include "game/champs/RankingReply.h"
#include "game/champs/RankingType.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_Ranking_Page.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/online/KeloServerAction.h"
#include "game/online/Kelo_Time.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "platform/Format.h"

namespace {

using Client = KeloServerAction;

// Stands for "nothing accepted yet" as well as for the ladder, which has no record of its own.
// Being below zero, it lets a first score of 0 count as news.
constexpr float kNoScore = -1;
constexpr float kFirstWait = 0.5f;
constexpr float kPageSpinnerSeconds = 5;
constexpr float kLadderSpinnerSeconds = 30;
constexpr float kLadderRestAfterFriendly = 600;
constexpr int kRanksBesideOwn = 3;
constexpr int kLadderRows = 7;

// Points at members of the client rather than at values, so one table can serve the timers of all
// the modes.
struct RefreshTimer {
    bool Client::*is_due;
    float Client::*elapsed;
};

// TakeDueRefresh picks the entry by type - 1, so the order must follow the numbers of the modes.
constexpr RefreshTimer kTimerOfMode[] = {
    {&Client::fRankingRefreshable_Mode_Normal, &Client::fRankingRefreshDelay_Mode_Normal},
    {&Client::fRankingRefreshable_Mode_JabJab, &Client::fRankingRefreshDelay_Mode_JabJab},
    {&Client::fRankingRefreshable_Mode_Assult, &Client::fRankingRefreshDelay_Mode_Assult},
    {&Client::fRankingRefreshable_Mode_Hit_100, &Client::fRankingRefreshDelay_Mode_Hit_100},
};

float BestScore(int type) {
    switch (type) {
        case SC_PlayController::PLAY_MODE_JABJAB: return static_cast<float>(Profile().MODE_JABJAB_HIT_TOP());
        case SC_PlayController::PLAY_MODE_ASSAULT: return static_cast<float>(Profile().MODE_ASSULT_HIT_TOP());
        case RankingType::kTime: return Profile().MODE_100_PLAYTIME_FAST_TOP();
        case RankingType::kLadder: return kNoScore;
        default: return static_cast<float>(Profile().HIT_TOP());
    }
}

// The last score of that type that the server accepted.
std::string AcceptedScoreKey(int type) { return "SERVER_BEFORE_SCORE_V3" + std::to_string(type); }

// For times less is better, for the rest more. With 41.2 accepted a time of 40.9 is news; with 50
// hits accepted another 50 is not.
bool IsNewsToServer(int type, float score) {
    const float accepted = DB_PlayerGameData::GetPrefFloat(AcceptedScoreKey(type), kNoScore);
    return type == RankingType::kTime ? accepted < 0 || score < accepted : score > accepted;
}

}  // namespace

void KeloServerAction::StepRankingTimers() {
    for (const auto& [is_due, elapsed] : kTimerOfMode) {
        // A timer that is due stands still until TakeDueRefresh spends it and sets it back to
        // zero.
        if (this->*is_due) continue;
        this->*elapsed += GControl::deltaTime_UI();
        this->*is_due = this->*elapsed > KeloConfig::RANKING_REFRESH_DELAY_MAX;
    }
    // This one never stops: after a friendly match the fetch looks at the time itself.
    fRankingRefreshDelay_Champs += GControl::deltaTime_UI();
    if (fRankingRefreshDelay_Champs > KeloConfig::RANKING_REFRESH_DELAY_CHAMPS) fRankingRefreshable_Champs = true;
}

void KeloServerAction::ranking_get_doing(int TYPE, int TOP, int LOW, float DELAY) {
    // Kept in a member because ranking_get reads it only after its first wait.
    fRankingConnectionDealy = DELAY;
    StartRoutine(ranking_get(TYPE, TOP, LOW));
}

// Decides whether to fetch at all, waits, then lets one request through at a time. The score is
// rounded once, so the value that is compared, sent and remembered here is the same.
Routine KeloServerAction::ranking_get(int RANKING_TYPE, int TOP_RANK, int LOW_RANK) {
    if (IsConnectionUnavailable(PROCESS_TYPE_FORCE, false)) co_return;
    KeloAnalytics::Ins()->LogEvent("RANKING", "MODE", std::to_string(RANKING_TYPE));
    const bool is_ladder = RANKING_TYPE == RankingType::kLadder;
    const float currentScore = Kelo_Time::ToHundredths(BestScore(RANKING_TYPE));
    if (!(is_ladder ? BeginLadderFetch() : BeginPageFetch(RANKING_TYPE, currentScore))) co_return;

    co_await Seconds(kFirstWait);
    // Another fetch is under way, so this one ends without touching the flag's owner. A ladder
    // fetch gives back the refresh that BeginLadderFetch took, or the next press would find
    // nothing due.
    if (std::exchange(bActionRanking, true)) {
        if (is_ladder) fRankingRefreshable_Champs = true;
        co_return;
    }
    co_await Seconds(fRankingConnectionDealy);

    Call call{MakeSendingJsonClass("brakko_ranking_get_v4")};
    call.request.Add("type", RANKING_TYPE);
    call.request.Add("t", TOP_RANK);
    call.request.Add("l", LOW_RANK);
    call.request.Add("nr", Shortest(currentScore));
    co_await Exchange(&call);
    // Lowered right after the exchange, whatever its outcome, or no later fetch would get past the
    // check above.
    bActionRanking = false;

    if (is_ladder) FinishLadderFetch(call);
    if (RankingType::IsMode(RANKING_TYPE)) {
        if (call.Accepted()) InsertRankingInfo(RANKING_TYPE, TOP_RANK, LOW_RANK, currentScore, call.reply);
        Ui().DismissProgressBar_Ranking();
    }
    if (call.Accepted()) {
        // Stored only on acceptance, so a score that did not get through stays news and makes the
        // next page fetch ask again.
        DB_PlayerGameData::SetPrefFloat(AcceptedScoreKey(RANKING_TYPE), currentScore);
        InitGameSettingVersion(call.reply);
    }
    EndCall(call);
}

// Shows the list already held when no refresh is due or a friendly match has just been played:
// with 400 on the clock after such a match it still rests, with 600 it fetches if one is due.
bool KeloServerAction::BeginLadderFetch() {
    const bool rests = Play().PLAY_TYPE == SC_PlayController::PLAY_TYPE_4_CHAMPS_FRIENDLY &&
                       fRankingRefreshDelay_Champs < kLadderRestAfterFriendly;
    if (!fRankingRefreshable_Champs || rests) {
        Ui().Show_UI_Champs();
        return false;
    }
    fRankingRefreshable_Champs = false;
    fRankingRefreshDelay_Champs = 0;
    // The next page fetch will ask the server even if its own timer is not due.
    fRankingPageRefreshable = true;
    Ui().ShowProgressBar(kLadderSpinnerSeconds,
                         Texts().CHAMPS_REAL_JOINING_CHAMPS_1 + "\n" + Texts().CHAMPS_REAL_JOINING_CHAMPS_2);
    return true;
}

// An accepted reply always updates the points, but the list is shown only to a known player who is
// on the main tab. In the other cases the refresh is made due again.
void KeloServerAction::FinishLadderFetch(const Call& call) {
    const RankingReply ladder(call.reply);
    if (call.Accepted()) Profile().SetCHAMPS_LADDER_POINT(ladder.points);
    // A reply that comes after its spinner has given up finds the player in a play, which it must not take over.
    const bool in_play = Ui().iTab_Play != UI_Controller::TAB_PLAY_MAIN;
    if (call.Accepted() && ladder.KnowsPlayer() && in_play) {
        fRankingRefreshable_Champs = true;
    } else if (call.Accepted() && ladder.KnowsPlayer()) {
        Ui().Show_UI_Champs();
        RefillLadder(RankingType::kLadder, call.reply);
    } else {
        // There is no list to show again, so the next press must fetch.
        fRankingRefreshable_Champs = true;
        // A failed call leaves the menu open; a refusal, or a reply that does not know the player,
        // closes it.
        const bool bWrongServer = call.outcome != Outcome::kFailed;
        if (bWrongServer) UI_MenuChamps::Ins()->Dismiss();
    }
    Ui().DismissProgressBar();
}

bool KeloServerAction::BeginPageFetch(int type, float score) {
    UI_Ranking_Page& page = *UI_Ranking_Page::Ins();
    const bool asked_for = std::exchange(fRankingPageRefreshable, false);
    const bool holds_other_list = RankingType::IsMode(type) && type != listed_ranking_type_;
    // The order matters, since TakeDueRefresh spends the timer. It is reached only if the page was
    // not asked for and the score is no news, so a fetch made for those reasons leaves the timer
    // due.
    if (!asked_for && !IsNewsToServer(type, score) && !TakeDueRefresh(type) && !holds_other_list) {
        page.ShowRankingList();
        return false;
    }
    // Clears the other mode's list at once, so it is not on show under this mode while the request
    // runs.
    if (holds_other_list) page.DismissRankingList();
    Ui().ShowProgressBar_Ranking(kPageSpinnerSeconds);
    return true;
}

bool KeloServerAction::TakeDueRefresh(int type) {
    // Must come before the table is read, as the type serves as an index into it.
    if (!RankingType::IsMode(type)) return false;
    // Copies the two member pointers, not the timer, so the writes below reach the client's own
    // fields.
    const auto [is_due, elapsed] = kTimerOfMode[type - 1];
    if (!std::exchange(this->*is_due, false)) return false;
    this->*elapsed = 0;
    return true;
}

void KeloServerAction::InsertRankingInfo(int RANKING_TYPE, int TOP_RANK, int /*LOW_RANK*/, float currentScore,
                                         const Json& json) {
    const RankingReply ranking(json);
    UI_Ranking_Page& page = *UI_Ranking_Page::Ins();
    page.ResetRanking();
    // Recorded even if the list is hidden below, because BeginPageFetch needs to know whose rows
    // the page holds.
    listed_ranking_type_ = RANKING_TYPE;
    // The player may have opened another mode's page while this list was on its way.
    RANKING_TYPE == Play().PLAY_MODE ? page.ShowRankingList() : page.DismissRankingList();

    if (TOP_RANK == RankingType::kAroundOwnRank) {
        // Own rank 10 gives the range 7 to 13.
        Ui().RANKING_START_ORDER_BASE = ranking.own_rank - kRanksBesideOwn;
        Ui().RANKING_END_ORDER_BASE = ranking.own_rank + kRanksBesideOwn;
    }
    page.SetMyRanking(RANKING_TYPE, ranking.own_rank, OS_Support::GPGS_NICKNAME, ranking.own_percent, currentScore);
    for (const RankingReply::Row& row : ranking.rows) {
        page.AddRanking(RANKING_TYPE, row.tier, row.grade, row.rank, row.character, row.place, row.nickname,
                        row.percent, row.score);
    }
    page.SortRankingGrid();
    Ui().DismissProgressBar_Ranking();
}

// The old rows must go first, since the insertion only adds to what the menu holds.
void KeloServerAction::RefillLadder(int type, const Json& reply) {
    UI_MenuChamps::Ins()->RemoveAllRankingList();
    InsertRankingInfo_Champs(type, reply);
    UI_MenuChamps::Ins()->ShowAllFinish();
}

// Puts the player's own line before the first row of a greater rank, or at the end if there is
// none. With own rank 3 and rows 1, 2, 4, 5, 6, 7, 8 the list is 1, 2, own, 4, 5, 6, 7, and row 8
// is left out.
void KeloServerAction::InsertRankingInfo_Champs(int RANKING_TYPE, const Json& json) {
    const RankingReply ladder(json);
    UI_MenuChamps& menu = *UI_MenuChamps::Ins();
    int listed = 0;
    bool own_is_listed = false;
    const auto list_own = [&] {
        // The own line is added once, however often this is called.
        if (std::exchange(own_is_listed, true)) return;
        menu.SetMyRankingChamps(ladder.season, RANKING_TYPE, ladder.tier, ladder.grade, ladder.own_rank,
                                ladder.own_percent, ladder.points);
        ++listed;
    };
    for (const RankingReply::Row& row : ladder.rows) {
        if (row.rank > ladder.own_rank) list_own();
        menu.AddRankingChamps(RANKING_TYPE, row.tier, row.grade, row.rank, row.character, row.place, row.nickname,
                              row.percent, row.points);
        if (++listed >= kLadderRows) break;
    }
    // Reached by a player below the listed rows: with own rank 50, the seven rows are followed by
    // the own line as an eighth. An empty reply still lists the player.
    list_own();
}

void KeloServerAction::ranking_put_doing(int RANKING_TYPE) { StartRoutine(ranking_put(RANKING_TYPE)); }

// Submits a record only if it beats the last accepted one. That value is shared with ranking_get,
// so a score which went out with a fetch is not sent again.
Routine KeloServerAction::ranking_put(int RANKING_TYPE) {
    if (IsConnectionUnavailable(PROCESS_TYPE_FORCE_SILENCE, false)) co_return;
    const float currentScore = BestScore(RANKING_TYPE);
    if (!RankingType::IsMode(RANKING_TYPE)) Ui().ShowToast("ERROR : WRONG RANKING TYPE", false);
    if (!RankingType::IsMode(RANKING_TYPE) || !IsNewsToServer(RANKING_TYPE, currentScore)) {
        // There is no Call yet on this path, so the connection is ended directly instead of
        // through EndCall.
        EndServerConnection();
        co_return;
    }
    Call call{MakeSendingJsonClass("brakko_ranking_put_v4")};
    call.request.Add("t", RANKING_TYPE);
    call.request.Add("s", Shortest(currentScore));
    co_await Exchange(&call);
    if (call.Accepted()) DB_PlayerGameData::SetPrefFloat(AcceptedScoreKey(RANKING_TYPE), currentScore);
    EndCall(call);
}
