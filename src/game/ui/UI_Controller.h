/*
 * Declares the one object through which the menus, the play display, the death screen, the shared
 * widgets and the Collection reach each other. iMenu_Current says which menu is in and iTab_Play
 * which phase of a play is on, and the calls that open a main menu consult them before moving
 * panels. Control also arrives through OnFrame, which steps timers and the back key, and from
 * components such as the continue counter, which calls back when its time is up. Init parks the
 * panels and fills the pools, so it comes before any menu switch.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

// Forward declarations are enough here because the class only keeps handles to these types or
// takes references to them. A source file that calls into one needs its full header, and so would
// an inline body added below that did the same.
class Grid;
class ImageWidget;
class LabelWidget;
class Panel;
class ScrollView;
class UI_AutoRefresher;
class UI_ComboEffect;
class UI_ContinueCounter;
class UI_DailyQuest;
class UI_Dummy_Aura;
class UI_Dummy_Character;
class UI_Dummy_Hit;
class UI_Dummy_Place;
class UI_Dummy_Sandbag;
class UI_EventTimeBox;
class UI_Gauge;
class UI_MenuChamps;
class UI_MenuPlayer;
class UI_MenuShop;
class UI_Move_To_Target;
class UI_PlayEndBoard;
class UI_Progressbar;
class UI_Quest_Normal;
class UI_SpotLight;
class UI_StartCounter;
class UI_Toast;
class UIManualStartPlay;

// The hub of the user interface: it holds every panel and shared widget, and runs the flow from the menus through a
// play and back. Each section below has a source file of its own. A CALLER argument only names the call site.
class UI_Controller : public Component, public Singleton<UI_Controller> {
public:
    // Values of iMenu_Current, on which Menu_In and Menu_Out switch. MENU_BASE has no tab of its
    // own: it stands for the bottom bar together with the play panels.
    static constexpr int MENU_BASE = 0;
    static constexpr int MENU_PLAYER = 1;
    static constexpr int MENU_STYLE = 2;
    static constexpr int MENU_PLAY = 3;
    static constexpr int MENU_SHOP = 4;

    // Kinds of item in the Collection. The argument-free methods further down turn each one into a
    // call of ShowStyleTab or HideStyleItems.
    static constexpr int TAB_STYLE_CHARACTER = 0;
    static constexpr int TAB_STYLE_SANDBAG = 1;
    static constexpr int TAB_STYLE_HIT = 2;
    static constexpr int TAB_STYLE_AURA = 3;
    static constexpr int TAB_STYLE_PLACE = 4;

    // Values of iTab_Play. The main menus are refused only in TAB_PLAY_PLAYING, so they can still
    // open once the phase has moved on to a death or the end of a match.
    static constexpr int TAB_PLAY_MAIN = 0;
    static constexpr int TAB_PLAY_PLAYING = 1;
    static constexpr int TAB_PLAY_PLAYING_DIE = 2;
    static constexpr int TAB_PLAY_PVP = 3;
    static constexpr int TAB_PLAY_PVP_END = 4;

    // Values of FLAG_TUTORAL that the play menu picks up.
    static constexpr int kAttendanceGuideDue = 1;
    // Show_UI_Play just clears this one, while for kAttendanceGuideDue it clears the flag and
    // opens the attendance box as well.
    static constexpr int kAttendanceGuideDone = 2;
    // Show_UI_Play acts on it only while TUTORIAL_FLAG_V3 is 2; otherwise the flag keeps its 10.
    static constexpr int kJabJabInvitationDue = 10;

    // Where panels rest, in the UI root's units: 300 or 600 design pixels aside, or 170 or 340 up or down. A panel that
    // keeps within 140 by 80 of its middle is then out of sight of the 320 by 180 screen.
    static constexpr Vec3 TARGET_POS_LEFT_1{-60000, 0, 0};
    // A hundred units make one design pixel, so 30000 is 300 pixels. A panel reaching 140 from its
    // middle then ends at 300 - 140 = 160, just the edge of half the 320 width; upwards, 170 - 80
    // = 90 is half of 180.
    static constexpr Vec3 TARGET_POS_LEFT{-30000, 0, 0};
    static constexpr Vec3 TARGET_POS_CENTER{0, 0, 0};
    static constexpr Vec3 TARGET_POS_RIGHT{30000, 0, 0};
    static constexpr Vec3 TARGET_POS_TOP{0, 17000, 0};
    static constexpr Vec3 TARGET_POS_TOP_2{0, 34000, 0};
    static constexpr Vec3 TARGET_POS_BOT{0, -17000, 0};

    // ---- Start-up and the main menus (UI_Controller.cpp) ----

    static UI_Controller* Ins() { return FindOrCreate("UI_Controller"); }

    void OnWake() override;
    void OnFrame() override;
    // Uses the panel and widget handles without testing them, so they have to be set beforehand.
    // It loads the saved tutorial flags too, and isInited turns true only as its last step.
    void Init();
    // Also resets iMenu_Current to the play menu and puts the panels straight into place, so a
    // call in the middle of a session would jump there without a slide.
    void Show_UI_Init();
    // Meant for a single call, since it destroys the pieces of the edition that isn't running.
    void InitDeviceFrame();
    Node* GetUI_Root();

    void Show_UI_Player();
    void Show_UI_Play();
    void Show_UI_Shop();
    // Moves panels only. iMenu_Current and the tab colours stay as they are, so a change of menu
    // should go through SwitchMenu, which keeps all three in step.
    void Menu_In(int MENU, int CALLER);
    void Menu_Out(int MENU, int CALLER);
    void Change_Base_Bottom_Tab(int MENU);
    void ShowBackgroundShadow(bool B);
    // Differs from the method above only in the case of its first letter and in the order it
    // takes. ShowBackgroundShadow forwards here with -10, and the shop calls it with 100.
    void showBackgroundShadow(bool B, int SORTING_ORDER);

    // Static, so other code can test it without calling Ins, which goes through FindOrCreate.
    static inline bool isInited = false;
    // -1 matches no case of Menu_Out, so a first switch from it would move nothing out.
    // Show_UI_Init replaces it with MENU_PLAY.
    int iMenu_Current = -1;
    // Show_UI_Play also accepts -1 and turns it into TAB_PLAY_MAIN, but only when it really
    // changes the menu.
    int iTab_Play = TAB_PLAY_MAIN;
    int FLAG_TUTORAL = 0;                           // Hands a tutorial from one screen to the next.
    // Show_UI_Play has no branch for this value, so it survives a visit to the play menu.
    static constexpr int kGiftBoxGuideRunning = 3;  // One of its values.
    // Holds the stored preference MANUAL_ANOTHER_MODE from Init on, and 0 before that.
    int FLAG_MANUAL_ANOTHER_MODE = 0;

    Handle<Node> UI_ROOT;
    Handle<Node> Login_Title_Scene;
    // One panel serves all the menus, which is why its sorting order is set anew with every call.
    Handle<Panel> BACKGROUND_SHADOW;
    // Moved only for MENU_BASE, so the bar stays put while the player switches between the four
    // tabs.
    Handle<UI_Move_To_Target> UI_MENU_BASE;
    Handle<ImageWidget> SpriteTab_Base_Player, SpriteTab_Base_Style, SpriteTab_Base_Play, SpriteTab_Base_Shop;
    // Rests on the left and inactive after start-up, so it comes in from there and goes back
    // there.
    Handle<UI_Move_To_Target> UI_MENU_PLAYER;
    // The three leave apart, the top left piece to the left and the other two to the right, but
    // they come in together to the centre. A piece added to this menu needs a line in both Menu_In
    // and Menu_Out, and in the parking loop of Show_UI_Init.
    Handle<UI_Move_To_Target> UI_MENU_PLAY, UI_MENU_PLAY_TOP_LEFT, UI_MENU_PLAY_TOP_RIGHT;
    Handle<UI_Move_To_Target> UI_MENU_SHOP;
    Handle<UI_MenuPlayer> uiMenuPlayer;
    // Refreshed before the shop slides in, so that the panel doesn't arrive with old contents, and
    // told through InitShopOut when it leaves.
    Handle<UI_MenuShop> menuShop;
    Handle<UI_MenuChamps> menuChamps;
    Handle<UI_EventTimeBox> UI_TIME_EVENT_BOX;
    Handle<UI_DailyQuest> uiDailyQuest;
    // InitDeviceFrame keeps either these four or the four below and destroys the rest, so
    // afterwards only the set of the running edition may be used.
    Handle<Node> Obj_Frame_Left_Free, Obj_Frame_Right_Free, Obj_Frame_Bottom_Free, Obj_Frame_Bottom_Free_Title;
    Handle<Node> Obj_Frame_Left_Charge, Obj_Frame_Right_Charge, Obj_Frame_Bottom_Charge, Obj_Frame_Bottom_Charge_Title;

    // ---- The status bar, settings and languages (UI_Controller_Statusbar.cpp) ----

    void RefreshTopStatusbar();
    void SetLabelDiamond(int GEM);
    void SetLabelPassionCoin(int COIN);
    void Statusbar_Button_Coin();
    void Statusbar_Show_Continue_Ticketl();
    void Statusbar_Show_ActionPoint();
    void Statusbar_Show_Manual();
    void Statusbar_Close_Manual();
    void Statusbar_Show_Setting();
    void Statusbar_Close_Setting();
    void Statusbar_Show_Language();
    void Statusbar_Close_Language();
    void Statusbar_Language_Change(int language, ImageWidget& sprite, const std::string& languageName);
    void Statusbar_Language_Change_ENG(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_KOR(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_JPN(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_CHN(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_TWN(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_GER(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_ITA(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_FRA(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_RUS(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_POL(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_POR(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_SPA(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_IDN(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_MYS(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_THA(ImageWidget& sprite, const std::string& name);
    void Statusbar_Language_Change_VNM(ImageWidget& sprite, const std::string& name);

    // Parked in the centre at start-up and left there by the menu switches, unlike
    // UI_STATUSBAR_RANKING, which makes way for the Collection and the shop.
    Handle<UI_Move_To_Target> UI_STATUSBAR;
    // Does nothing until Init calls StartRefresher, after RefreshTopStatusbar; from then on it
    // polls the profile by itself.
    Handle<UI_AutoRefresher> uiAutoRefresher;
    // Show_UI_Init copies both texts from OS_Support, so a name that arrives later doesn't appear
    // by itself.
    Handle<LabelWidget> Label_GPGS_NICKNAME, Label_GPGS_ID;
    Handle<LabelWidget> Label_Gem, Label_PassionCoin;
    Handle<ImageWidget> Sprite_Statusbar_Trainer, Sprite_Statusbar_MultipleCoin;
    Handle<Node> UI_SETTING, UI_LANGUAGE;
    Handle<LabelWidget> Label_Setting_Language_Button;
    std::vector<Handle<ImageWidget>> arLanguageButtons;  // In the order of TD::LANGUAGE_TYPE.
    bool isStartedTutorialTrainer = false;
    bool isBannerOff_Manual = false;
    bool isBannerOff_Setting = false;

    // ---- Starting and leaving a play (UI_Controller_Play.cpp) ----

    void DO_Playing_Start_Normal();
    // PLAY_MODE is the current mode, or a lesson: 100 the manual, 101 to 103 the newbie stages, 104 the trainer's demo.
    void DO_Playing_Start_Normal_Option(int PLAY_MODE);
    void SetRandom_CollectionPlay();
    void StartPlayingGame_Init();
    void StartPlayingGame();
    void DO_Playing_Restart();
    void DO_Playing_Button_Die();
    void DO_Playing_Back_To_Main();
    void Show_UI_Shop_Through_Main();

    int iFlagAnalytics_FirstRealPlay_Brakko = -1;
    int iFlagAnalytics_FirstRealPlay_JabJab = -1;
    int iFlagAnalytics_FirstRealPlay_Assault = -1;

    // ---- The ways into the championship (UI_Controller_Champs.cpp) ----

    void Press_StartButton_UI_Champs();
    void Show_UI_Champs();
    void Dismiss_UI_Champs();
    void DO_Playing_Start_PvP_AI();
    void DO_Playing_Start_PvP_Real();
    void DO_Playing_Start_PvP_Friendly();
    void SkipLiveMatch();  // Clears the screen for the result of a match that is decided before its start.

    // ---- The display during a play (UI_Controller_Hud.cpp) ----

    void SetPlayerScore(int SCORE);
    void SetPlayerHit(int HIT);
    void SetPlayerMaxCombo(int MAX_COMBO);
    void SetPlayerCoinThisStage(int COIN_THIS_STAGE);
    void SetLabelPlayTimeSec(float TIME_SEC);
    void SetPvPNicknameMy(const std::string& NICKNAME);
    void SetPvPNicknameOpponent(const std::string& NICKNAME);
    void SetGuage_Passion_Type(int TYPE);
    void SetGauge_Passion_Rate(float RATE);
    void SetGauge_Passion_Rate_PvP_ME(float RATE);
    void SetGauge_Passion_Rate_PvP_OPPONENT(float RATE);
    void SetGauge_Combo_Possible_Rate(float RATE);
    void SetGauge_Combo_Possible_Color(Color NEW_COLOR);
    void ShowTextEffect_Hit(Vec3 POS, int HIT);
    void ShowTextEffect_Combo(Vec3 POS, int HIT, int iCOMBO);
    void ShowRapidEffect(Vec3 POS);
    void ButtonMoveSideChange(int SIDE);
    void NextPositionLabel_Set_Position(float NEW_POS_X);
    void NextPositionLabel_Disable();

    Handle<Node> Obj_Playing;
    // All three wait off screen after start-up, the first two above and the last below.
    Handle<UI_Move_To_Target> UI_PLAY_TAB_PLAYING_TOP, UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE, UI_PLAY_TAB_PLAYING_BOT;
    Handle<UI_StartCounter> uiStartCount;
    Handle<LabelWidget> Score_Player_Own, Hit_Player_Own, Max_Combo_Player_Own;
    Handle<LabelWidget> Label_Coin_This_Stage, Label_GamePlayingSec, Label_Next_Position;
    Handle<LabelWidget> Label_PvP_Nickname_My, Label_PvP_Nickname_Opponent;
    Handle<UI_Gauge> Gauge_PassionHP;
    Handle<Node> Gauge_PassionHP_PvP_AI_Mode;
    Handle<UI_Gauge> Gauge_PassionHP_PvP_AI_Mode_ME, Gauge_PassionHP_PvP_AI_Mode_AI;
    Handle<ImageWidget> Sprite_ComboPossibleGauge, Sprite_ComboPossibleGauge_Lighting;
    Handle<ImageWidget> Sprite_ButtonMoveIcon;
    Handle<ImageWidget> Sprite_Place_Upgrade_Info_Button;
    Handle<UI_ComboEffect> uiComboEffect_Rapid;
    // An entry can show one number at a time, because each call of ShowComboEffectNumber rewrites
    // its label and plays its clip again. Several entries let earlier numbers float on while a new
    // one appears.
    std::vector<Handle<UI_ComboEffect>> uiTextEffect_Hit, uiTextEffect_Combo;
    int iTextEffectOrder_Hit = 0, iTextEffectOrder_Combo = 0;
    int iTextEffectOrderLenth_Hit = -1, iTextEffectOrderLenth_Combo = -1;

    // ---- Hooks for the tutorials (UI_Controller_Manual.cpp) ----

    void ShowManualPlayStart(int PLAY_MODE);
    void ShowManualPlayStart_FastStart();
    void ShowManual_PlayStart_Button_Move();
    void ShowManual_PlayStart_Button_Attack();
    void ShowManual_PlayStart_Button_GiveUp();
    void ShowManual_PassionGauge();
    void ShowManual_PassionGauageEnd();
    void ShowTutorialJabJabMode();
    void ShowTutorialJabJabMode_Just();

    Handle<UIManualStartPlay> UI_MANUAL_START_PLAY;

    // ---- A death and the continue (UI_Controller_Die.cpp) ----

    void DO_Playing_Die(int PLAYER_ORDER);
    void DO_Playing_Continue();
    void PRESS_BUTTON_AD_CONTINUE();
    void PRESS_BUTTON_AD_GET_COIN();
    // Swaps the end buttons for the revive offer, or back.
    void ShowReviveOffer(bool offered);
    // The continue counter calls this when its count has run out, after ShowReviveOffer(false) and
    // before it hides itself.
    void ShowPlaceUpgradeOrInterstitial();
    bool Show_PlaceUpgrade();
    void PlaceFamousness_Upgrade();
    void ShowPlaceUpgradeInfo();
    void DismissPlaceUpgradeInfo();
    void ShowQuestInfo();
    void DismissQuestInfoInPlaying();
    void DismissQuestInfo();
    void ShowProgressBarBottomPanel(bool isForce);
    void DismissProgressBarBottomPanel(bool isForce);

    // The two start differently: the bottom panel is parked below the screen but not switched off,
    // while the top one is only switched off and keeps its position.
    Handle<UI_Move_To_Target> UI_PLAY_TAB_PLAYING_DIE_TOP, UI_PLAY_TAB_PLAYING_DIE_BOT;
    Handle<UI_PlayEndBoard> uiPlayEndPanel;
    // Its count stands at zero or below after a run, and StartContinueCounter doesn't refill it,
    // so call its Init before every new offer.
    Handle<UI_ContinueCounter> uiContinueCounter;
    Handle<UI_Quest_Normal> questNormal;
    Handle<Grid> Grid_End_Panel_Buttons;
    Handle<Node> Button_Continue, Button_Rewarded_AD_Continue, Button_Rewarded_AD_Coin;
    Handle<Node> Button_UI_GiveUp, Button_UI_Retry, Button_UI_BOT_Famous;
    Handle<Node> Button_UI_BOT_QuestReward, Button_UI_BOT_QuestReward_NotComplete, Button_UI_BOT_DailyQuestReward;
    Handle<Node> Obj_PlayingDieProgressBar_BOT_Waiting;
    Handle<Node> UI_PLACE_UPGRADE_INFO;
    Handle<LabelWidget> Label_Place_Upgrade_Info_Title, Label_Place_Upgrade_Info;
    bool isPlayingDieButtons_BOT = false;
    float fPlayingDieButtonDelay_BOT = 0;
    bool isManualOpenBoxSkip = false;
    bool isForceShow_ProgressBarBottomPanel = false;
    RoutineHandle cExceptionProgressBar;

    // ---- The back key and quitting (UI_Controller_BackKey.cpp) ----

    void BackKey_QuitGamePopUp();
    void GAME_QUIT();
    void GAME_QUIT_CANCEL();

    // In seconds. OnFrame lowers it without stopping at zero, so test it with a comparison such as
    // <= 0 and not for being equal to 0.
    float fDelayBackKey_Activate = 0;
    bool isExitPopUp = false;
    bool isBannerOff_ExitPopUp = false;

    // ---- Blockers, spinners and toasts (UI_Controller_Widgets.cpp) ----

    // A new block replaces the time left of a running one, also by a shorter time.
    void SetTouchBlock(float DELAY, int CALLER);
    Routine SetTouchBlock_Routine(float DELAY);
    void SetTouchBlock_Trainer(bool ON);
    // A negative DELAY means the default limit.
    void ShowProgressBar(float DELAY = -1, const std::optional<std::string>& TEXT = std::nullopt);
    // A text alone picks this overload; a text with a time limit needs the one above, with the
    // limit first.
    void ShowProgressBar(const std::string& TEXT);
    void DismissProgressBar();
    void ShowProgressbar_Champs(const std::string& TEXT, Action DELE_ACTION);
    void DismissProgressbar_Champs();
    void ShowProgressBar_Ranking(float DELAY = -1);
    void DismissProgressBar_Ranking();
    void ShowProgressBar_Server();
    void DismissProgressBar_Server();
    // The three overloads take two, three and four arguments, so a bool or a number can't slip
    // into the wrong one unnoticed.
    void ShowToast(const std::string& TEXT, bool FORCE_SHOW_THIS_ONE);
    void ShowToast(const std::string& TEXT, float TIME, bool FORCE_SHOW_THIS_ONE);
    void ShowToast(int POS, const std::string& TEXT, float TIME, bool FORCE_SHOW_THIS_ONE);
    void ShowSpotLight(float DURATION, float POS_X, float POS_Y, float SCALE = 1);
    void ShowLeaderboard_GPGS();
    void ShowAchievementUI_GPGS();
    // Takes the handle by value because a routine keeps its own copy while it is suspended; a
    // reference to a caller's local could dangle by then.
    Routine ExceptionGuardActiveFalse(Handle<Node> OBJ);
    void ShowBanner(int TYPE);
    void DismissBanner(int TYPE);
    // The text of a waiting time; none for a negative one.
    static std::optional<std::string> Timer(std::int64_t Sec);
    // A plain int converts equally well to both overloads, so such a call is ambiguous and doesn't
    // compile. Pass a std::int64_t or a double; a float goes here by promotion.
    static std::optional<std::string> Timer(double Sec);

    Handle<Node> TouchBlock, TouchBlock_Trainer;
    Handle<UI_Progressbar> uiProgressbar, uiProgressbarChamps, uiProgressbarServer;
    Handle<Node> ObjProgressBar_Ranking;
    Handle<UI_Toast> UI_TOAST;
    Handle<UI_SpotLight> UI_SPOT_LIGHT;
    Handle<Node> TEST_BANNER_TYPE_4_FRAME;
    bool isTouchBlock = false;
    // One timer serves every block: with 2 seconds left, a new block of 0.5 leaves 0.5. OnFrame
    // steps it before it looks at the back key, so a refused press doesn't hold it up.
    float fTouchBlockDelay = 0;
    bool bShowProgressBar_Ranking = false;
    float fDelayLimitProgressBar_Ranking = 60;

    // ---- The pages around the play menu (UI_Controller_SidePages.cpp) ----

    void Show_UI_Ranking_Page();
    void Disable_UI_Ranking_Page();
    void ShowRankingTop();
    void ShowRankingUpper();
    void ShowRankingUnder();
    void Show_GuildRankingPage();
    Routine Show_GuildRankingPageDo();
    void PressTimeEventBoxOpen();
    void ShowAttendancePanel();

    // The first makes way upwards when the Collection or the shop comes in, and Menu_Out brings it
    // back to the centre. A further menu that hides it needs both halves.
    Handle<UI_Move_To_Target> UI_STATUSBAR_RANKING, UI_STATUSBAR_RANKING_PAGE;
    Handle<Node> UI_STATUSBAR_RANKING_PAGE_Shadow;
    // Menu_In switches the first on for MENU_BASE and MENU_PLAYER but not for MENU_PLAY. At
    // start-up, it is switched on only if INFINITY_AD_FREE isn't zero.
    Handle<Node> Button_TopRankingPage, Obj_Guild_RankingButton;
    bool isRankingPageShow = false;
    int RANKING_START_ORDER_BASE = -1;
    int RANKING_END_ORDER_BASE = -1;

    // ---- Promotion of other games, and the rating prompt (UI_Controller_Promotion.cpp) ----

    // POSITION is a slot: 0 and 1 left and right on the play menu, 2 on the play screens.
    void InitCrossMarketing(int POSITION);
    void PressCrossMarketingIcon_Left();
    void PressCrossMarketingIcon_Right();
    void PressCrossMarketingIcon_Die();
    void AccessMarket(int POSITION);
    void AccessMarket_Left();
    void AccessMarket_Right();
    void AccessMarket_Die();
    // True when the prompt took the place of the start that asked.
    bool CheckReviewPopUp();
    // "Do you enjoy the game?", the first of the rating popups.
    void MakePopUp_Rating();
    void MakePopUp_Rating_GoTo_Market();
    void MakePopUp_Rating_Bad_Email();
    void CheckRatingReviews();

    Handle<ImageWidget> Sprite_Play_Tab_CrossmMarketing_Icon_LEFT, Sprite_Play_Tab_CrossmMarketing_Icon_RIGHT,
        Sprite_Play_Tab_CrossmMarketing_Icon_PLAYING;
    Handle<Node> ObjLightingCrossMarketIcon, ObjCrossMarketingLighting;
    int iCrossMarketingIndex_Left = 0;
    int iCrossMarketingIndex_Right = 0;
    int iCrossMarketingIndex_Die = 0;  // 0: the slot alternates between the left and the right entry.
    int iCrossMarketingIndex_Die_Just = 0;
    int iCrossMarketingOrder_Die = 0;
    std::array<std::string, 3> strCrossMarketingLink, strCrossMarketingName;
    bool isShowUpRatingPlease = false;
    static constexpr int kWentToStore = 10;  // As GAME_REVIEW, it ends all prompts.

    // ---- The Collection (collection/UI_Controller_Style.cpp and UI_Controller_StyleGrids.cpp) ----

    void Show_UI_Style();
    void setStyleTabLighting(int TAB);
    void StyleRandomPushButton();
    // Takes the state to set and isn't a toggle; Show_UI_Init passes the saved setting.
    void StyleRandomOn(bool B);
    // All five kinds share one path, so a change to how a tab opens belongs in ShowStyleTab, and
    // one for a single kind needs a case there.
    void Show_Tab_Style_Character() { ShowStyleTab(TAB_STYLE_CHARACTER); }
    void Show_Tab_Style_Sandbag() { ShowStyleTab(TAB_STYLE_SANDBAG); }
    void Show_Tab_Style_Hit() { ShowStyleTab(TAB_STYLE_HIT); }
    void Show_Tab_Style_Aura() { ShowStyleTab(TAB_STYLE_AURA); }
    void Show_Tab_Style_Place() { ShowStyleTab(TAB_STYLE_PLACE); }
    // These five hand the routine to StartRoutine, whereas the five below only return it and leave
    // the rest to their caller.
    void Disable_Tab_Style_Character() { StartRoutine(DisableGridDummyCharacter()); }
    void Disable_Tab_Style_Sandbag() { StartRoutine(DisableGridDummySandbag()); }
    void Disable_Tab_Style_Hit() { StartRoutine(DisableGridDummyHit()); }
    void Disable_Tab_Style_Aura() { StartRoutine(DisableGridDummyAura()); }
    void Disable_Tab_Style_Place() { StartRoutine(DisableGridDummyPlace()); }
    Routine DisableGridDummyCharacter() { return HideStyleItems(TAB_STYLE_CHARACTER); }
    Routine DisableGridDummySandbag() { return HideStyleItems(TAB_STYLE_SANDBAG); }
    Routine DisableGridDummyHit() { return HideStyleItems(TAB_STYLE_HIT); }
    Routine DisableGridDummyAura() { return HideStyleItems(TAB_STYLE_AURA); }
    Routine DisableGridDummyPlace() { return HideStyleItems(TAB_STYLE_PLACE); }
    void UI_Style_Set_Select_Character(int DUMMY_ORDER_INDEX);
    void UI_Style_Set_Select_Sandbag(int DUMMY_ORDER_INDEX);
    void UI_Style_Set_Select_Hit(int DUMMY_ORDER_INDEX);
    void UI_Style_Set_Select_Aura(int DUMMY_ORDER_INDEX);
    void UI_Style_Set_Select_Place(int DUMMY_ORDER_INDEX, bool AVAILABE);
    // Nothing is sold for money from the Collection.
    void DO_Style_Buy_Sandbag(int /*DUMMY_ORDER_INDEX*/) {}
    void DO_Style_Buy_Hit(int /*DUMMY_ORDER_INDEX*/) {}
    void DO_Style_Buy_Aura(int /*DUMMY_ORDER_INDEX*/) {}
    void DO_Style_Buy_Place(int /*DUMMY_ORDER_INDEX*/) {}
    // Starts the routine that rebuilds the grids.
    void InitStyleMenu();
    void GenerateStyle_Character(int SEASON);
    void GenerateStyle_Sandbag(int SEASON);
    void GenerateStyle_Hit(int SEASON);
    void GenerateStyle_Aura(int SEASON);
    void GenerateStyle_Place(int SEASON);
    // The names count from 1 and the seasons from 0, so 003 asks for season 2, the third entry of
    // a list that holds one grid a season.
    void Button_StyleSeasonChance_001() { ChangeStyleSeason(0); }
    void Button_StyleSeasonChance_002() { ChangeStyleSeason(1); }
    void Button_StyleSeasonChance_003() { ChangeStyleSeason(2); }

    // -1 is none of the TAB_STYLE values, so no tab counts as open at first.
    int iTab_Style = -1;
    int iManualState = 0;  // 0 while the tour of the Collection is still due.
    int STYLE_SEASON = 0;
    int styleCurrentPlaceIndex = -1;
    // Two panels make up this menu and rest apart, the tab strip above the screen and the lists to
    // its left, so both must be moved whenever the menu changes.
    Handle<UI_Move_To_Target> UI_MENY_STYLE_TAB, UI_MENU_STYLE;
    Handle<Node> Style_Tab_Character_Light, Style_Tab_Sandbag_Light, Style_Tab_Hit_Light, Style_Tab_Aura_Light,
        Style_Tab_Place_Light;
    Handle<Node> objSpriteAnimationButton_RandomOn, objSpriteAnimationButton_RandomOff;
    std::vector<Handle<UI_Dummy_Character>> arUI_DummyCharacter;
    std::vector<Handle<UI_Dummy_Sandbag>> arUI_DummySandbag;
    std::vector<Handle<UI_Dummy_Hit>> arUI_DummyHit;
    std::vector<Handle<UI_Dummy_Aura>> arUI_DummyAura;
    std::vector<Handle<UI_Dummy_Place>> arUI_DummyPlace;
    Handle<ScrollView> Style_ScrollView_Dummies_Character, Style_ScrollView_Dummies_Sandbag,
        Style_ScrollView_Dummies_Hit, Style_ScrollView_Dummies_Aura, Style_ScrollView_Dummies_Place;
    // One a season; auras have no seasons.
    std::vector<Handle<Grid>> Style_Grid_Dummies_Character, Style_Grid_Dummies_Sandbag, Style_Grid_Dummies_Hit,
        Style_Grid_Dummies_Place;
    std::vector<Handle<Node>> Object_Preview_Dummies_Character, Object_Preview_Dummies_Sandbag,
        Object_Preview_Dummies_Hit, Object_Preview_Dummies_Place;
    // A single grid where the other kinds have a vector, so code that loops over the seasons has
    // to treat auras apart.
    Handle<Grid> Style_Grid_Dummies_Aura;
    Handle<Node> Object_Preview_Dummies_Aura;
    Handle<Node> Obj_ScrollBar_Character, Obj_ScrollBar_Sandbag, Obj_ScrollBar_Hit, Obj_ScrollBar_Aura,
        Obj_ScrollBar_Place;
    bool isFirstShowStyleCharacter = true, isFirstShowStyleSandbag = true, isFirstShowStyleHit = true,
         isFirstShowStyleAura = true, isFirstShowStylePlace = true;
    // False while the kind's list has yet to be centred on the current item.
    bool isFirstBeforeCharacterSelect = false, isFirstBeforeSandbagSelect = false, isFirstBeforeHitSelect = false,
         isFirstBeforeAuraSelect = false, isFirstBeforePlaceSelect = false;

