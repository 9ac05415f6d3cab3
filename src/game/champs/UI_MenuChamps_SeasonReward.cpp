// The menu's second tab, which previews the season's reward once there is one.

#include "game/champs/UI_MenuChamps.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/frame/GControl.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

// These indexes pick both the preview and the name, so the two stay in agreement when a reward is
// changed here.
constexpr int kRewardCharacter = 26;
constexpr int kRewardSandbag = 18;
constexpr int kRewardHit = 4;

// The Collection greys a character that is not owned wherever it is drawn.
void ShowRewardCharacter(Style_Dummy_Character& preview, bool shown) {
    preview.SetActive(shown);
    // In the preview the character has its full colour, owned or not. On hiding, one that is not
    // owned goes back to grey, since the look would otherwise carry over to the Collection; an
    // owned one keeps its colour both ways.
    shown || Profile().IsAvailable_Character(kRewardCharacter) ? preview.SetShader_Color() : preview.SetShader_Gray();
}

}  // namespace

// With all flags off, the tab shows only the notice that the reward is being prepared. A flag for
// a real reward has to be set after the resets and before NameSeasonReward, which reads the flags
// once to choose between notice and name.
void UI_MenuChamps::InitSeasonReward() {
    bSeasonReward_Character = bSeasonReward_Sandbag = bSeasonReward_Hit = false;
    bSeasonReward_Aura = bSeasonReward_Place = false;

    styleDummyCharacter_SeasonReward->SetCharacterType(0, kRewardCharacter);
    styleDummyCharacter_SeasonReward->SetRandomSide(true);
    styleDummyCharacter_SeasonReward->SetActive(false);
    ShowUp_Sandbag_ChampsSeasonReward->ChangeSandbag(kRewardSandbag, true);
    // Both previews start hidden. SwitchTab touches only those whose flag is on, so the others
    // stay hidden on either tab.
    ShowUp_Sandbag_ChampsSeasonReward->SetActive(false);
    HIT_ARRAY_IDNEX = kRewardHit;
    NameSeasonReward();
}

void UI_MenuChamps::NameSeasonReward() {
    const auto name = [this](const char* icon, const std::string& text) {
        Sprite_Champs_SeasonReward_Type_Icon->SetSprite(icon);
        Label_Champs_SeasonReward_Name->SetText(text);
    };
    // The three tests are independent and write to the same two widgets, so if several flags are
    // on, the last one wins: character and hit together show the hit's name.
    if (bSeasonReward_Character) name("shop_menu_01", DB_Character::GetCharacterData(kRewardCharacter).CHARACTER_NAME);
    if (bSeasonReward_Sandbag) name("shop_menu_02", DB_Sandbag::GetSandbagData(kRewardSandbag).SANDBAG_NAME);
    if (bSeasonReward_Hit) name("shop_menu_03", DB_Hit::GetHitData(kRewardHit).HIT_NAME);

    const bool has_reward = bSeasonReward_Character || bSeasonReward_Sandbag || bSeasonReward_Hit ||
                            bSeasonReward_Aura || bSeasonReward_Place;
    Label_ChampsSeasonReward_Preparing->SetText(Texts().CHAMPS_SEASON_REWARD_PREPARING);
    Label_ChampsSeasonReward_Preparing->SetActive(!has_reward);
    Sprite_Champs_SeasonReward_Type_Icon->SetActive(has_reward);
    Label_Champs_SeasonReward_Name->SetActive(has_reward);
}

void UI_MenuChamps::ShowChamps_Ranking() { SwitchTab(false); }

void UI_MenuChamps::ShowChamps_SeasonReward() { SwitchTab(true); }

void UI_MenuChamps::SwitchTab(bool to_season_reward) {
    // StepRewardHit reads this, so effects stop as soon as the ranking tab is chosen.
    bShowChampsSeasonReward = to_season_reward;
    if (bSeasonReward_Character) ShowRewardCharacter(*styleDummyCharacter_SeasonReward, to_season_reward);
    if (bSeasonReward_Sandbag) ShowUp_Sandbag_ChampsSeasonReward->SetActive(to_season_reward);
    UI_ChampsRanking->SetActive(!to_season_reward);
    UI_ChampsSeasonReward->SetActive(to_season_reward);
}

void UI_MenuChamps::StepRewardHit() {
    // Returns before adding time, so the delay stands still while the other tab is open and
    // continues from there.
    if (!bShowChampsSeasonReward || !bSeasonReward_Hit) return;
    fDelayGachaHitShow += GControl::deltaTime();
    if (fDelayGachaHitShow < fDelayGachaHitShowMax) return;
    // The remainder is kept, and a call plays at most one effect. After a frame of 1.6 seconds
    // with a delay of 0.5, one hit plays and 1.1 seconds remain, so the next two frames play one
    // each.
    fDelayGachaHitShow -= fDelayGachaHitShowMax;
    const Vec3 at = ToVec3(reward_hit_position->WorldPosition().XY());
    SC_EffectController::ins()->ShowHitEffect_Full(UNIT::PLAYER_ME, HIT_ARRAY_IDNEX, UNIT::SIDE::LEFT, at, {1, 1, 1});
}
