/*
 * Turns the type and mode of a play into work for two players: the local one, who takes part in
 * single plays and championships alike, and the opponent, who joins only in a championship. Init
 * dresses the local player and readies both. SetPlayType must come before ResetStageStatus,
 * GenerateSandbag_First and Stop_Game, because those read the stored type and do nothing while it
 * is neither single play nor championship. Calls that take a player order go through PlayerOf and
 * ignore an order that it does not know.
 */
#include "game/gameplay/SC_PlayController.h"

#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_TopStatusbar.h"
#include "platform/Widgets.h"

namespace {

constexpr int kOpeningNotes = 6;  // enough to bring the first one beside the fighter

void ShowPurses(bool shown) {
    UI_TopStatusbar::Ins()->ShowTopStatusbar_Diamond(shown);
    UI_TopStatusbar::Ins()->ShowTopStatusbar_Coin(shown);
}

}  // namespace

SC_PlayController* SC_PlayController::Ins() { return Singleton<SC_PlayController>::Find(); }

// Callers must test the result, because an order that is neither player gives null.
SC_PlayerController* SC_PlayController::PlayerOf(int order) const {
    if (order == UNIT::PLAYER_ME) return playerController_1;
    if (order == UNIT::PLAYER_PVP_ENEMYI) return playerController_2;
    return nullptr;
}

void SC_PlayController::Init() {
    // This comes first because the steps below read the current indices from the profile and would
    // otherwise put on an item that is not owned or not in the catalog.
    DropUnownedItems();
    playerController_1->Init();
    WearOwnItems();
    PlaceController::Ins()->SetPlace(1, Profile().GetCurrentPlace_Index());
    // WearOwnItems only stores the character and hit indices. This reset loads the data, clips and
    // hit effect from them, so it has to come later.
    playerController_1->player->ResetPlayer(1);
    playerController_2->Init();
    isInited = true;
}

void SC_PlayController::DropUnownedItems() {
    using Data = DB_PlayerGameData;
    Data& profile = Profile();
    // Pointers to members let one check serve all four kinds of item. The range tests run before
    // the ownership query, so that query never sees an index outside the catalog. With a count of
    // 5, a stored 5 or -1 becomes 0 at once, while a stored 3 becomes 0 only if it is not owned.
    const auto check = [&](int current, int count, bool (Data::*owns)(int), void (Data::*select)(int)) {
        if (current < 0 || current >= count || !(profile.*owns)(current)) (profile.*select)(0);
    };
    check(profile.getCurrentCharacter_Index(), DB_Character::kCount, &Data::IsAvailable_Character,
          &Data::SetCurrentCharacter_Index);
    check(profile.getCurrentSandbag_Index(), DB_Sandbag::kCount, &Data::IsAvailable_Sandbag,
          &Data::SetCurrentSandbag_Index);
    check(profile.getCurrentHit_Index(), DB_Hit::kCount, &Data::IsAvailable_Hit, &Data::SetCurrentHit_Index);
    check(profile.GetCurrentPlace_Index(), DB_Place::kCount, &Data::isAvailable_Place, &Data::SetCurrentPlace_Index);
}

// The fighter shows them from its next reset on.
void SC_PlayController::WearOwnItems() {
    const DB_PlayerGameData& profile = Profile();
    playerController_1->player->SetCharacterIndex(profile.getCurrentCharacter_Index());
    playerController_1->Sandbag_Gameobject_Change(profile.getCurrentSandbag_Index(), true);
    playerController_1->player->SetHitIndex(5, profile.getCurrentHit_Index());
}

void SC_PlayController::SetPlayType(int TYPE) {
    // The type is stored first because the tests below read it. At most one of them holds, and the
    // main menu type arranges neither player.
    PLAY_TYPE = TYPE;
    if (TYPE == PLAY_TYPE_0_MAIN_NO_PLAY) ShowPurses(true);
    if (IsSinglePlay()) ArrangeSinglePlay();
    if (IsChampionship()) ArrangeChampionship();
}

