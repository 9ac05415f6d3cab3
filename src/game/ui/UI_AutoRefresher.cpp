/*
 * Polls the profile's gem and coin counts each frame once StartRefresher has run, and rewrites a
 * label only when its count has changed; starting from -1 lets even zero appear.
 */
#include "game/ui/UI_AutoRefresher.h"

#include <utility>

#include "game/data/DB_PlayerGameData.h"
#include "platform/Widgets.h"

namespace {

void Refresh(LabelWidget& label, int& shown, int count) {
    if (std::exchange(shown, count) != count) label.SetText(std::to_string(count));
}

}  // namespace

void UI_AutoRefresher::StartRefresher() {
    SetActive(true);
    isActivation = true;
}

void UI_AutoRefresher::OnFrame() {
    if (!isActivation) return;
    Refresh(*Label_User_Gem, user_gem_before, DB_PlayerGameData::Ins()->DIAMOND());
    Refresh(*Label_User_Coin, user_coin_before, DB_PlayerGameData::Ins()->COIN());
}
