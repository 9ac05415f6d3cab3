/*
 * Fills the coin offers with texts and prices, and passes the player's choice on to the ad service
 * or the store. Show rewrites the labels before it makes the popup visible, so they follow the
 * texts in use at that moment. No coin is added here: the ad call carries the reward's kind and
 * amount, and a purchase carries only its product id.
 */
#include "game/champs/UI_PopUp_ChampsCoin.h"

#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

namespace {

// For display only. Purchase is not given these figures, so a price change in the store has to be
// repeated in Init by hand.
std::string SalePrice(int discount, int won) {
    return TD::GetDiscountRate_Color(discount) + " " + TD::GetPriceString(won);
}

void Purchase(const std::string& product) { OS_Support::Ins()->IAB_Purchasing_Init(product, -1); }

}  // namespace

void UI_PopUp_ChampsCoin::Init() {
    const TD& texts = Texts();
    Label_PopUp_ChampsCoin_Title->SetText(texts.CHAMPS_COIN_TITLE);
    Label_PopUp_ChampsCoin_AD->SetText(texts.CHAMPS_COIN_AD);
    Label_PopUp_ChampsCoin_Price_AD->SetText(texts.CHAMPS_WATCHING_AD);
    Label_PopUp_ChampsCoin_100->SetText(texts.CHAMPS_COIN_100);
    Label_PopUp_ChampsCoin_Price_100->SetText(SalePrice(60, 2200));
    Label_PopUp_ChampsCoin_300->SetText(texts.CHAMPS_COIN_300);
    Label_PopUp_ChampsCoin_Price_300->SetText(SalePrice(70, 3300));
    Label_PopUp_ChampsCoin_10000->SetText(texts.CHAMPS_COIN_10000);
    Label_PopUp_ChampsCoin_Price_10000->SetText(SalePrice(75, 5500));
}

void UI_PopUp_ChampsCoin::Show() {
    Init();
    SetActive(true);
}

void UI_PopUp_ChampsCoin::Dismiss() { SetActive(false); }

void UI_PopUp_ChampsCoin::ShowRewardedAD_ChampsCoin() {
    // Only the present balance is tested, not what the reward would make of it: one coin below the
    // limit, the ad is still offered. The purchases below have no such test.
    if (Profile().CHAMPS_COIN() >= KeloConfig::CHAMPS_COIN_LIMIT) {
        UI_PopUp::MakePopUp_OK(Texts().CHAMPS, Texts().CHAMPS_WATCHING_AD_AVAILABLE_UNDER_LIMITE);
        return;
    }
    KeloADs::Ins()->Show_Rewarded_Ads_ChampsCoin_Reward(KeloADs::kRewardChampsCoins,
                                                        KeloConfig::CHAMPS_REWARDED_AD_CHAMPS_COIN_CNT);
}

// The id has to match the store's product exactly, including the zeros that pad the amount to five
// digits.
void UI_PopUp_ChampsCoin::Purchase_ChampsCoin_100() { Purchase("champs_coin_00100"); }

void UI_PopUp_ChampsCoin::Purchase_ChampsCoin_300() { Purchase("champs_coin_00300"); }

void UI_PopUp_ChampsCoin::Purchase_ChampsCoin_10000() { Purchase("champs_coin_10000"); }
