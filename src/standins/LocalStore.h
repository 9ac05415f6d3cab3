#pragma once

#include <optional>

#include "platform/Store.h"
#include "standins/SystemScreen.h"

// A store that asks for a confirmation and charges nothing. A confirmed purchase is kept in the preferences, one for
// each paying account, until the game has granted it; the grant and the end of the receipt are saved as one.
class LocalStore : public Store, private StoreController {
public:
    // What goes wrong, if anything: with the initialisation, and with a confirmed purchase.
    std::optional<StoreFailure> outage;
    std::optional<PurchaseFailure> failure;

    std::vector<std::string> DefaultCatalog() const override;
    void Initialize(StoreListener& listener, const std::vector<std::string>& product_ids) override;

private:
    void InitiatePurchase(const std::string& product_id, const std::string& account) override;
    void Confirm(const std::string& product_id, const std::string& account);
    void Fail(const std::string& product_id, PurchaseFailure reason);
    void DeliverReceipts();

    StoreListener* listener_ = nullptr;
    std::vector<std::string> registered_;
    SystemScreen screen_;
};
