#include "game/services/KeloMobileServices.h"

KeloMobileServices* KeloMobileServices::Ins() {
    return Singleton<KeloMobileServices>::FindOrCreate("KeloMobileServices");
}

void KeloMobileServices::Test_StartLocalNotification() {
    // UNBUILT
}