// Undoes what a championship leaves behind: the opponent is hidden, the gauge goes back to one
// player and the clock is shown again. The purses are left as they are.
void SC_PlayController::ArrangeSinglePlay() {
    playerController_1->Sandbag_Set_SortingLayer(true);
    playerController_2->SetActive(false);

    UI_Controller& ui = Ui();
    ui.SetGuage_Passion_Type(1);
    ui.SetGauge_Passion_Rate(1);
    ui.Label_GamePlayingSec->SetActive(true);
}

void SC_PlayController::ArrangeChampionship() {
    ShowPurses(false);
    // A fighter with this flag set ignores manual presses and obeys only its AI. It must be off in
    // a live match, where the opponent's presses would otherwise be dropped.
    // InitChampsOpponentAIPlayerSetting writes the same flag, so the later call wins.
    playerController_2->player->bAI_Player = IsAiMatch();
    playerController_1->Sandbag_Set_SortingLayer(true);
    playerController_2->SetActive(true);
    playerController_2->Sandbag_Set_SortingLayer(true);

    UI_Controller& ui = Ui();
    ui.SetGuage_Passion_Type(2);
    ui.SetGauge_Passion_Rate_PvP_ME(1);
    ui.SetGauge_Passion_Rate_PvP_OPPONENT(1);
    ui.Label_GamePlayingSec->SetActive(false);
}

void SC_PlayController::ResetStageStatus(int CALLER) {
    // The stage is reset before shadow boxing starts, and both players go through the same two
    // steps in that order.
    const auto reset = [CALLER](SC_PlayerController& run) {
        run.ResetStageStatus(CALLER);
        run.DoShadowBoxing();
    };
    if (IsSinglePlay() || IsChampionship()) reset(*playerController_1);
    if (IsChampionship()) reset(*playerController_2);
}

// Assault gets its runners while it runs, and a live opponent's first bag comes from the peer.
void SC_PlayController::GenerateSandbag_First(int CALLER) {
    // A championship gives the local player bags whatever the mode, but a single play does so only
    // in a mode with standing bags. An AI match thus fills both sides, a live match only this one,
    // and a single jab-jab play skips both calls and gets its six notes below.
    if (IsChampionship() || (IsSinglePlay() && HasStandingBags())) {
        playerController_1->GenerateSandbag_Init(CALLER, SC_PlayerController::kAnySlot);
    }
    if (IsAiMatch()) playerController_2->GenerateSandbag_Init(CALLER, SC_PlayerController::kAnySlot);
    if (IsSinglePlay() && PLAY_MODE == PLAY_MODE_JABJAB) {
        for (int i = 0; i < kOpeningNotes; ++i) playerController_1->GenerateNoteSandbag();
        // Jab-jab starts to drain passion as soon as its notes are out. ResetPlayer clears this
        // flag, so the call must come after the reset.
        playerController_1->player->SetPassion_HP_Reduce();
    }
}

void SC_PlayController::Start_Game_Wait_State() {
    // Both players are told whatever the type, so the hidden opponent of a single play gets this
    // call too. Start_Game does the same.
    playerController_1->Start_Game_Wait_State();
    playerController_2->Start_Game_Wait_State();
}

void SC_PlayController::Start_Game() {
    playerController_1->Start_Game();
    playerController_2->Start_Game();
}

// Only the local player can go on after a death; the opponent is not told.
void SC_PlayController::Continue_Game_Init() { playerController_1->Continue_Game_Init(); }

void SC_PlayController::Continue_Game() { playerController_1->Continue_Game(); }

// Clears only the started flags of the players who take part. Scores and counters stay readable
// for the getters below.
void SC_PlayController::Stop_Game() {
    if (IsSinglePlay() || IsChampionship()) playerController_1->bStartGameStatus = false;
    if (IsChampionship()) playerController_2->bStartGameStatus = false;
}

void SC_PlayController::Stop_Game_To_Go_Main_Menu() {
    playerController_1->Stop_Game_To_Go_Main_Menu();
    playerController_2->Stop_Game_To_Go_Main_Menu();
    // The opponent is hidden only after it has been told to stop. PLAY_TYPE keeps its value until
    // the next SetPlayType.
    playerController_2->SetActive(false);
}

int SC_PlayController::getPlayerController_Score(int ORDER) const {
    const SC_PlayerController* run = PlayerOf(ORDER);
    return run ? run->SCORE() : -1;
}

