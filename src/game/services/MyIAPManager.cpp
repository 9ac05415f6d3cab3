/*
 * Connects the store to the player's profile. Init registers the products, and the store answers
 * through OnInitialized or OnInitializeFailed. A purchase enters at ProcessPurchase, which checks
 * the account, and goes on to ItemGranted, which finds the product's grant function in a table and
 * runs it. The grants change the profile first and refresh the screens and play sounds after that.
 * ItemGranted then records what was gained, logs the purchase and asks for a cloud save.
 */
#include "game/services/MyIAPManager.h"

#include <algorithm>

#include "game/champs/UI_MenuChamps.h"
#include "game/online/CloudRecord.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/services/Grants.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuMain.h"
#include "game/ui/UI_PopUp.h"
#include "wire/Encoding.h"

namespace {

constexpr float kGrantWaitLimit = 60;
constexpr float kBurstDelay = 0.1f;

// Ends a card's grant, after the balances have changed, so that the top bar is refreshed with the
// final sums.
void FinishCard() {
    Ui().RefreshTopStatusbar();
    PlayUiSound(KeloManagerSound::SOUND_BUY_ITEM);
}

void GrantTrainerCard() {
    Profile().SetINFINITY_TRAINER(1);
    Profile().AddDiamonds(kTrainerCardGrant.diamonds);
    Profile().AddCoins(kTrainerCardGrant.coins);
    // A purchase can arrive while there is no shop screen, hence the check here and in the other
    // grants.
    if (UI_MenuShop* shop = UI_MenuShop::Ins()) shop->DismissTrainerButton();
    UI_MenuMain::Ins()->Init();
    FinishCard();
}

// `own` points to the profile's setter for this card, which lets the cards share one body.
// `next_card` is the multiple handed to the shop afterwards: 4 after the double card, 8 after the
// quadruple, 0 after the octuple.
void GrantCoinCard(void (DB_PlayerGameData::*own)(int), int coins, int next_card) {
    (Profile().*own)(1);
    Profile().AddCoins(coins);
    if (UI_MenuShop* shop = UI_MenuShop::Ins()) shop->ShowCoin_Multiple(next_card);
    FinishCard();
}

// `burst` feeds only the sound. The table passes the number from the product id, while the
// diamonds granted come from kDiamondPacks, so the two may differ.
void GrantDiamonds(int diamonds, int burst) {
    Profile().AddDiamonds(diamonds);
    KeloManagerSound::Ins()->PlaySound_RandomMuliple(KeloManagerSound::SOUND_DIAMOND, burst, kBurstDelay);
}

void ShowChampsCoins(int burst) {
    if (auto* menu = UI_MenuChamps::Ins()) menu->Refresh_ChampsCoinInfo();
    KeloManagerSound::Ins()->PlaySoundGoldDrop(burst, kBurstDelay);
}

// The amount serves as the sound's burst as well: 100 coins play a burst of 100.
void GrantChampsCoins(int coins) {
    Profile().AddChampsCoins(coins);
    ShowChampsCoins(coins);
}

// Sets a flag and adds no coins itself. The 500,000 goes to the sound alone, not to the balance.
void GrantUnlimitedChampsCoins() {
    Profile().SetINFINITY_CHAMPS_COIN(1);
    if (UI_MenuChamps* menu = UI_MenuChamps::Ins()) menu->Init();
    ShowChampsCoins(500'000);
}

void GrantOctupleCard() { GrantCoinCard(&DB_PlayerGameData::SetINFINITY_OCTUPLE_COIN, kCoinCardCoins.octuple_card, 0); }

// A plain function pointer is enough for `grant`, since the lambdas in the table capture nothing
// and convert to one.
struct Product {
    const char* id;
    void (*grant)();
};

// The store knows the packs by these ids, whatever they hold today.
constexpr Product kProducts[] = {
    {"card_elite_trainer", GrantTrainerCard},
    {"card_elite_trainer_2", GrantTrainerCard},
    {"card_elite_trainer_3", GrantTrainerCard},
    {"card_coin_double",
     [] { GrantCoinCard(&DB_PlayerGameData::SetINFINITY_DOUBLE_COIN, kCoinCardCoins.double_card, 4); }},
    {"card_coin_quadruple",
     [] { GrantCoinCard(&DB_PlayerGameData::SetINFINITY_QUADRUPLE_COIN, kCoinCardCoins.quadruple_card, 8); }},
    {"card_coin_octuple", GrantOctupleCard},
    {"card_coin_octuple_2", GrantOctupleCard},
    {"diamond_00500", [] { GrantDiamonds(kDiamondPacks.first, 500); }},
    {"diamond_01000", [] { GrantDiamonds(kDiamondPacks.second, 1000); }},
    {"diamond_04000_re", [] { GrantDiamonds(kDiamondPacks.third, 4000); }},
    {"diamond_20000", [] { GrantDiamonds(kDiamondPacks.fourth, 20'000); }},
    {"champs_coin_00100", [] { GrantChampsCoins(100); }},
    {"champs_coin_00300", [] { GrantChampsCoins(300); }},
    {"champs_coin_10000", GrantUnlimitedChampsCoins},
};

// The default covers an unavailable product and also any reason without a case of its own. The
// result refers to a field of the current texts, so a language load changes what it reads.
const std::string& Explain(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::kPurchasingUnavailable: return Texts().IAP_ERROR_PurchasingUnavailable;
        case PurchaseFailure::kExistingPurchasePending: return Texts().IAP_ERROR_ExistingPurchasePending;
        case PurchaseFailure::kSignatureInvalid: return Texts().IAP_ERROR_SignatureInvalid;
        case PurchaseFailure::kUserCancelled: return Texts().IAP_ERROR_UserCancelled;
        case PurchaseFailure::kPaymentDeclined: return Texts().IAP_ERROR_PaymentDeclined;
        case PurchaseFailure::kDuplicateTransaction: return Texts().IAP_ERROR_DuplicateTransaction;
        case PurchaseFailure::kUnknown: return Texts().IAP_ERROR_Unknown;
        default: return Texts().IAP_ERROR_ProductUnavailable;
    }
}

}  // namespace

void MyIAPManager::Init() {
    catalog = Store::Get().DefaultCatalog();
    // The store's own catalog goes first, then those products of the table that it lacks, so that
    // the table adds no id twice. With 3 of the 14 already in the catalog, 11 are added.
    std::vector<std::string> ids = catalog;
    for (const Product& product : kProducts) {
        if (std::ranges::count(ids, product.id) == 0) ids.push_back(product.id);
    }
    Store::Get().Initialize(*this, ids);
}

void MyIAPManager::OnInitialized(StoreController& store) {
    controller = &store;
    isInitiated = true;
    Ui().DismissProgressBar();
}

// Silent: the next purchase tells the player and tries again.
void MyIAPManager::OnInitializeFailed(StoreFailure) {
    // `controller` keeps its earlier value here, so test `isInitiated` before using it.
    isInitiated = false;
    Ui().DismissProgressBar();
}

// ProcessPurchase compares this with the account that comes with a purchase, so a purchase has to
// be started with the same hash.
std::string MyIAPManager::PayingAccount() { return wire::AccountHash(OS_Support::GPGS_ID); }

PurchaseProcessing MyIAPManager::ProcessPurchase(const std::string& product_id, const std::string& account) {
    // If one account paid and another is signed in, the hashes differ and the purchase stays
    // pending with nothing granted. A purchase that names no account goes to the player now signed
    // in.
    if (!account.empty() && account != PayingAccount()) return PurchaseProcessing::kPending;
    return ItemGranted(product_id);
}

PurchaseProcessing MyIAPManager::ItemGranted(const std::string& product_id) {
    Ui().ShowProgressBar(kGrantWaitLimit);
    Profile().SetINFINITY_AD_FREE(1);
    if (UI_MenuShop* shop = UI_MenuShop::Ins()) shop->Object_TopADGoneText->SetActive(false);
    const auto product = std::ranges::find(kProducts, product_id, &Product::id);
    // The balances are taken right before the grant and subtracted after it: 200 diamonds before
    // and 700 after record a gain of 500. An id outside the table runs no grant, so it records
    // zeros, yet it still completes.
    const CloudRecord::Unsaved before{Profile().COIN(), Profile().DIAMOND(), Profile().CHAMPS_COIN()};
    if (product != std::end(kProducts)) product->grant();
    CloudRecord::KeepPurchase({Profile().COIN() - before.coins, Profile().DIAMOND() - before.diamonds,
                               Profile().CHAMPS_COIN() - before.champs_coins});

    KeloAnalytics::Ins()->LogEvent("SHOP", "IAP_PURCHASED", product_id);
    KeloServerAction::Ins()->brakko_cloud_save_doing(true, true);
    Ui().DismissProgressBar();
    return PurchaseProcessing::kComplete;
}

// Closes the progress bar before the pop-up. Cancelling counts as a failure too and gets its own
// text.
void MyIAPManager::OnPurchaseFailed(const std::string&, PurchaseFailure reason) {
    Ui().DismissProgressBar();
    UI_PopUp::MakePopUp_ERROR(Texts().IAP_TITLE, Explain(reason));
}
