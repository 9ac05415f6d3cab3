#pragma once

#include <string>
#include <vector>

#include "platform/Store.h"

// The store's one listener: it grants what was bought and explains what failed. OS_Support owns it.
class MyIAPManager final : public StoreListener {
public:
    // May be called again, as after a failure.
    void Init();

    void OnInitializeFailed(StoreFailure reason) override;
    // Only the account that paid is granted its purchase; for another it waits.
    PurchaseProcessing ProcessPurchase(const std::string& product_id, const std::string& account) override;
    void OnPurchaseFailed(const std::string& product_id, PurchaseFailure reason) override;
    void OnInitialized(StoreController& store) override;

    // How the store knows the account that is signed in.
    static std::string PayingAccount();

    // Any product, even an unknown one, also ends the ads for good.
    PurchaseProcessing ItemGranted(const std::string& product_id);

    StoreController* controller = nullptr;  // there once isInitiated
    bool isInitiated = false;

private:
    std::vector<std::string> catalog;
};
