/*
 * Runs purchases through a confirmation window and a stored receipt. Initialize remembers the
 * listener and the products, then posts the outcome, followed on success by any receipts left from
 * before. InitiatePurchase checks the request and opens the window; its buttons lead to Confirm,
 * which writes the receipt, or to Fail. DeliverReceipts offers each receipt to the listener and
 * deletes it only when the listener reports the purchase complete. The listener is held by plain
 * pointer and must outlive the store's use of it.
 */
#include "standins/LocalStore.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Outward.h"
#include "platform/Prefs.h"

namespace {

struct Listing {
    const char* id;
    const char* picture;
    const char* title;
    const char* contents;
};

constexpr char kTrainerContents[] = "Free continues,\n400 diamonds and 300 coins";
constexpr char kOctupleContents[] = "Eight times the coins, and 4,000 at once";

// The ids must be unique, as a purchase looks up the first match; titles and pictures may repeat,
// as they do for the trainer cards.
constexpr Listing kListings[] = {
    {"card_elite_trainer", "shop_trainer", "Trainer card", kTrainerContents},
    {"card_elite_trainer_2", "shop_trainer", "Trainer card", kTrainerContents},
    {"card_elite_trainer_3", "shop_trainer", "Trainer card", kTrainerContents},
    {"card_coin_double", "shop_card_x2", "Double coins", "Twice the coins, and 1,000 at once"},
    {"card_coin_quadruple", "shop_card_x4", "Quadruple coins", "Four times the coins, and 2,000 at once"},
    {"card_coin_octuple", "shop_card_x8", "Octuple coins", kOctupleContents},
    {"card_coin_octuple_2", "shop_card_x8", "Octuple coins", kOctupleContents},
    {"diamond_00500", "shop_diamonds_1", "500 diamonds", "A sparkling handful"},
    {"diamond_01000", "shop_diamonds_2", "1,200 diamonds", "Enough to fill a glove"},
    {"diamond_04000_re", "shop_diamonds_3", "5,000 diamonds", "A champion's purse"},
    {"diamond_20000", "shop_diamonds_4", "10,000 diamonds", "Lift with your knees"},
    {"champs_coin_00100", "shop_tickets_1", "100 champs coins", "One for each championship match"},
    {"champs_coin_00300", "shop_tickets_2", "300 champs coins", "One for each championship match"},
    {"champs_coin_10000", "shop_tickets_3", "Unlimited champs coins", "As many matches as you like"},
};

// The editions share a data folder, but each is sold to by itself. A receipt that names no account was kept by an
// older game.
std::string ReceiptKey(const std::string& account) {
    // For account "abc" in the free edition the key is "STORE/RECEIPT_FREE/abc". DeliverReceipts
    // takes such keys apart again, so both must keep to the same form.
    const std::string key = Application::BuiltEdition() == Edition::kPaid ? "STORE/RECEIPT_PAID" : "STORE/RECEIPT_FREE";
    return account.empty() ? key : key + "/" + account;
}

void ShowListing(Node& sheet, const Listing& listing) {
    Image(sheet, "card", {.at = {-65, 16}, .sprite = "ui_card_purple", .size = {52, 44}});
    Image(sheet, "picture", {.at = {-65, 16}, .sprite = listing.picture});
    Label(sheet, "product",
          {.at = {-32, 29},
           .size = kLarge,
           .box = {124, 0},
           .align = Align::kLeft,
           .color = kGoldText,
           .text = listing.title});
    Label(sheet, "contents",
          {.at = {-32, 19},
           .size = kSmall,
           .box = {124, 24},
           .align = Align::kLeft,
           .from_top = true,
           .text = listing.contents});
    Image(sheet, "well", {.at = {0, -17}, .sprite = "ui_inset", .size = {182, 14}});
    Label(sheet, "notice",
          {.at = {0, -17},
           .size = kSmall,
           .box = {176, 0},
           .color = kGreenText,
           .text = "This is a stand-in store: no money is charged."});
}

}  // namespace

std::vector<std::string> LocalStore::DefaultCatalog() const {
    std::vector<std::string> ids;
    for (const Listing& listing : kListings) ids.push_back(listing.id);
    return ids;
}

