/*
 * Shows the result of a championship match on the same board. ShowEndScore_Champs picks the win or
 * lose banner, fills the values for a ladder or a friendly match, and then writes the captions.
 * The fillers switch the ladder rows on or off, and CaptionMatch reads that state back to tell the
 * two kinds apart, so it has to run after them. That lets the captions be rewritten on a language
 * change without the match type.
 */
#include "game/ui/UI_PlayEndBoard.h"

#include "game/champs/Tier.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/gameplay/UNIT.h"
#include "game/ui/Shorthand.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"

namespace {

// The ladder's panel holds the tier, the points and the ranking below the wins; a friendly match's only the wins.
constexpr float kLadderPanelHeight = 86;
constexpr float kFriendlyPanelHeight = 52;

std::string PointsText(int points, int change) {
    // The minus sign comes from the number and the plus is added here: 1200 with 15 ends in (+15),
    // with -8 in a second colour tag and (-8); 0 gives (+0).
    return "[55FF55]" + std::to_string(points) + (change < 0 ? "[ff5555](" : "(+") + std::to_string(change) + ")";
}

}  // namespace

void UI_PlayEndBoard::InitEndScore_Champs() {
    Obj_ResultPanel_Champs->SetActive(false);
    Obj_ResultPanel_Normal->SetActive(false);
    isThumbUp = false;
    DismissThumbUp();
}

void UI_PlayEndBoard::ShowEndScore_Champs(int CHAMPS_TYPE, int DIE_PLAYER_ORDER, int /*MY_RANKING*/) {
    Obj_ResultPanel_Champs->SetActive(true);
    Obj_ResultPanel_Normal->SetActive(false);
    const bool won = DIE_PLAYER_ORDER == UNIT::PLAYER_PVP_ENEMYI;
    // For another value the banners stay as they are.
    if (won || DIE_PLAYER_ORDER == UNIT::PLAYER_ME) {
        Obj_Champs_KO->SetActive(false);
        Obj_Champs_Win->SetActive(won);
        Obj_Champs_Lose->SetActive(!won);
    }
    tweenAlpha_Back_Shadow->Restart();

    switch (CHAMPS_TYPE) {
        case SC_PlayController::PLAY_TYPE_2_CHAMPS_AI:
        case SC_PlayController::PLAY_TYPE_3_CHAMPS_REAL: FillLadderMatch(won); break;
        case SC_PlayController::PLAY_TYPE_4_CHAMPS_FRIENDLY: FillFriendlyMatch(); break;
    }
    CaptionMatch();
    Grid_PvP_Result_Info->Reposition();
}

void UI_PlayEndBoard::CaptionMatch() {
    const TD& td = Texts();
    const bool on_ladder = Label_Champs_Point->IsActive();
    Label_Champs_Tier_Text->SetText(on_ladder ? Tier::Title(Profile().CHAMPS_TIER(), Profile().CHAMPS_TIER_GRADE())
                                              : td.CHAMPS_FRIENDLY);
    Label_Champs_Win->SetText(td.CHAMPS_WIN);
    Label_Champs_Winning_Streak->SetText(td.CHAMPS_WINNING_STREAK);
    Label_Champs_Point->SetText(td.CHAMPS_LADDER_POINT);
    Label_Champs_Ranking->SetText(td.CHAMPS_RANKING);
}

void UI_PlayEndBoard::FillLadderMatch(bool won) {
    auto& profile = Profile();
    // The counter holds the streak from before this match: 3 becomes 4 and is stored. A second
    // call for the same match would count the win twice.
    if (won) profile.SetCHAMPS_WINNING_STREAK(++profile.TOTAL_CHAMPS_WINNING_STREAK_BEFORE_WIN_CHECK);

    const int tier = profile.CHAMPS_TIER(), grade = profile.CHAMPS_TIER_GRADE();
    ShowStanding(tier, profile.TOTAL_CHAMPS_AI_WIN());
    ShowLadderRows(true);
    Label_Champs_Tier_No->SetText(Tier::Numeral(grade));
    Label_Champs_Point_Val->SetText(PointsText(profile.CHAMPS_LADDER_POINT(), profile.CHAMPS_LADDER_POINT_DIFF));
    Label_Champs_Ranking_Val->SetText("[55FF55]" + std::to_string(profile.CHAMPS_RANKING));
    // A streak of zero hides the row rather than showing 0.
    Obj_Winning_Streak->SetActive(profile.CHAMPS_WINNING_STREAK() > 0);
    Label_Champs_Winning_Streak_Val->SetText(std::to_string(profile.CHAMPS_WINNING_STREAK()));
    UI_MenuChamps::Ins()->RefreshChampsLadderPoint();
}

void UI_PlayEndBoard::FillFriendlyMatch() {
    // The icon is fixed here and does not follow the player's tier.
    ShowStanding(1, Profile().TOTAL_CHAMPS_FRIENDLY_WIN());
    ShowLadderRows(false);
    Obj_Winning_Streak->SetActive(false);
}

void UI_PlayEndBoard::ShowStanding(int icon, int wins) {
    Sprite_Champs_Tier_Icon->SetSprite(Tier::Icon(Tier::kLargeIcon, icon));
    // Comes after SetSprite because the size is that of the new image.
    Sprite_Champs_Tier_Icon->UseNativeSize();
    Label_Champs_Win_Val->SetText(std::to_string(wins));
}

void UI_PlayEndBoard::ShowLadderRows(bool shown) {
    Sprite_Champs_BG->size.y = shown ? kLadderPanelHeight : kFriendlyPanelHeight;
    for (const auto& label : {Label_Champs_Tier_No, Label_Champs_Point, Label_Champs_Point_Val, Label_Champs_Ranking,
                              Label_Champs_Ranking_Val}) {
        label->SetActive(shown);
    }
}
