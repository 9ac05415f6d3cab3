/*
 * Sets up the menus and keeps one of them current, sliding panels between rest positions when it
 * changes. The Show_UI_ methods turn away requests during a play, choose the shadow and go through
 * SwitchMenu, which sends the old menu out, records the new one, brings it in and lights its tab.
 * OnFrame steps the timers, handles the back key and then tends the style grids and end buttons.
 */
#include "game/ui/UI_Controller.h"

#include <utility>

#include "game/champs/UI_MenuChamps.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloSetting.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_AutoRefresher.h"
#include "game/ui/UI_MenuPlayer.h"
#include "game/ui/UI_Move_To_Target.h"
#include "platform/Layout.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

constexpr const char* kSlideSound = KeloManagerSound::SOUND_UI_SLIDER;
constexpr int kShadowBehindMenus = -10;
constexpr int kShadowAboveMenus = 100;
constexpr int kTooSkilledForCollectionTour = 31;

void Park(UI_Move_To_Target& panel, Vec3 at) { panel.GetNode().position = at; }

void ParkHidden(UI_Move_To_Target& panel, Vec3 at) {
    Park(panel, at);
    panel.SetActive(false);
}

void ShowFighter(bool shown) { Play().playerController_1->SetActive(shown); }

}  // namespace

void UI_Controller::OnWake() {
    Login_Title_Scene->SetActive(true);
    if (KeloConfig::FLAG_NORMAL_QUEST_ON) Button_UI_BOT_DailyQuestReward->SetActive(false);
}

void UI_Controller::OnFrame() {
    fDelayBackKey_Activate -= GControl::deltaTime();
    StepTouchBlock();
    StepRankingSpinner();
    // A refused press ends the frame here: the touch block and the ranking spinner have already
    // been stepped, but the grids and the end buttons wait for the next frame.
    if (Input::BackPressed() && !HandleBackKey()) return;
    CentreStyleGrids();
    StepEndButtons();
}

void UI_Controller::Init() {
    menuChamps->Init();
    Show_UI_Init();
    FillNumberPools();
    // This starts a routine, so the lines after it can't count on finished grids.
    InitStyleMenu();
    RefreshTopStatusbar();
    uiAutoRefresher->StartRefresher();
    // From 31 top hits on, the tour counts as done whatever is stored: 30 reads the preference, 31
    // gives 1.
    iManualState = Profile().HIT_TOP() < kTooSkilledForCollectionTour ? Prefs::GetInt("MANUAL_FIRST_IN_STYLE") : 1;
    FLAG_MANUAL_ANOTHER_MODE = Prefs::GetInt("MANUAL_ANOTHER_MODE");
    isInited = true;
}

void UI_Controller::Show_UI_Init() {
    Label_GPGS_NICKNAME->SetText(OS_Support::GPGS_NICKNAME);
    Label_GPGS_ID->SetText(OS_Support::GPGS_ID);
    SetPlayerScore(Play().getPlayerController_Score(UNIT::PLAYER_ME));
    SetPlayerHit(Play().getPlayerController_Hit(UNIT::PLAYER_ME));
    SetPlayerMaxCombo(Play().getPlayerController_MaxCombo(UNIT::PLAYER_ME));
    Label_Coin_This_Stage->SetActive(false);

    // Set directly and not through SwitchMenu, so the panels have to be parked by hand below to
    // match: the play menu in the centre, the other menus aside and inactive.
    iMenu_Current = MENU_PLAY;
    for (const auto& panel : {UI_STATUSBAR_RANKING, UI_STATUSBAR, UI_MENU_BASE, UI_MENU_PLAY_TOP_LEFT,
                              UI_MENU_PLAY_TOP_RIGHT, UI_MENU_PLAY}) {
        Park(*panel, TARGET_POS_CENTER);
    }
    ParkHidden(*UI_MENU_PLAYER, TARGET_POS_LEFT);
    ParkHidden(*UI_MENU_SHOP, TARGET_POS_RIGHT);

    StyleRandomOn(KeloSetting::SETTING_STYLE_RANDOM_CHARACTER());
    ParkHidden(*UI_MENY_STYLE_TAB, TARGET_POS_TOP);
    ParkHidden(*UI_MENU_STYLE, TARGET_POS_LEFT);
    ParkStyleGrids();

    Park(*UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE, TARGET_POS_TOP);
    Park(*UI_PLAY_TAB_PLAYING_TOP, TARGET_POS_TOP);
    Park(*UI_PLAY_TAB_PLAYING_BOT, TARGET_POS_BOT);
    Park(*UI_PLAY_TAB_PLAYING_DIE_BOT, TARGET_POS_BOT);
    UI_PLAY_TAB_PLAYING_DIE_TOP->SetActive(false);

    if (Profile().INFINITY_AD_FREE() != 0) Button_TopRankingPage->SetActive(true);
}

