/*
 * Runs a single play from the start request through restart and death to the return home. A start
 * chooses the mode or lesson, may draw random items from the player's collection, resets the stage
 * and only then shows the play screen and its countdown. The steps share state in Play(), above
 * all the play type and PLAY_MODE, so both must be set before StartPlayingGame branches on them.
 * iTab_Play records which screen is up, and other parts of UI_Controller read it to refuse actions
 * during play. A championship passes through the same start, restart and return methods, but
 * branches off to its own match handling.
 */
#include "game/ui/UI_Controller.h"

#include <algorithm>

#include "game/collection/KeloManagerManual.h"
#include "game/collection/UI_Newbie.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloSetting.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/PlayOption.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ComboEffect.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_StartCounter.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace {

using Mode = SC_PlayController;

// Maps a requested option to the mode really played. A non-zero hit_code also makes
// RefusedDuringLesson lock parts of the interface; the guided play has 0 and so is not locked that
// way.
struct Lesson {
    int option, mode, hit_code;
    bool trainer_plays;
};

constexpr Lesson kLessons[] = {
    {kGuidedPlay, Mode::kTutorialMode, 0, false},
    {kNewbiePractice, Mode::kTutorialMode, Mode::kNewbieFixedBagsCode, false},
    {kNewbieJourney, Mode::PLAY_MODE_ORIGINAL, Mode::kNewbieFixedBagsCode, false},
    {kNewbieArrival, Mode::PLAY_MODE_ORIGINAL, Mode::kNewbieLastStageCode, false},
    {kTrainerDemo, Mode::kTutorialMode, Mode::kTrainerDemoCode, true},
};

// Null means an ordinary play. The pointer leads into the constant table, so it stays valid after
// the call.
const Lesson* FindLesson(int option) {
    const auto found = std::ranges::find(kLessons, option, &Lesson::option);
    return found == std::end(kLessons) ? nullptr : found;
}

void LogPlay(const std::string& step) {
    KeloAnalytics::Ins()->LogEvent("SINGLE_PLAY", step, std::to_string(Play().PLAY_MODE));
}

// Once a device, and only for a player who is still new. `flag` spares asking the store again.
void LogFirstPlay(int& flag, const std::string& event) {
    // A flag of -1 means the store has not been asked yet. After the first query the flag holds 0
    // or 1, and later calls return here without touching Prefs.
    if (flag != -1 || Profile().PLAYING_TOTAL_COUNT_NORMAL() >= 100) return;
    flag = Prefs::GetInt(event);
    if (flag != 0) return;
    flag = 1;
    // The mark is stored before the event is sent, so a later run finds 1 and stays silent.
    Prefs::SetInt(event, 1);
    KeloAnalytics::Ins()->LogEvent(event);
}

// A collection from the cloud may be short, or hold nothing at all.
std::optional<int> DrawOwned(const std::string& collection, size_t item_count) {
    std::vector<int> owned;
    // Bounded by the shorter of the two, so that a short string is not read past its end and a
    // long one yields no index without an item. With "01101" and 3 items, only indexes 1 and 2 can
    // be drawn.
    for (size_t i = 0; i < std::min(item_count, collection.size()); ++i) {
        if (collection[i] != '0') owned.push_back(static_cast<int>(i));
    }
    // No owned item gives no value, and each caller then leaves the current choice as it is.
    if (owned.empty()) return std::nullopt;
    return Random::OneOf(owned);
}

// The character's list is chosen by the profile's own SEASON_STYLE, while the bag and hit effect
// use the season passed in.
void DrawCharacter() {
    const auto& order = DB_Character::listIndex_Character.at(Profile().SEASON_STYLE());
    if (const auto drawn = DrawOwned(Profile().COLLECTION_CHARACTER_01, order.size())) {
        Play().SetCharacter(UNIT::PLAYER_ME, *drawn);
    }
}

