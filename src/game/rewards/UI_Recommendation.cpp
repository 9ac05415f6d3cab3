#include "game/rewards/UI_Recommendation.h"

UI_Recommendation* UI_Recommendation::Ins() { return Singleton<UI_Recommendation>::FindOrCreate("UI_Recommendation"); }

void UI_Recommendation::InitText() {
    // UNBUILT
}

void UI_Recommendation::Dismiss() {
    // UNBUILT
}
