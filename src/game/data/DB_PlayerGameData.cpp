/*
 * Runs the life of the player's profile: it builds the catalogs and loads the values at the start,
 * follows a change of account or language, and picks the reminder for a game start. Access goes
 * through Ins(), which compares the signed-in id with the one whose values are held and reloads
 * when they differ. Before Init has set isInited, a reload merely forgets; afterwards it also
 * loads again and starts a routine that refreshes the screens once the main menu shows.
 */
#include "game/data/DB_PlayerGameData.h"

#include "game/collection/Overlay.h"
#include "game/collection/UI_Newbie.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Pattern.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Quest.h"
#include "game/data/DB_Sandbag.h"
#include "game/data/ProfileKeys.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloSetting.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/services/KeloADs.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_MenuMain.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"

using namespace profile_keys;

namespace {

constexpr int kLastReminderStart = 299;
constexpr const char* kShopBenefitKey = "SHOP_BENEFIT_POPUP_BEFORE_TIME";
constexpr double kShopBenefitPause = 12 * 60 * 60;

// These records carry their names, so they are built again for each language.
void BuildBagAndPlaceRecords() {
    DB_Sandbag::InitDB_Sandbag();
    DB_Sandbag::InitSandbagData();
    DB_Place::InitDB_PlaceData();
}

void RemindOfCloudSave() {
    const TD& td = *TD::Ins();
    UI_PopUp::MakePopUp_OK_CANCEL(
        td.OPTION_CLOUD, td.MANUAL_CLOUD_SAVE_PLEASE, td.SAVE, [] { UI_Controller::Ins()->Statusbar_Show_Setting(); },
        td.OK);
}

void ShowShopBenefitIfDue() {
    const double now = GControl::GetTimeNowSec();
    // The key holds the time until which the offer stays quiet: shown at second 1000, it can
    // return after second 44200. It is stored without an account id, so a change of account does
    // not restart the pause.
    if (Prefs::GetDouble(kShopBenefitKey) >= now) return;
    Prefs::SetDouble(kShopBenefitKey, now + kShopBenefitPause);
    OpenOverlay("UI_Manual_SHOP_BENEFIT", {kLargeOverlayScale, kLargeOverlayScale});
}

void ShowStartReminder(DB_PlayerGameData& profile) {
    const int starts = profile.GAME_RUN_COUNT();
    if (profile.IsNewbie() || (starts == 1 && profile.HIT_TOP() <= 50)) return;

    // Starts 2, 10, 30, 60 and so on to 270 bring the cloud reminder. Start 300 still enters this
    // branch but shows nothing, and the other two reminders are passed over as well.
    if (starts == 2 || starts == 10 || starts % 30 == 0) {
        if (starts <= kLastReminderStart) RemindOfCloudSave();
    } else if (profile.STATE_LOGIN_FROM_GUEST_TO_GAMESERVICE_ACCOUNT) {
        RemindOfCloudSave();
    } else if (UI_Controller::Ins()->FLAG_MANUAL_ANOTHER_MODE == 1) {
        ShowShopBenefitIfDue();
    }
}

// Waits for the main menu: new items in mid-play would turn the fighter round and move the bags.
Routine ShowReloadedProfile(DB_PlayerGameData* profile) {
    // The routine outlives its caller and may wait for many frames, so the profile it points to
    // must still exist when it resumes.
    UI_Controller& ui = *UI_Controller::Ins();
    while (!DB_PlayerGameData::InitFinished || ui.iTab_Play != UI_Controller::TAB_PLAY_MAIN) co_await NextFrame();

    SC_PlayController::Ins()->DropUnownedItems();
    ui.InitStyleMenu();  // Also puts the current items on.
    ui.RefreshTopStatusbar();
    UI_MenuMain::Ins()->Init();
    UI_MenuPlay::Ins()->CheckModeCondition();
    profile->uiMenuShop->ShowOwnedPerks();
    profile->uiMenuShop->RefreshInfo();
    if (profile->uiNewbie && profile->uiNewbie->IsActive()) profile->uiNewbie->Init();
}

}  // namespace

DB_PlayerGameData* DB_PlayerGameData::Ins() {
    DB_PlayerGameData* profile = Singleton<DB_PlayerGameData>::Find();
    // Collections and current items are plain fields, which have no other chance to notice a new account.
    if (profile) profile->FollowAccount();
    return profile;
}

void DB_PlayerGameData::Init() {
    InitFinished = false;
    DB_Character::InitDB_Character();
    DB_Hit::InitDB_Hit();
    DB_Place::InitDB_Place();
    BuildBagAndPlaceRecords();
    UI_MenuMain::Ins()->Init();
    // Notes the language the records were just built in, so that OnFrame rebuilds them only after
    // a change.
    LC = TD::LANGUAGE_CODE;

    DB_Quest::InitDB_Quest();
    DB_Quest::LoadQuest();
    uiMenuShop->Init();
    uiQuestNormal->Init();
    tsSetting->Init();

    LoadMoney();
    LoadInventory();
    SetGAME_RUN_COUNT(GAME_RUN_COUNT() + 1);
    // From here on a change of account loads money, inventory and quests again instead of only
    // dropping what is held.
    isInited = true;

    if (!OS_Support::IsPaidEdition()) KeloADs::Ins()->Init();
    UI_MenuPlay::Ins()->Init();
    DB_Pattern::Init();
}

void DB_PlayerGameData::OnFrame() {
    if (LC == TD::LANGUAGE_CODE) return;
    LC = TD::LANGUAGE_CODE;
    BuildBagAndPlaceRecords();
}

void DB_PlayerGameData::CheckGameStartCount() {
    ShowStartReminder(*this);
    UI_Controller::Ins()->SetTouchBlock(0.5f, 0);
}

bool DB_PlayerGameData::IsNewbie() { return NEWBIE_CURRENT_STAGE() < UI_Newbie::MAX_NEWBIE_TUTORIAL_STEPS; }

void DB_PlayerGameData::FollowAccount() {
    if (account_ == OS_Support::GPGS_ID) return;
    // Must be set before the reload: code called from there may come back through Ins(), and would
    // start the same reload again without end.
    account_ = OS_Support::GPGS_ID;
    before_index_character = before_index_sandbag = before_index_hit = before_index_place = -1;
    ReloadHeldValues();
    if (isInited) DB_Quest::LoadQuest();
}

void DB_PlayerGameData::ReloadHeldValues() {
    // An absent entry counts as not loaded, so each property is fetched from the store at its next
    // use.
    held_.clear();
    ForgetCollections();
    if (!isInited) return;

    LoadMoney();
    LoadInventory();
    // This is -1 if the place is not owned, which DB_Place treats as grade 0.
    CURRENT_PLACE_UPGRADE = GetPlaceUpgrade(CURRENT_PLACE_INDEX);
    UI_Controller::Ins()->SetLabelPassionCoin(COIN());
    UI_Controller::Ins()->SetLabelDiamond(DIAMOND());
    StartRoutine(ShowReloadedProfile(this));
}

void DB_PlayerGameData::ResetPlayerData() {
    for (const ProfileKey<int>& key :
         {kInfinityAdFree, kInfinityTrainer, kInfinityDoubleCoin, kInfinityQuadrupleCoin, kInfinityOctupleCoin,
          kInfinityChampsCoin, kCoin, kCoinCumulative, kDiamond, kChampsCoin}) {
        // Store and held value are both set to 0. With the store alone, a property already loaded
        // would go on returning its old amount.
        SetPrefInt(key.name, 0);
        held_[key.name] = 0;
    }
    ResetInventory();
}