// Keeps the frame pieces of the running edition. The two arrays are local, and the swap for the
// paid edition only decides which set the loops show and which they remove. The removed set is
// destroyed, so it can't be switched on again later.
void UI_Controller::InitDeviceFrame() {
    std::array own = {Obj_Frame_Left_Free, Obj_Frame_Right_Free, Obj_Frame_Bottom_Free, Obj_Frame_Bottom_Free_Title};
    std::array other = {Obj_Frame_Left_Charge, Obj_Frame_Right_Charge, Obj_Frame_Bottom_Charge,
                        Obj_Frame_Bottom_Charge_Title};
    if (OS_Support::IsPaidEdition()) std::swap(own, other);
    for (Node* piece : own) piece->SetActive(true);
    for (Node* piece : other) {
        piece->SetActive(false);
        piece->Destroy();
    }
}

Node* UI_Controller::GetUI_Root() { return UI_ROOT; }

void UI_Controller::Show_UI_Player() {
    if (iTab_Play == TAB_PLAY_PLAYING) return;
    PlayUiSound(kSlideSound);
    ShowBackgroundShadow(false);
    SwitchMenu(MENU_PLAYER, 1);
}

void UI_Controller::Show_UI_Shop() {
    // The test for the current menu comes first, so a second press on the shop gives no sound and
    // leaves the shadow alone. Show_UI_Player has no such test and repeats both.
    if (iTab_Play == TAB_PLAY_PLAYING || iMenu_Current == MENU_SHOP) return;
    PlayUiSound(kSlideSound);
    showBackgroundShadow(true, kShadowAboveMenus);
    SwitchMenu(MENU_SHOP, 5);
}

void UI_Controller::Show_UI_Play() {
    if (iTab_Play == TAB_PLAY_PLAYING) return;
    // A waiting tutorial is taken up even when the play menu is already current, because that
    // return comes further down. The flag is cleared before the box opens, so code run by the
    // opening finds it already taken.
    if (FLAG_TUTORAL == kAttendanceGuideDue) {
        FLAG_TUTORAL = 0;
        UI_TIME_EVENT_BOX->ManualShowAttendanceOpen();
    } else if (FLAG_TUTORAL == kAttendanceGuideDone) {
        FLAG_TUTORAL = 0;
    } else if (FLAG_TUTORAL == kJabJabInvitationDue && KeloConfig::TUTORIAL_FLAG_V3 == 2) {
        InviteToJabJabAfterFirstGift();
    }
    PlayUiSound(kSlideSound);
    ShowBackgroundShadow(false);
    if (iMenu_Current == MENU_PLAY) return;
    SwitchMenu(MENU_PLAY, 3);
    if (iTab_Play == -1) iTab_Play = TAB_PLAY_MAIN;
}

// The order matters. Menu_Out needs the old index before it is overwritten, and it must precede
// Menu_In because both may move the ranking bar: from shop to style, the first sends it to the
// centre and the second to the top, where it belongs.
void UI_Controller::SwitchMenu(int menu, int caller) {
    if (iMenu_Current == menu) return;
    Menu_Out(iMenu_Current, caller);
    iMenu_Current = menu;
    Menu_In(menu, caller);
    Change_Base_Bottom_Tab(menu);
}

