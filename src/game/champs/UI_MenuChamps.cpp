/*
 * Runs the champs menu: the ladder with the player's own standing, the win totals, and the ways
 * into a match. ShowInit hides the panels, SetMyRankingChamps and AddRankingChamps fill the list,
 * and ShowAllFinish then reveals it; later openings through ShowStart show the panels at once.
 * Starting a match passes MayEnterMatch first and then goes to PvP_Champs or, against the AI,
 * straight to the UI. Tier, grade and points live in the profile, from which the labels are
 * refreshed.
 */
#include "game/champs/UI_MenuChamps.h"

#include <utility>

#include "game/champs/PvP_Champs.h"
#include "game/champs/Tier.h"
#include "game/champs/UI_Ranking_Column.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/gameplay/PlaceController.h"
#include "game/online/OS_Support.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

constexpr char kRoomNameKey[] = "CHAMPS_FRIENDLY_ROOM_NAME";

// The higher the tier, the busier the player's fighter. In seconds.
struct Pace {
    // Upper limits for the delays of the menu's dummy fighter, set in InitChampsRanking.
    float idle, longest_punch;
};

// Read at tier - 1: tier 1 pauses for 0 s and punches within 0.1 s, while tier 6 may take 3 s for
// either.
constexpr Pace kPaceOfTier[Tier::kLowest] = {{0, 0.1f}, {0.25f, 0.15f}, {0.5f, 0.2f}, {1, 0.33f}, {2, 3}, {3, 3}};

// The placeholder's own text does not count as a name, in case the input field hands it back as
// its value.
bool IsRoomName(const std::string& text) { return !text.empty() && text != Texts().CHAMPS_ROOM_NAME; }

void ShowChanged(LabelWidget& label, int& shown, int total) {
    // Stores the new total and compares it with the old in one go, so the label is rewritten only
    // on a change. This keeps the call in every frame cheap.
    if (std::exchange(shown, total) != total) label.SetText(std::to_string(total));
}

}  // namespace

void UI_MenuChamps::Init() {
    Register(this);
    InitSeasonReward();
    RefreshSetting_OpponentOnOff();
}

void UI_MenuChamps::OnStart() { Obj_Button_Real_Random->Destroy(); }

void UI_MenuChamps::OnFrame() {
    if (std::exchange(LC, CS_ManagerLanguage::LC) != CS_ManagerLanguage::LC) InitText();
    RefreshWinTotals();
    StepRefill();
    StepRewardHit();
}

void UI_MenuChamps::InitText() {
    const TD& texts = Texts();
    Input_Champs_RoomName->placeholder = texts.CHAMPS_ROOM_NAME;
    Input_Champs_RoomName->selects_all = true;
    // With nothing stored, the field keeps the value it has.
    if (const std::string stored = Prefs::GetString(kRoomNameKey, ""); !stored.empty()) {
        Input_Champs_RoomName->value = stored;
    }
    InitChampsRanking();
    Label_Champs_Button_Friendly_Start->SetText(texts.CHAMPS_FRIENDLY);
    Label_Champs_Button_FriendlyRandom_Start->SetText(texts.CHAMPS_FRIENDLY_RANDOM);
    Label_Champs_Title->SetText(texts.CHAMPS);
    Label_Champs_Info_Total_Win_Text->SetText(texts.CHAMPS_TOTAL_WIN);
    Label_Champs_Info_Total_Friendly_Win_Text->SetText(texts.CHAMPS_TOTAL_FRIENDLY_WIN);
    Label_ChampsSeasonReward_Title->SetText(texts.CHAMPS_SEASON_REWARD_TITLE);
    NameSeasonReward();
}

