#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/CS_Crypto.h"
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "wire/RequestObject.h"

class KeloHttpPost;

// The game-server client. An action is a routine of this shape:
//
//     if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
//     Call call{MakeSendingJsonClass("action_name")};
//     call.request.Add("key", value);
//     co_await Exchange(&call);
//     if (call.Accepted()) Apply(call.reply);
//     EndCall(call);
class KeloServerAction : public Component {
public:
    // How the connection gate treats a call.
    static constexpr int PROCESS_TYPE_LOGIN = 1;           // needs no accepted start check
    static constexpr int PROCESS_TYPE_NORMAL = 2;          // one at a time, after the start check
    static constexpr int PROCESS_TYPE_FORCE = 10;          // runs beside other calls, unwatched
    static constexpr int PROCESS_TYPE_FORCE_SILENCE = 11;  // as normal, but a guest is not told

    enum class Outcome { kRefused = 0, kAccepted = 1, kFailed = 2 };

    // One request and what came of it.
    struct Call {
        wire::RequestObject request;
        Outcome outcome = Outcome::kFailed;
        Json reply;
        // Shown in place of the popup of a transport failure.
        const std::string* failure_notice = nullptr;
        // Whether the server may have had the request: it was sent, and a connection was made.
        bool reached = false;

        bool Accepted() const { return outcome == Outcome::kAccepted; }
    };

    // The values of TIME_SERVER_STATUS.
    static constexpr int kTimePending = -1;
    static constexpr int kTimeReceived = 1;
    static constexpr int kTimeFailed = 2;

    static inline int TIME_SERVER_STATUS = kTimePending;
    static inline DateTime TIME_SERVER_DATETIME;

    // Device-wide: the version of the stored settings block.
    static constexpr char kSettingsVersionKey[] = "GAME_SETTING_VERSION";

    static KeloServerAction* Ins();

    // Requests.
    static std::string GetURL_SERVER();
    static std::string getURL_SERVER_ACTION();
    wire::RequestObject MakeSendingJsonClass(const std::string& ACTION);
    KeloHttpPost MakeHttpPost(wire::RequestObject jsonClass) const;
    static KeloHttpPost MakeHttpPostFree(const std::string& action);
    std::string GenerateChkString(const wire::RequestObject& JSON) const;
    std::string GenerateEncryptData(const wire::RequestObject& JSON) const;
    static std::string Md5Sum(std::string_view strToEncrypt);
    static bool MD5Check(std::string_view A, std::string_view B) { return A == B; }
    static std::string getRandomKey();

    // The gate. True when the call must not start; the player has then been told why.
    bool IsConnectionUnavailable(int PROCESS_TYPE, bool PROGRESSBAR);
    static void ShowGuestRefusal();

    // Posts the request, reads the reply and reports a failure or a refusal to the player. Where the start check
    // failed (the server down or in maintenance), it is made again first.
    Routine Exchange(Call* call);

    // Records an accepted call, and ends any.
    void EndCall(const Call& call);
    void EndServerConnectionSuccess(const wire::RequestObject& request);
    void EndServerConnection(bool EXACTLY_FINISH = false);

    // Replies. A reply is a list of rows whose last element carries the result and the action's own keys.
    Outcome RefineData(const std::string& strJson);
    Json getJsonData();
    void showErrorLog(const Json& JSON);
    static void ShowToast_Comm(int iLoopSaver, int iMax_Connection_TryAgainCount);

    void FinishGame();
    void GotoDownloadPage();
    void Goto_Market_Page();
    void Goto_CAFE_Page();

    // Time.
    void server_time_check_doing();
    Routine server_time_check();
    static double GetInternetServerTimeSec();
    static int64_t GetInternetServerTimeSecTotal();  // in ticks of 100 ns since the year 1
    static double GetInternetServerTimeSecFromDatetime(DateTime DT);
    static int64_t GetTimeNowSec();

    // The account.
    void brakko_start_checker_doing(int CALLER);
    void ios_brakko_login_check_doing(std::string UID, std::string NICKNAME, std::string ERROR_CODE);
    void guild_board_notice_get_doing();
    static void InitGameSettingVersion(const Json& json);