void DrawBag(int season) {
    if (const auto drawn =
            DrawOwned(Profile().COLLECTION_SANDBAG_01, DB_Sandbag::listIndex_Sandbag.at(season).size())) {
        // The index goes both to the profile and to the bag object on the track, so that the two
        // agree when the play begins.
        Profile().SetCurrentSandbag_Index(*drawn);
        Play().playerController_1->Sandbag_Gameobject_Change(*drawn, true);
    }
}

void DrawHitEffect(int season) {
    if (const auto drawn = DrawOwned(Profile().COLLECTION_HIT_01, DB_Hit::listIndex_Hit.at(season).size())) {
        Profile().SetCurrentHit_Index(*drawn);
        Play().SetHitEffect(UNIT::PLAYER_ME, *drawn);
    }
}

void DrawPlace() {
    if (const auto drawn = DrawOwned(Profile().COLLECTION_PLACE_01, DB_Place::arPlaceData.size())) {
        Profile().SetCurrentPlace_Index(*drawn);
        PlaceController::Ins()->SetPlace(5, *drawn);
    }
}

// The poor, and beginners in the basic mode, find a coin on the track.
bool DeservesStartCoin(int mode) {
    if (mode == Mode::kTutorialMode) return false;
    const int coins = Profile().COIN();
    // Below 30 coins the answer is yes without a draw. From 30 to 59 it is yes when the number
    // drawn is at most 0.7, and otherwise the beginner test below still applies. With 45 coins and
    // a draw of 0.9, a player with 3 plays in the basic mode gets the coin, but one in another
    // mode does not.
    if (coins < 30 || (coins < 60 && Random::Float(0, 1) <= 0.7f)) return true;
    return mode == Mode::PLAY_MODE_ORIGINAL && Profile().PLAYING_TOTAL_COUNT_NORMAL() < 10;
}

}  // namespace

void UI_Controller::DO_Playing_Start_Normal() { DO_Playing_Start_Normal_Option(Play().PLAY_MODE); }

// CheckReviewPopUp also counts the play, so a lesson, which skips that call, is not counted
// towards the prompt. If the prompt appears, nothing has been changed yet and the start is
// dropped.
void UI_Controller::DO_Playing_Start_Normal_Option(int PLAY_MODE) {
    // A lesson has put up its overlay or popup by now, so the rating prompt must not take the place of its play.
    if (!FindLesson(PLAY_MODE) && CheckReviewPopUp()) return;
    UI_PLAY_TAB_PLAYING_DIE_BOT->Move_To_Target(TARGET_POS_BOT, UNIT::WHERE::OUT);
    FLAG_TUTORAL = 0;
    // Must come before StartPlayingGame and LogPlay, since both work from the PLAY_MODE that a
    // lesson replaces here.
    PrepareMode(PLAY_MODE);
    SetTouchBlock(1, 0);
    SetPlayerCoinThisStage(0);
    Label_Coin_This_Stage->SetActive(true);
    // StartPlayingGame asks IsSinglePlay, so the play type has to be in place by then.
    Play().SetPlayType(Mode::PLAY_TYPE_1_NORMAL);
    SetRandom_CollectionPlay();
    StartPlayingGame_Init();
    StartPlayingGame();
    LogPlay("RESTART");
}

// Only a lesson writes PLAY_MODE. For any other mode the value already in Play() stands, as when
// DO_Playing_Start_Normal passes that same value in.
void UI_Controller::PrepareMode(int mode) {
    const Lesson* lesson = FindLesson(mode);
    // Both fields are written for ordinary modes too. Otherwise the code of an earlier lesson
    // would keep RefusedDuringLesson refusing buttons in a normal play.
    Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE = lesson ? lesson->hit_code : 0;
    Play().PLAY_MODE_TEACHER = lesson && lesson->trainer_plays;

    if (lesson) {
        Play().PLAY_MODE = lesson->mode;
    } else if (mode == Mode::PLAY_MODE_ORIGINAL) {
        if (KeloConfig::FLAG_NORMAL_QUEST_ON) questNormal->Show_GenerateQuestNormal();
        LogFirstPlay(iFlagAnalytics_FirstRealPlay_Brakko, "NEWBIE_FIRST_REALPLAY_BRAKKO");
    } else if (mode == Mode::PLAY_MODE_JABJAB) {
        LogFirstPlay(iFlagAnalytics_FirstRealPlay_JabJab, "NEWBIE_FIRST_REALPLAY_JABJAB");
    } else if (mode == Mode::PLAY_MODE_ASSAULT) {
        LogFirstPlay(iFlagAnalytics_FirstRealPlay_Assault, "NEWBIE_FIRST_REALPLAY_ASSAULT");
    }
}

