/*
 * Sends the two referral requests, one that names a recommender and one that claims rewards, and
 * turns the server's answers into payouts and pop-ups. Each public method only starts a coroutine,
 * which checks the connection, blocks touches, awaits Exchange and hands an accepted reply to its
 * Apply function. Both Apply functions update the profile before they call GrantRewards, because
 * that ends by starting a cloud save. A declined request pays nothing; the player gets a pop-up
 * and analytics gets an event.
 */
#include <algorithm>

#include "game/frame/KeloConfig.h"
#include "game/gameplay/CoinShower.h"
#include "game/online/KeloServerAction.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

namespace {

constexpr float kRequestTouchBlock = 3;

enum Registration { kAlreadyHasOne = 1, kCannotBeNamed = 2, kRegistered = 3 };

// Each bound belongs to the longer step: 49 gives 1.5 seconds, 50 gives 2, and 200 or more gives
// 3.
float EffectSeconds(int amount) { return amount < 50 ? 1.5f : amount < 100 ? 2.0f : amount < 200 ? 2.5f : 3.0f; }

// Pays the rewards, tells the player so below `heading`, and saves the profile to the cloud.
void GrantRewards(int count, const std::string& heading) {
    // The amount is multiplied in 64 bits and then clamped, so two large factors cannot overflow
    // an int, and a negative product pays 0. Three rewards of 50 give 150, which showers for 2.5
    // seconds.
    const TD& texts = Texts();
    const bool diamonds = UI_Recommendation::PaysDiamonds();
    // Both factors come from the server.
    const int amount = std::max(ClampToInt(int64_t{count} * UI_Recommendation::RewardEach()), 0);
    const std::string& currency = diamonds ? texts.SHOP_DIAMOND : texts.COIN;

    Ui().DismissProgressBar();
    UI_PopUp::MakePopUp_OK(
        texts.RECOMMENDATION_TITLE_FRIENDSHIP_COIN,
        heading + texts.REWARD + " " + currency + " : [55ff55]" + std::to_string(amount) + "[ffffff]");
    (diamonds ? ShowerDiamonds : ShowerCoins)(amount, EffectSeconds(amount));
    UI_MenuShop::Ins()->RefreshInfo();
    UI_MenuShop::Ins()->InitText();
    if (UI_Recommendation* panel = UI_Recommendation::Ins()) panel->InitText();
    KeloServerAction::Ins()->brakko_cloud_save_doing(true);
}

void Decline(const std::string& reason, const char* event) {
    UI_PopUp::MakePopUp_OK(Texts().RECOMMENDATION, reason);
    KeloAnalytics::Ins()->LogEvent(event);
}

void ApplyRegistration(int state) {
    const TD& texts = Texts();
    // State 2 leaves the flag alone, since no recommender was registered and the player may still
    // name another one. State 1 sets it too, which brings a profile that lost the flag back in
    // line with the server.
    if (state == kRegistered || state == kAlreadyHasOne) Profile().SetRECOMMENDATION_REGISTERATION(1);
    switch (state) {
        case kRegistered:
            GrantRewards(1, texts.RECOMMENDATION_COMPLETE_AND_RECOMMENDER_GET_REWARD + "\n");
            return KeloAnalytics::Ins()->LogEvent("RECOMMENDATION_REGISTERING_SUCCESS");
        case kCannotBeNamed:
            return Decline(texts.RECOMMENDATION_MAX_RECOMMENDER_OPPONENT, "RECOMMENDATION_REGISTERING_FAILED_2");
        case kAlreadyHasOne:
            return Decline(texts.RECOMMENDATION_REGISTER_ONLY_ONCE, "RECOMMENDATION_REGISTERING_FAILED_1");
        default:
            UI_PopUp::MakePopUp_ERROR(texts.ERROR,
                                      "Recommendation wrong data error - STATE : " + std::to_string(state));
            return KeloAnalytics::Ins()->LogEvent("RECOMMENDATION_REGISTERING_ERROR");
    }
}

void ApplyRewards(const Json& result) {
    const int named = result["rg"].AsInt();
    const int received = result["rr"].AsInt();
    const int due = result["rc"].AsInt();
    const std::string& no_reward = Texts().RECOMMENDATION_THERE_IS_NO_REWARD;
    // The limit is tested before the due count, so a player who has reached it gets nothing even
    // when rewards are due. Reaching it exactly is enough.
    if (received >= KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT) {
        return Decline(no_reward, "RECOMMENDATION_GET_REWARDED_FAILED_1");
    }
    if (due < 1) return Decline(no_reward, "RECOMMENDATION_GET_REWARDED_FAILED_2");

    Profile().SetRECOMMENDATION_GET(named);
    Profile().SetRECOMMENDATION_GET_REWARD(named);
    GrantRewards(due, "");
    KeloAnalytics::Ins()->LogEvent("RECOMMENDATION_GET_REWARDED_SUCCESS");
}

}  // namespace

void KeloServerAction::brakko_recommendation_register(std::string RECOMMENDER_NICKNAM) {
    // The name is moved into the coroutine's own parameter, because the routine can outlive this
    // call while it waits for the reply.
    StartRoutine(brakko_recommendation_register_do(std::move(RECOMMENDER_NICKNAM)));
}

Routine KeloServerAction::brakko_recommendation_register_do(std::string RECOMMENDER_NICKNAM) {
    // Leaving here is harmless to the interface, because the touch block is not set yet.
    if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    Ui().SetTouchBlock(kRequestTouchBlock, 0);
    Call call{MakeSendingJsonClass("brakko_recommendation_register")};
    call.request.Add("rn", RECOMMENDER_NICKNAM);
    co_await Exchange(&call);
    if (call.Accepted()) ApplyRegistration(call.reply.Last()["s"].AsInt());
    // Reached for replies that were not accepted as well, so the call is closed and touches are
    // released on both paths.
    EndCall(call);
    Ui().SetTouchBlock(0, 0);
}

void KeloServerAction::brakko_recommendation_reward() { StartRoutine(brakko_recommendation_reward_do()); }

Routine KeloServerAction::brakko_recommendation_reward_do() {
    if (IsConnectionUnavailable(PROCESS_TYPE_NORMAL, false)) co_return;
    Ui().SetTouchBlock(kRequestTouchBlock, 0);
    Call call{MakeSendingJsonClass("brakko_recommendation_reward")};
    co_await Exchange(&call);
    if (call.Accepted()) ApplyRewards(call.reply.Last());
    EndCall(call);
    Ui().SetTouchBlock(0, 0);
}
