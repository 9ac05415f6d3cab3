#include "game/collection/KeloManagerManual.h"

KeloManagerManual* KeloManagerManual::Ins() { return Singleton<KeloManagerManual>::FindOrCreate("KeloManagerManual"); }

void KeloManagerManual::ShowManual_Realplay() {
    // UNBUILT
}

void KeloManagerManual::ShowManual_TimeEventBox() {
    // UNBUILT
}

void KeloManagerManual::ShowManual_JabJab() {
    // UNBUILT
}

void KeloManagerManual::ShowManual_JabJab_Force() {
    // UNBUILT
}

void KeloManagerManual::ShowManual_ShopOpenGacha() {
    // UNBUILT
}
