/*
 * Fills the player page in two independent passes. The captions depend on the language alone, and
 * OnFrame rewrites them whenever the language code differs from the one it saw last. The values
 * are read from the profile when RefreshInfo is called, and nothing here calls it per frame, so a
 * record that changes later shows after the next call.
 */
#include "game/ui/UI_MenuPlayer.h"

#include <utility>

#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/online/Kelo_Time.h"
#include "game/online/OS_Support.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

// Owned count before the total: 3 of 12 gives "3 / 12".
std::string OutOf(int owned, int all) { return std::to_string(owned) + " / " + std::to_string(all); }

std::string TimeText(float seconds) { return Kelo_Time::GetTimeString(seconds) + '"'; }

}  // namespace

void UI_MenuPlayer::OnFrame() {
    // LC takes the new code within the test, so the captions are written once per change and not
    // every frame.
    if (std::exchange(LC, CS_ManagerLanguage::LC) != CS_ManagerLanguage::LC) InitText();
}

void UI_MenuPlayer::InitText() {
    const TD& td = Texts();
    Label_Champs_Total_Win->SetText(td.PLAYER_CHAMPS_WIN);
    Label_Champs_Total_Win_Friendly->SetText(td.PLAYER_CHAMPS_WIN_FRIENDLY);
    Label_Max_Hit->SetText(td.PLAYER_MAX_HIT);
    Label_Max_Combo->SetText(td.PLAYER_MAX_COMBO);
    Label_Max_Alive->SetText(td.PLAYER_MAX_ALIVE);
    Label_Total_Hit->SetText(td.PLAYER_TOTAL_HIT);
    Label_Total_Coin->SetText(td.PLAYER_TOTAL_COIN);
    Label_Mode_100_Hits->SetText(td.RANKING_TITLE_HIT_100_RECORD);
    Label_Mode_JabJab->SetText(td.RANKING_TITLE_JABJAB_RECORD);
    Label_Mode_Assult->SetText(td.RANKING_TITLE_ASSULT_RECORD);
    Label_Collection_Character->SetText(td.PLAYER_COLLECTION_CHARACTER);
    Label_Collection_Sandbag->SetText(td.PLAYER_COLLECTION_SANDBAG);
    Label_Collection_Hit->SetText(td.PLAYER_COLLECTION_HIT);
    Label_Collection_Place->SetText(td.PLAYER_COLLECTION_PLACE);
    Label_Collection_Place_Famousness->SetText(td.PLAYER_COLLECTION_PLACE_FAMOUSENESS);
}

void UI_MenuPlayer::RefreshInfo() {
    using std::to_string;
    auto& profile = Profile();
    Label_User_Nickname->SetText(OS_Support::GPGS_NICKNAME);
    Label_Collection_Champs_Total_Win->SetText(to_string(profile.TOTAL_CHAMPS_AI_WIN()));
    Label_Collection_Champs_Total_Win_Friendly->SetText(to_string(profile.TOTAL_CHAMPS_FRIENDLY_WIN()));
    Label_Collection_Score_Max_Hit->SetText(to_string(profile.HIT_TOP()));
    Label_Collection_Score_Max_Combo->SetText(to_string(profile.MAX_COMBO_TOP()));
    Label_Collection_Score_Max_Time->SetText(TimeText(profile.MAX_PLAYTIME_TOP()));
    Label_Collection_Score_Total_hit->SetText(to_string(profile.TOTAL_HIT()));
    Label_PlayerTotalCoin->SetText(to_string(profile.COIN_CUMULATIVE()));

    // A shorter time is the better one here, so the value for no record lies at the upper end, and
    // a time not below it shows as a dash.
    const float fastest = profile.MODE_100_PLAYTIME_FAST_TOP();
    Label_Collection_Score_100_Hits->SetText(fastest < profile.kNoFastestTime ? TimeText(fastest) : "-");
    // The number and the translated unit are joined without a space between them.
    Label_Collection_Score_JabJab->SetText(to_string(profile.MODE_JABJAB_HIT_TOP()) + Texts().HIT);
    Label_Collection_Score_Assult->SetText(to_string(profile.MODE_ASSULT_HIT_TOP()) + Texts().HIT);

    // The right-hand totals are the tables' own counts, not profile data.
    Label_Collection_Cnt_Character->SetText(OutOf(profile.GetTotal_My_Character(), DB_Character::TOTAL_KIND_CHARACTER));
    Label_Collection_Cnt_Sandbag->SetText(OutOf(profile.GetTotal_My_Sandbag(), DB_Sandbag::TOTAL_KIND_SANDBAG));
    Label_Collection_Cnt_Hit->SetText(OutOf(profile.GetTotal_My_Hit(), DB_Hit::TOTAL_KIND_HIT));
    Label_Collection_Cnt_Place->SetText(OutOf(profile.GetTotal_My_Place(), DB_Place::TOTAL_KIND_PLACE));
    // Both halves come from the one call: the player's fame first, then the figure it is set
    // against.
    const auto [fame, most_fame] = profile.GetTotalFamous_My();
    Label_PlayerFamouseness->SetText(OutOf(fame, most_fame));
}