void UI_MenuChamps::InitChampsRanking() {
    Label_Champs_SeasonNo->SetText(Texts().CHAMPS_SEASON + " " + std::to_string(iSeasonNo));
    Label_Champs_My_Nickname->SetText(OS_Support::GPGS_NICKNAME);
    styleDummyCharacter_My->SetCharacterType(0, Profile().CURRENT_CHARACTER_INDEX);
    styleDummyCharacter_My->SetRandomSide(true);

    // An unknown tier leaves the icon, title and pace as they were. The test also keeps tier - 1
    // inside kPaceOfTier.
    if (const int tier = Profile().CHAMPS_TIER(); Tier::Exists(tier)) {
        Sprite_Champs_Tier_My->SetSprite(Tier::Icon(Tier::kLargeIcon, tier));
        Label_Champs_Tier_My->SetText(Tier::Title(tier, Profile().CHAMPS_TIER_GRADE()));
        styleDummyCharacter_My->fDelayAction_Max = kPaceOfTier[tier - 1].idle;
        styleDummyCharacter_My->fDelayMove_Max = 0;
        styleDummyCharacter_My->fDelayAttack_Max = kPaceOfTier[tier - 1].longest_punch;
    }
    Sprite_Champs_Tier_My->UseNativeSize();
    Refresh_ChampsCoinInfo();
}

// Polled from OnFrame, because PvP_Champs raises the friendly total in the profile without telling
// this menu.
void UI_MenuChamps::RefreshWinTotals() {
    iChampsTotalWinCurrent = Profile().TOTAL_CHAMPS_AI_WIN();
    iChampsTotalFriendlyWinCurrent = Profile().TOTAL_CHAMPS_FRIENDLY_WIN();
    ShowChanged(*Label_Champs_Info_Total_Win_Value, iChampsTotalWin, iChampsTotalWinCurrent);
    ShowChanged(*Label_Champs_Info_Total_Friendly_Win_Value, iChampsTotalFriendlyWin, iChampsTotalFriendlyWinCurrent);
}

void UI_MenuChamps::ShowStart() {
    SetActive(true);
    // Until ShowAllFinish has run once there is no finished ranking to show, so the panels are
    // left alone.
    if (!bShowBefore) return;
    ShowPanels();
    InitChampsRanking();
}

void UI_MenuChamps::ShowInit() {
    SetActive(true);
    Obj_UI_LEFT->SetActive(false);
    Obj_UI_RIGHT->SetActive(false);
}

void UI_MenuChamps::ShowPanels() {
    Obj_UI_LEFT->SetActive(true);
    Obj_UI_RIGHT->SetActive(true);
    ShowChamps_Ranking();
}

void UI_MenuChamps::Dismiss() {
    ++dismissals;
    SetActive(false);
    if (bShowChampsSeasonReward) ShowChamps_Ranking();
}

void UI_MenuChamps::ExitChamps() {
    // Ends a search that is still under way, so that no match opens over the next screen. Once a
    // match is agreed, this does nothing.
    pvpChamps->AbandonMeeting();
    PlaceController::Ins()->SetPlace(6, Profile().CURRENT_PLACE_INDEX);
    Ui().Dismiss_UI_Champs();
    UI_MenuPlay::Ins()->SetModeChange(UI_MenuPlay::StoredMode());
    KeloManagerBGM::Ins()->playBGM("bgm_CoolStage", true);
}

void UI_MenuChamps::RemoveAllRankingList() { UI_Ranking_Column::RemoveAll(*Grid_UI_LEFT_RANKING_VIEW); }

void UI_MenuChamps::SetMyRankingChamps(int SEASON_NO, int /*TYPE*/, int TIER, int TIER_GRADE, int RANKING_ORDER,
                                       float /*PERCENT*/, int /*SCORE*/) {
    DB_PlayerGameData& profile = Profile();
    // The season and tier are stored before InitChampsRanking below, which reads them back for its
    // labels, icon and pace.
    iSeasonNo = SEASON_NO;
    profile.SetCHAMPS_TIER(TIER);
    profile.SetCHAMPS_TIER_GRADE(TIER_GRADE);
    rankingColumn_My =
        UI_Ranking_Column::Make("Ranking_Champs_Column_My", *Grid_UI_LEFT_RANKING_VIEW, "Ranking_Column_My");
    rankingColumn_My->ShowPlayer(TIER, RANKING_ORDER, profile.CURRENT_CHARACTER_INDEX, profile.CURRENT_PLACE_INDEX,
                                 OS_Support::GPGS_NICKNAME);
    // Needs rankingColumn_My, set just above. The points shown come from the profile, not from the
    // score handed in.
    RefreshChampsLadderPoint();
    InitChampsRanking();
}

