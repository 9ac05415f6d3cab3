#include "game/services/MyIAPManager.h"

void MyIAPManager::Init() {
    // UNBUILT
}

void MyIAPManager::InitiatePurchase(const std::string&) {
    // UNBUILT
}