private:
    // Main menus
    void SwitchMenu(int menu, int caller);

    // Status bar
    bool RefusedDuringPlay();
    bool RefusedDuringLesson();
    void LeaveForShop();
    void MarkLanguageButton(ImageWidget& chosen);

    // Play
    void PrepareMode(int mode);
    void StartNormalPlay();
    void StartMatch();
    void RestartNormalPlay();
    void ResumePlayScreen();
    void ResetPlayDisplay();
    void LeaveMatch();
    void ReturnToChampsMenu();
    void StartLiveMatch(const std::string& kind);

    // Display
    void FillNumberPools();
    void SetUpControls(bool both_punch);

    // Tutorials
    void InviteToJabJabAfterFirstGift();
    void InviteToJabJab(Action accept);
    void ShowPromptAfterPlay();

    // Death
    void EndMatch(int loser);
    void DismissDiePanel();
    void EndNormalPlay();
    void ScheduleEndButtons(float delay);
    void StepEndButtons();
    void OfferFreeContinue();
    void OfferContinueByAd();
    void PrepareTrackForContinue();

    // Back key. HandleBackKey is false for a refused press; the others say whether they took it.
    bool HandleBackKey();
    bool CloseTopPanel();
    bool IsWaiting() const;
    bool LeavePlay();
    bool CloseSidePage();
    void LeaveMenu();

    // Widgets
    void CoverBanner(bool& covered, int caller);
    void UncoverBanner(bool& covered, int caller);
    // Runs in every frame, whether a block is on or not, so it has to cope with an idle timer.
    void StepTouchBlock();
    void StepRankingSpinner();

    // Side pages
    void CloseRankingPage(int banner_caller);
    void ShowRanks(int first, int last);

    // Promotion
    void PressPromotion(int entry, Action open_store);
    int NextPlaySlotEntry();

    // Collection
    void ParkStyleGrids();
    // Menu_Out calls this as soon as the panels start to leave, so they may still be in sight
    // while it runs.
    void LeaveStyleMenu();
    // Called by OnFrame in whatever menu is current, so it has to cope with the Collection being
    // closed, and its idle path should stay cheap.
    void CentreStyleGrids();
    void StartStyleTour();
    void ShowStyleTab(int tab);
    void PresentStyleTab(int tab);
    // Takes the tab by value, so a running routine keeps its kind even if iTab_Style changes
    // meanwhile.
    Routine HideStyleItems(int tab);
    Routine RebuildStyleMenu();
    bool ClearStyleGrids();  // Says whether they held any cells.
    void ChangeStyleSeason(int season);

    RoutineHandle style_rebuild_;
};
