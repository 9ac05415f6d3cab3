#include "game/rewards/UI_MenuShop.h"

UI_MenuShop* UI_MenuShop::Ins() { return Singleton<UI_MenuShop>::FindOrCreate("UI_MenuShop"); }

void UI_MenuShop::Init() {
    // UNBUILT
}

void UI_MenuShop::InitText() {
    // UNBUILT
}

void UI_MenuShop::RefreshInfo() {
    // UNBUILT
}

void UI_MenuShop::InitShopOut() {
    // UNBUILT
}

void UI_MenuShop::OpenGachaBox() {
    // UNBUILT
}