void UI_MenuChamps::AddRankingChamps(int /*TYPE*/, int RANKER_TIER, int /*RANKER_TIER_GRADE*/, int RANKING_ORDER,
                                     int CHARACTER_INDEX, int PLACE_INDEX, const std::string& NICKNAME,
                                     float /*PERCENT*/, int SCORE) {
    auto& row = UI_Ranking_Column::Make("Ranking_Champs_Column", *Grid_UI_LEFT_RANKING_VIEW,
                                        "Ranking_Column_" + std::to_string(RANKING_ORDER));
    row.GetNode().scale = {0.9f, 0.9f, 1};  // the template's rows are wider than the list; a tenth smaller, they fit
    row.ShowPlayer(RANKER_TIER, RANKING_ORDER, CHARACTER_INDEX, PLACE_INDEX, NICKNAME);
    row.Label_Ranking_Score_Value->SetText(std::to_string(SCORE));
}

void UI_MenuChamps::RefreshChampsLadderPoint() {
    // There is no own row before SetMyRankingChamps has made one, and the points may be refreshed
    // earlier than that.
    if (!rankingColumn_My) return;
    rankingColumn_My->Label_Ranking_Score_Value->SetText(std::to_string(Profile().CHAMPS_LADDER_POINT()));
}

void UI_MenuChamps::ReorderingRankingList() { Grid_UI_LEFT_RANKING_VIEW->Reposition(); }

// Belongs after the last row has been added, since it lays out the list. It also lets ShowStart
// show the panels from now on.
void UI_MenuChamps::ShowAllFinish() {
    bShowBefore = true;
    ShowPanels();
    ReorderingRankingList();
}

void UI_MenuChamps::StartPvP_AI() {
    if (!MayEnterMatch()) return;
    // Comes after the check, so that a refused start leaves a running search alone.
    pvpChamps->AbandonMeeting();
    Ui().DO_Playing_Start_PvP_AI();
}

void UI_MenuChamps::StartPvP_Real() {
    if (!MayEnterMatch()) return;
    // Forgets the name of an earlier friendly room, so that the next friendly start reads the
    // input field again.
    roomName.clear();
    pvpChamps->ConnectRealPvP();
}

void UI_MenuChamps::StartPvP_Real_Friendly() {
    if (!MayEnterMatch()) return;
    // A name already held in roomName wins over the input field, which is read only when that name
    // is empty or just the placeholder. If the field offers no real name either, the player is
    // asked for one and nothing connects.
    if (!IsRoomName(roomName)) roomName = Input_Champs_RoomName->value;
    if (IsRoomName(roomName)) {
        pvpChamps->ConnectRealPvP_Friendly(roomName);
    } else {
        UI_PopUp::MakePopUp_OK(Texts().CHAMPS_FRIENDLY, Texts().CHAMPS_FRIENDLY_NEED_NAME_ROOM);
    }
}

// Keeps the name for the next friendly start and also on the device, from where InitText puts it
// back into the field.
void UI_MenuChamps::InitRoomName(const std::string& ROOM_NAME) {
    roomName = ROOM_NAME;
    Prefs::SetString(kRoomNameKey, ROOM_NAME);
    Prefs::Save();
}

void UI_MenuChamps::PressSetting_OppoentOnOff() {
    // Written before the refresh, which picks the icon from the stored setting.
    KeloConfig::SetSETTING_CHAMPS_OPPONENT_SHOW(!KeloConfig::SETTING_CHAMPS_OPPONENT_SHOW());
    RefreshSetting_OpponentOnOff();
}

void UI_MenuChamps::RefreshSetting_OpponentOnOff() {
    const bool shown = KeloConfig::SETTING_CHAMPS_OPPONENT_SHOW();
    spriteChamspOpponentShowButton->SetSprite(shown ? "setting_champs_eye_on" : "setting_champs_eye_off");
}