void LocalStore::Initialize(StoreListener& listener, const std::vector<std::string>& product_ids) {
    listener_ = &listener;
    registered_ = product_ids;
    Engine::Post([this] {
        // The outage is read when the posted action runs, so one set just after Initialize still
        // takes effect.
        if (outage) return listener_->OnInitializeFailed(*outage);
        listener_->OnInitialized(*this);
        DeliverReceipts();
    });
}

void LocalStore::InitiatePurchase(const std::string& product_id, const std::string& account) {
    Outward::Log("purchase", product_id, {{"state", "started"}});
    // One receipt may wait for each account, since a second would overwrite the first under the
    // same key. A receipt without an account holds up every buyer, while one of another named
    // account does not.
    if (screen_.IsOpen() || Prefs::HasKey(ReceiptKey(account)) || Prefs::HasKey(ReceiptKey(""))) {
        return Fail(product_id, PurchaseFailure::kExistingPurchasePending);
    }
    const auto listing = std::ranges::find(kListings, product_id, &Listing::id);
    // A product must both have a listing here and be among those given to Initialize.
    if (listing == std::end(kListings) || std::ranges::count(registered_, product_id) == 0) {
        return Fail(product_id, PurchaseFailure::kProductUnavailable);
    }

    // The ids are captured by value, because the buttons are pressed long after the caller's
    // strings may be gone. Both actions go through Close, so if cancel and confirm come in one
    // frame, only the first counts.
    const Action cancel = [this, product_id] {
        if (screen_.Close()) Fail(product_id, PurchaseFailure::kUserCancelled);
    };
    const Action confirm = [this, product_id, account] {
        if (screen_.Close()) Confirm(product_id, account);
    };
    Node& sheet = screen_.OpenWindow("store", "Local store", {208, 116}, cancel);
    ShowListing(sheet, *listing);
    Button(sheet, "store.cancel", {.at = {-38, -39}, .size = {68, 20}, .look = kGray, .text = "Cancel"}, cancel);
    Button(sheet, "store.confirm",
           {.at = {38, -39}, .size = {68, 20}, .look = kYellow, .text = "Confirm", .key = Key::kEnter}, confirm);
}

void LocalStore::Confirm(const std::string& product_id, const std::string& account) {
    // Simulated failures come only after the player has confirmed, and leave no receipt behind.
    if (failure) return Fail(product_id, *failure);
    Outward::Log("purchase", product_id, {{"state", "confirmed"}});
    // The receipt is written before the listener hears of the purchase, so one that it leaves
    // pending is found again at the next delivery.
    Prefs::SetString(ReceiptKey(account), product_id);
    AfterThisFrame([this] { DeliverReceipts(); });
}

void LocalStore::Fail(const std::string& product_id, PurchaseFailure reason) {
    Outward::Log("purchase", product_id,
                 {{"state", reason == PurchaseFailure::kUserCancelled ? "cancelled" : "failed"}});
    // The copy of product_id matters: the reference would not last until the answer is given.
    AfterThisFrame([=, this] { listener_->OnPurchaseFailed(product_id, reason); });
}

// Each to the listener, which leaves pending those of an account that is not signed in.
void LocalStore::DeliverReceipts() {
    const std::string prefix = ReceiptKey("");
    // The keys are gathered first, because handling a receipt can delete keys from the preferences
    // being walked.
    std::vector<std::pair<std::string, std::string>> receipts;  // the key and the account
    for (const auto& [key, value] : Prefs::All()) {
        if (key == prefix) receipts.emplace_back(key, "");
        // The slash is part of the test and is then skipped: with a prefix of 18 characters, the
        // account starts at position 19.
        if (key.starts_with(prefix + "/")) receipts.emplace_back(key, key.substr(prefix.size() + 1));
    }
    for (const auto& [key, account] : receipts) {
        const std::string product_id = Prefs::GetString(key);
        // Anything but kComplete leaves the receipt in place to be offered again.
        if (listener_->ProcessPurchase(product_id, account) == PurchaseProcessing::kComplete) Prefs::DeleteKey(key);
    }
}