// Each setting works by itself. Where one is off, the player's current choice stays.
void UI_Controller::SetRandom_CollectionPlay() {
    if (KeloSetting::SETTING_STYLE_RANDOM_CHARACTER()) DrawCharacter();
    if (KeloSetting::SETTING_STYLE_RANDOM_SANDBAG()) DrawBag(STYLE_SEASON);
    if (KeloSetting::SETTING_STYLE_RANDOM_HIT()) DrawHitEffect(STYLE_SEASON);
    if (KeloSetting::SETTING_STYLE_RANDOM_PLACE()) DrawPlace();
}

void UI_Controller::StartPlayingGame_Init() { Play().ResetStageStatus(1); }

void UI_Controller::StartPlayingGame() {
    // Replaces the delay of 1 set by DO_Playing_Start_Normal_Option rather than adding to it.
    SetTouchBlock(1.1f, 0);
    Label_GamePlayingSec->SetActive(true);
    KeloGlobal::Ins()->SetIS_CONTINUED(false);
    KeloGlobal::Ins()->SetIS_REWARDED_AD_COIN(false);
    iTab_Play = TAB_PLAY_PLAYING;

    Menu_Out(MENU_BASE, 4);
    UI_PLAY_TAB_PLAYING_TOP->Move_To_Target(TARGET_POS_CENTER);
    UI_PLAY_TAB_PLAYING_BOT->Move_To_Target(TARGET_POS_CENTER);
    UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE->Move_To_Target(TARGET_POS_CENTER);
    UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_TOP);
    ResetPlayDisplay();

    // Single play and championship share everything above and part only here.
    if (Play().IsSinglePlay()) StartNormalPlay();
    if (Play().IsChampionship()) StartMatch();
}

void UI_Controller::ResetPlayDisplay() {
    SetLabelPlayTimeSec(0);
    for (const auto& number : uiTextEffect_Combo) number->Init();
}

void UI_Controller::StartNormalPlay() {
    const int mode = Play().PLAY_MODE;
    // An unknown mode leaves without controls, countdown or bags. PLAY_MODE_MAX itself is a valid
    // mode, and the tutorial mode is allowed separately from that range.
    const bool known_mode = (mode >= 1 && mode <= Mode::PLAY_MODE_MAX) || mode == Mode::kTutorialMode;
    if (!known_mode) return;

    if (mode != Mode::PLAY_MODE_ORIGINAL && mode != Mode::kTutorialMode) DismissQuestInfoInPlaying();
    Max_Combo_Player_Own->SetActive(mode != Mode::PLAY_MODE_ASSAULT);
    SetUpControls(Play().BothButtonsPunch());
    uiStartCount->StartCount(0);
    if (DeservesStartCoin(mode)) Play().playerController_1->Generate_PassionCoin(false, 1);
    // The assault mode gets no first bag from here, just as it shows no best combo above.
    if (mode != Mode::PLAY_MODE_ASSAULT) Play().GenerateSandbag_First(1);
}

// With two punch buttons the move button takes the attack icon and the track its three circles.
// Otherwise the button keeps its move icon and the underline is full.
void UI_Controller::SetUpControls(bool both_punch) {
    Sprite_ButtonMoveIcon->SetSprite(both_punch ? "ui_dot_button_attack" : "ui_dot_button_move");
    Sprite_ButtonMoveIcon->UseNativeSize();
    if (both_punch) {
        ButtonMoveSideChange(1);
        PlaceController::Ins()->SetUnderline3Circle();
    } else {
        PlaceController::Ins()->SetUnderlineFull();
    }
}

