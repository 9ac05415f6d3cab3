#pragma once

#include <string>

// Buys from the store and grants what was bought. OS_Support owns it.
class MyIAPManager {
public:
    void Init();

    // Only once isInitiated.
    void InitiatePurchase(const std::string& product_id);

    bool isInitiated = false;
};