void UI_Controller::Menu_In(int MENU, int /*CALLER*/) {
    switch (MENU) {
        // Falls through, so the base menu brings the play panels and the fighter in with it.
        case MENU_BASE:
            Button_TopRankingPage->SetActive(true);
            UI_MENU_BASE->Move_To_Target(TARGET_POS_CENTER);
            [[fallthrough]];
        case MENU_PLAY:
            UI_MENU_PLAY_TOP_LEFT->Move_To_Target(TARGET_POS_CENTER);
            UI_MENU_PLAY_TOP_RIGHT->Move_To_Target(TARGET_POS_CENTER);
            UI_MENU_PLAY->Move_To_Target(TARGET_POS_CENTER);
            ShowFighter(true);
            break;
        case MENU_PLAYER:
            Button_TopRankingPage->SetActive(true);
            UI_MENU_PLAYER->Move_To_Target(TARGET_POS_CENTER);
            ShowFighter(true);
            uiMenuPlayer->RefreshInfo();
            break;
        case MENU_STYLE:
            UI_MENY_STYLE_TAB->Move_To_Target(TARGET_POS_CENTER);
            UI_MENU_STYLE->Move_To_Target(TARGET_POS_CENTER);
            // Menu_Out doesn't touch the fighter, so each menu that comes in has to show or hide
            // it.
            ShowFighter(false);
            UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_TOP);
            break;
        case MENU_SHOP:
            menuShop->RefreshInfo();
            UI_MENU_SHOP->Move_To_Target(TARGET_POS_CENTER);
            ShowFighter(false);
            UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_TOP);
            break;
    }
}

void UI_Controller::Menu_Out(int MENU, int /*CALLER*/) {
    switch (MENU) {
        case MENU_BASE: UI_MENU_BASE->Move_To_Target(TARGET_POS_BOT); [[fallthrough]];
        case MENU_PLAY:
            UI_MENU_PLAY_TOP_LEFT->Move_To_Target(TARGET_POS_LEFT, UNIT::WHERE::OUT);
            UI_MENU_PLAY_TOP_RIGHT->Move_To_Target(TARGET_POS_RIGHT, UNIT::WHERE::OUT);
            UI_MENU_PLAY->Move_To_Target(TARGET_POS_RIGHT);
            break;
        case MENU_PLAYER: UI_MENU_PLAYER->Move_To_Target(TARGET_POS_LEFT, UNIT::WHERE::OUT); break;
        case MENU_STYLE:
            UI_MENY_STYLE_TAB->Move_To_Target(TARGET_POS_TOP);
            UI_MENU_STYLE->Move_To_Target(TARGET_POS_LEFT);
            UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_CENTER);
            LeaveStyleMenu();
            break;
        case MENU_SHOP:
            UI_MENU_SHOP->Move_To_Target(TARGET_POS_RIGHT, UNIT::WHERE::OUT);
            Profile().RestoreObjects();
            menuShop->InitShopOut();
            UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_CENTER);
            break;
    }
}

// Sets all four tabs from one value, so the previous one needs no separate reset; MENU_BASE
// matches none and turns them all gray.
void UI_Controller::Change_Base_Bottom_Tab(int MENU) {
    SpriteTab_Base_Player->SetSprite(MENU == MENU_PLAYER ? kYellow : kGray);
    SpriteTab_Base_Style->SetSprite(MENU == MENU_STYLE ? kYellow : kGray);
    SpriteTab_Base_Play->SetSprite(MENU == MENU_PLAY ? kYellow : kGray);
    SpriteTab_Base_Shop->SetSprite(MENU == MENU_SHOP ? kYellow : kGray);
}

void UI_Controller::ShowBackgroundShadow(bool B) { showBackgroundShadow(B, kShadowBehindMenus); }

void UI_Controller::showBackgroundShadow(bool B, int SORTING_ORDER) {
    BACKGROUND_SHADOW->SetActive(B);
    // Written even when hiding, so leaving the shop for the play menu also takes the order from
    // 100 back to -10.
    BACKGROUND_SHADOW->sorting_order = SORTING_ORDER;
}
