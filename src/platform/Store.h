#pragma once

#include <string>
#include <vector>

#include "platform/Service.h"

enum class StoreFailure { kPurchasingUnavailable, kNoProductsAvailable, kAppNotKnown };

enum class PurchaseFailure {
    kPurchasingUnavailable,
    kExistingPurchasePending,
    kProductUnavailable,
    kSignatureInvalid,
    kUserCancelled,
    kPaymentDeclined,
    kDuplicateTransaction,
    kUnknown,
};

// The store offers a purchase again at every start until it is told that it is complete.
enum class PurchaseProcessing { kComplete, kPending };

class StoreController {
public:
    // `account` names the game's account that pays, in a form that tells the store nothing more; the purchase
    // comes back with it.
    virtual void InitiatePurchase(const std::string& product_id, const std::string& account) = 0;

protected:
    ~StoreController() = default;
};

// Hears the store's answers, between frames.
class StoreListener {
public:
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    // `account` is the one that paid, or empty for a purchase that did not say. A purchase left pending is
    // offered again at the next start.
    virtual PurchaseProcessing ProcessPurchase(const std::string& product_id, const std::string& account) = 0;
    virtual void OnPurchaseFailed(const std::string& product_id, PurchaseFailure reason) = 0;
    virtual void OnInitialized(StoreController& controller) = 0;

protected:
    ~StoreListener() = default;
};

// In-app purchasing. Every product is a consumable.
class Store : public Service<Store> {
public:
    // The ids of the products that the store itself lists for this game.
    virtual std::vector<std::string> DefaultCatalog() const { return {}; }
    // May be called again. The listener must last for the rest of the run.
    virtual void Initialize(StoreListener&, const std::vector<std::string>& /*product_ids*/) {}
};
