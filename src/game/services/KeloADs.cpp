#include "game/services/KeloADs.h"

KeloADs* KeloADs::Ins() { return Singleton<KeloADs>::FindOrCreate("KeloADs"); }

void KeloADs::Init() {
    // UNBUILT
}

void KeloADs::Show_Rectangle_Banner(int, bool) {
    // UNBUILT
}

void KeloADs::Hide_Rectangle_Banner(int) {
    // UNBUILT
}

bool KeloADs::Show_Interstitial(int) {
    // UNBUILT
    return false;
}

void KeloADs::Show_Rewarded_Ads_Continue_Reward() {
    // UNBUILT
}

void KeloADs::Show_Rewarded_Ads_Coin_Reward(int, int) {
    // UNBUILT
}