void UI_Controller::DO_Playing_Restart() {
    // A retry let go of while the board slides away has no play left to restart: the player has gone home.
    if (!Play().IsSinglePlay() && !Play().IsChampionship()) return;
    // Asked only after the test above, because the call counts a play even when it shows nothing.
    if (CheckReviewPopUp()) return;
    if (Play().IsChampionship()) {
        ReturnToChampsMenu();
    } else {
        RestartNormalPlay();
    }
}

// Does not go through PrepareMode or SetRandom_CollectionPlay, so a retry keeps the mode, lesson
// settings and drawn items of the play before it.
void UI_Controller::RestartNormalPlay() {
    KeloADs::Ins()->Hide_Rectangle_Banner(7);
    KeloGlobal::Ins()->SetIS_CONTINUED(false);
    Play().Start_Game_Wait_State();
    ResumePlayScreen();
    ResetPlayDisplay();
    Play().ResetStageStatus(2);
    Play().GenerateSandbag_First(3);
    LogPlay("START");
    LogPlay("RESTART");
    // Gives the play slot its next promotion, which may alternate with each retry.
    InitCrossMarketing(2);
}

// From the result board back to a countdown.
void UI_Controller::ResumePlayScreen() {
    iTab_Play = TAB_PLAY_PLAYING;
    UI_PLAY_TAB_PLAYING_BOT->Move_To_Target(TARGET_POS_CENTER, UNIT::WHERE::IN);
    DismissDiePanel();
    UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE->Move_To_Target(TARGET_POS_CENTER);
    UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_TOP);
    uiStartCount->StartCount(0);
}

void UI_Controller::DO_Playing_Button_Die() {
    fDelayBackKey_Activate = 2;
    Play().playerController_1->player->ButtonSelfDie();
    Play().playerController_1->StopShadowBoxing();
    // The button may be pressed during the countdown, which would otherwise run on after the
    // death.
    uiStartCount->StopCount();
}

void UI_Controller::DO_Playing_Back_To_Main() {
    // Set by Show_UI_Shop_Through_Main just before it comes here. Clearing it uses up the mark,
    // and taking this branch skips the invitation below.
    if (FLAG_TUTORAL == kGiftBoxGuideRunning) {
        FLAG_TUTORAL = 0;
    } else if (FLAG_TUTORAL == 0 && Play().PLAY_MODE == Mode::PLAY_MODE_ORIGINAL && KeloConfig::TUTORIAL_FLAG_V3 == 1) {
        InviteToJabJabAfterFirstGift();
    }
    // Must run before the play type and iTab_Play change, since both tests read the state of the
    // play being left. On the main tab there is no match to leave.
    if (iTab_Play != TAB_PLAY_MAIN && Play().IsChampionship()) LeaveMatch();

    Play().SetPlayType(Mode::PLAY_TYPE_0_MAIN_NO_PLAY);
    Label_Coin_This_Stage->SetActive(false);
    KeloADs::Ins()->Hide_Rectangle_Banner(10);
    uiStartCount->StopCount();
    Play().Stop_Game_To_Go_Main_Menu();

    iTab_Play = TAB_PLAY_MAIN;
    Menu_In(MENU_BASE, 4);
    UI_PLAY_TAB_PLAYING_TOP->Move_To_Target(TARGET_POS_TOP);
    UI_PLAY_TAB_PLAYING_BOT->Move_To_Target(TARGET_POS_BOT);
    DismissDiePanel();
    UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE->Move_To_Target(TARGET_POS_TOP);
    UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_CENTER);
    NextPositionLabel_Disable();
    // uiNewbie may be unset, so it is tested before use.
    if (Profile().IsNewbie() && Profile().uiNewbie) Profile().uiNewbie->Show();
}

void UI_Controller::Show_UI_Shop_Through_Main() {
    SetTouchBlock(1.31f, 0);
    // Set before going home, so that DO_Playing_Back_To_Main does not put its invitation in the
    // way of the shop guide.
    FLAG_TUTORAL = kGiftBoxGuideRunning;
    DO_Playing_Back_To_Main();
    Show_UI_Shop();
    KeloManagerManual::Ins()->ShowManual_ShopOpenGacha();
}
