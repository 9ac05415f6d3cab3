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
    PurchaseProcessing ProcessPurchase(const std::string& product_id) override { return ItemGranted(product_id); }
    void OnPurchaseFailed(const std::string& product_id, PurchaseFailure reason) override;
    void OnInitialized(StoreController& store) override;

    // Any product, even an unknown one, also ends the ads for good.
    PurchaseProcessing ItemGranted(const std::string& product_id);

    StoreController* controller = nullptr;  // there once isInitiated
    bool isInitiated = false;

private:
    std::vector<std::string> catalog;
};