    // Cloud save. After a purchase, a failure tells that the purchase is kept.
    void brakko_cloud_save_doing(bool FORCE_SAVE, bool AFTER_PURCHASE = false);
    void brakko_cloud_load_doing();
    static void CloudLoadSaveClinet(const Json& json);

    // Referrals.
    void brakko_recommendation_register(std::string RECOMMENDER_NICKNAM);
    void brakko_recommendation_reward();

    // Rankings and the championship (in game/champs).
    void ranking_get_doing(int TYPE, int TOP, int LOW, float DELAY);
    void ranking_put_doing(int RANKING_TYPE);
    void InsertRankingInfo(int RANKING_TYPE, int TOP_RANK, int LOW_RANK, float currentScore, const Json& json);
    static void InsertRankingInfo_Champs(int RANKING_TYPE, const Json& json);
    void champs_challenge_doing();
    void champs_challenge_doing_cancel();
    void brakko_champs_match_confirm_doing(int DIE_PLAYER);

    // The session key of the last accepted start check.
    std::string LK;
    bool isLogined = false;

    // The busy mark, and the end mark that releases it a moment later.
    bool isServerConnect = false;
    bool isServerConnectEnd = true;

    // Whether a ranking may be fetched again, and the UI time since it last was.
    bool fRankingRefreshable_Mode_Normal = true;
    bool fRankingRefreshable_Mode_Hit_100 = true;
    bool fRankingRefreshable_Mode_JabJab = true;
    bool fRankingRefreshable_Mode_Assult = true;
    bool fRankingRefreshable_Champs = true;
    float fRankingRefreshDelay_Mode_Normal = 0;
    float fRankingRefreshDelay_Mode_Hit_100 = 0;
    float fRankingRefreshDelay_Mode_JabJab = 0;
    float fRankingRefreshDelay_Mode_Assult = 0;
    float fRankingRefreshDelay_Champs = 0;

    // The next fetch of a mode's ranking must go to the server.
    bool fRankingPageRefreshable = false;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    static constexpr float fServerConnectionEndTime_Max = 0.3f;

    void StepRankingTimers();
    void StepWatchdog();
    void StepRelease();
    void BeginCountedCall(bool show_progress);

    void ReportTransportFailure(const std::string& text);
    Json OpenReply(std::string_view text) const;
    Outcome ReadVerdict(const Json& result);

    Routine brakko_start_checker();
    Routine CheckStart(const std::string* failure_notice);
    Routine EnsureSession(const std::string* failure_notice);
    void OpenSession(const Json& reply);
    Routine SendPlainAction(std::string action, std::vector<wire::RequestObject::Member> keys);
    Routine brakko_cloud_save(bool FORCE_SAVE, bool AFTER_PURCHASE);
    Routine brakko_cloud_load();
    Routine brakko_recommendation_register_do(std::string RECOMMENDER_NICKNAM);
    Routine brakko_recommendation_reward_do();

    Routine ranking_get(int RANKING_TYPE, int TOP_RANK, int LOW_RANK);
    // False when the list at hand is fresh enough, and has been shown instead.
    bool BeginLadderFetch();
    bool BeginPageFetch(int type, float score);
    bool TakeDueRefresh(int type);
    void FinishLadderFetch(const Call& call);
    static void RefillLadder(int type, const Json& reply);
    Routine ranking_put(int RANKING_TYPE);
    Routine champs_challenge_looking();
    Routine champs_challenge();
    static void ReportAbandonedMatch(const Json& reply);
    Routine brakko_champs_match_confirm(int DIE_PLAYER);

    CS_Crypto crypto;
    std::string md5password;
    Json imsiJson;

    int session_openings_ = 0;  // start checks under way
    int timeouts_ = 0;          // calls that the watchdog ended

    float fServerConnectionTime = 0;
    float fServerConnectionEndTime = 0;
    int iServerConnectionSec = 0;

    int iChampsLadderPointBefore = -1;
    bool bActionRanking = false;
    int listed_ranking_type_ = 0;  // of the rows that the ranking page holds
    float fRankingConnectionDealy = 3;
    RoutineHandle corChampsChallenge;
};