int SC_PlayController::getPlayerController_Hit(int ORDER) const {
    const SC_PlayerController* run = PlayerOf(ORDER);
    return run ? run->HIT() : -1;
}

int SC_PlayController::getPlayerController_MaxCombo(int ORDER) const {
    const SC_PlayerController* run = PlayerOf(ORDER);
    return run ? run->MAX_COMBO() : -1;
}

void SC_PlayController::SetCharacter(int PLAYER_ORDER, int iCHARACTER_INDEX) {
    // The order plus one is just a caller label, which SC_Player ignores.
    if (auto* run = PlayerOf(PLAYER_ORDER)) run->player->SetCharacter(PLAYER_ORDER + 1, iCHARACTER_INDEX, true);
}

void SC_PlayController::SetHitEffect(int PLAYER_ORDER, int HIT_INDEX) {
    if (auto* run = PlayerOf(PLAYER_ORDER)) run->Hit_Gameobject_Change(2 * PLAYER_ORDER, PLAYER_ORDER, HIT_INDEX);
}

void SC_PlayController::Aura_Gameobject_Change(int PLAYER_ORDER, int AURA_INDEX) {
    if (auto* run = PlayerOf(PLAYER_ORDER)) run->Aura_Gameobject_Change(AURA_INDEX);
}

void SC_PlayController::InitChampsOpponentAIPlayerSetting(int /*CALLER*/, int PLAYER_ORDER, int /*RANKING_ORDER*/,
                                                          const std::string& OPP_NICKNAME, int OPP_CHARACTER_INDEX,
                                                          int OPP_SANDBAG_INDEX, int OPP_HIT_INDEX, int /*AURA_TYPE*/,
                                                          int OPP_PLACE_INDEX, int OPP_PLACE_UPGRADE, bool IS_AI_PLAYER,
                                                          float AI_START_DELAY, const AiSkill& skill) {
    // The local player needs nothing from the opponent's arguments: it wears its own items again
    // and is reset to show them, and the next test then ends the call.
    if (PLAYER_ORDER == UNIT::PLAYER_ME) {
        WearOwnItems();
        playerController_1->player->ResetPlayer(21);
    }
    if (PLAYER_ORDER != UNIT::PLAYER_PVP_ENEMYI) return;

    Ui().SetPvPNicknameMy(OS_Support::GPGS_NICKNAME);
    Ui().SetPvPNicknameOpponent(OPP_NICKNAME);

    SC_Player& opponent = *playerController_2->player;
    SetCharacter(UNIT::PLAYER_PVP_ENEMYI, OPP_CHARACTER_INDEX);
    playerController_2->Sandbag_Gameobject_Change(OPP_SANDBAG_INDEX, true);
    // Only stores the index. The effect is loaded from it by SetCharacter, which ResetPlayer calls
    // again.
    opponent.SetHitIndex(5, OPP_HIT_INDEX);
    PlaceController::Ins()->SetPlace(PlaceController::kOpponentCaller, OPP_PLACE_INDEX, OPP_PLACE_UPGRADE, true, false);

    opponent.bAI_Player = IS_AI_PLAYER;
    opponent.dAI_Start_Delay = AI_START_DELAY;
    opponent.SetSkill(skill);
    // Stays last, so that the flag, the start delay and the skill are in place when the AI is set
    // up.
    opponent.InitAI();
}

void SC_PlayController::InitLeagueOpponentPlayerSetting(int PLAYER_ORDER, int RANKING_ORDER,
                                                        const std::string& NICKNAME, int CHARACTER_TYPE,
                                                        int SANDBAG_TYPE, int HIT_TYPE, int AURA_TYPE, int PLACE_TYPE,
                                                        int PLACE_UPGRADE, bool IS_AI_PLAYER) {
    // A league opponent takes the same path with no start delay and the skill of a default
    // AiProfile.
    InitChampsOpponentAIPlayerSetting(2, PLAYER_ORDER, RANKING_ORDER, NICKNAME, CHARACTER_TYPE, SANDBAG_TYPE, HIT_TYPE,
                                      AURA_TYPE, PLACE_TYPE, PLACE_UPGRADE, IS_AI_PLAYER, 0, AiProfile{}.Skill());
}
