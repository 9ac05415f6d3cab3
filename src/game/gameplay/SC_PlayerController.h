#pragma once

#include <array>
#include <vector>

#include "game/data/DB_Pattern.h"
#include "game/gameplay/UNIT.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class SC_PassionCoin;
class SC_Player;
class SC_Sandbag;
class SC_Sandbag_Next;

// One player's run of a play: its fighter, bags, markers and coins, its counters and its clock.
// A CALLER argument only names the call site.
class SC_PlayerController : public Component {
public:
    static constexpr int kBagPoolSize = 30;
    static constexpr int kMarkerStyles = 6;
    static constexpr int kAnySlot = 100;  // as a wanted slot: choose one by the rules
    static constexpr int kTargetLeft = 1;
    static constexpr int kTargetRight = 2;

    // Set in the scene.
    int iPlayerOrder = UNIT::PLAYER_ME;
    Handle<SC_Player> player;
    Handle<Node> OBJ_Sandbags;
    Handle<Node> OBJ_PassionCoins;
    std::array<Handle<SC_Sandbag_Next>, kMarkerStyles> arNextPositionSandbag;

    bool isInited = false;
    bool bMe = true;
    bool bStartGameStatus = false;  // the play runs: the buttons act and the clock advances
    float fPlaytime = 0;
    float fPlaytimeBefore = 0;  // as last shown

    std::vector<Handle<SC_Sandbag>> arSandbags;
    int iCurrentSandbagIndex = 0;
    int iGenerateSandbagCnt = 0;
    int SANDBAG_POS = -1;
    int SANDBAG_POS_NEXT = -1;
    int nextTargetDirection = -1;

    std::vector<Handle<SC_PassionCoin>> arPassionCoin;
    std::array<int, UNIT::OBJECT_POSITIONS.size()> arPassionCoinExist{};
    int PASSION_COIN_CNT = 0;

    int MODE_4_ASSULT_PHASE = 0;
    int MODE_4_ASSULT_PHASE_NEXT_CNT = 0;  // waves until the phase rises
    float fAssultModeSandbagSpeed = 80;
    int ASSULT_RND_HIT_NUMBER_MIN = 2;
    int ASSULT_RND_HIT_NUMBER_MAX = 2;

    // Counters. This device's are shown as they change.
    int SCORE() const { return iScore; }
    void SetSCORE(int value);
    int HIT() const { return iHit; }
    void SetHIT(int value);  // may end a newbie stage, and so kill the fighter or change the mode
    int MAX_COMBO() const { return iMaxCombo; }
    void SetMAX_COMBO(int value);
    int COIN_THIS_STAGE() const { return iCoinThisStage; }
    void SetCOIN_THIS_STAGE(int value);

    bool IsMe() const { return bMe && iPlayerOrder == UNIT::PLAYER_ME; }
    int GetPlayerPosition_Index() const;
    int Sandbag_Current_Position() const { return SANDBAG_POS; }
    int Sandbag_Next_Position() const { return SANDBAG_POS_NEXT; }

    // The life of a play.
    void Init();
    void ResetStageStatus(int CALLER);
    void InitValues();
    void Start_Game_Wait_State();
    void Start_Game();
    void Continue_Game_Init();
    void Continue_Game();
    void Stop_Game_To_Go_Main_Menu();
    void Die();

    // The two play buttons.
    void Move();
    void Attack();
    void TutorialAction();
    void AttackSandbag(UNIT::SIDE side);

    // After a newbie stage.
    void BackToNewbiePanel();
    void Newbie_BackToMain();
    void MakeManualStartReal();

    // Bags on the seven slots.
    void GenerateSandbag_Init(int CALLER, int NEXT_POS);
    void GenerateSandbag_Next(int NEXT_POS, float SPEED = 0);
    void GenerateSandbag(int CALLER, int NEW_NEXT_SANDBAG_POS, bool BEFORE_SANDBAG_SHOW);
    void GeneratePatternSandbag();
    void AddPatternSandbagCnt(int ADD);
    void ShowBeforeSandbag();
    void DismissSandbagAndNextPosition();
    void DisableAllSandbags();

    // Markers.
    SC_Sandbag_Next& CurrentMarker() const;  // of the style chosen in the settings
    void ShowNextPositionCurrent();
    void DismissNextPosition(int CALLER);
    void DismissNextPositionOne(int TYPE);

    // Jab-jab notes and assault runners.
    void GenerateNoteSandbag();
    void ModeAssult_ProcessingGeneratingSandbag();
    void CheckModeAssult_Leveling(int HIT);
    void GenerateSandbagModeAssult(int _SANDBAG_POS, float _SPEED);
    void GenerateSandbagModeAssultSpecial();

    // Coins.
    void Coin_Gameobject_Instantiate(int COUNT);
    bool Generate_PassionCoin(bool IS_ONLY_ONE, int FORCE_ADD);
    void AddPassionCoinCnt(int ADD);
    void PassionCoin_Gain(int GROUND_POS_INDEX, UNIT::SIDE side);
    void CollectCoins(int coins);  // adds them to the play's, times the best coin card, and rings them up

    // Looks.
    void Sandbag_Gameobject_Instantiate(int COUNT);
    void Sandbag_Gameobject_Change(int TYPE, bool ANI_RESET);
    void Sandbag_Set_SortingLayer(bool PLAYER_ALIVE);
    void Sandbag_AllActiveFalse();
    void StopAllSandbagMoving();
    void SetColorSandbag(float R, float G, float B, float A);
    void SetShaderColorSandbag();
    void Hit_Gameobject_Change(int CALLER, int PlayerOrder, int INDEX);
    void Aura_Gameobject_Change(int INDEX);
    void SetColor(float R, float G, float B, float A);
    void SetShaderColorCharacter(int CALLER, int TYPE_COLOR);
    void ShowTextEffect_Hit(Vec3 POS, int iHIT);
    void ShowTextEffect_Combo(Vec3 POS, int iHIT, int iCOMBO);
    void DoShadowBoxing();
    void StopShadowBoxing();
    void changeCharacterOrderBy();
    void changeCharacterRandom();

    void OnPhysicsStep() override;

private:
    void AdvancePlayTime();
    void ResetCounters();
    void ResetBagGenerator();
    void ResetAssault();

    bool IsBeginnerGuarded() const;

    void WriteRecords();
    void WriteBasicRecords();
    void WriteHundredHitRecords();
    void WriteJabJabRecords();
    void WriteAssaultRecords();
    void AddToTotals();
    void CheckLessonGoal();
    void EndNewbieStage(int number, Action on_ok);
    Routine Newbie_BackToMain_Do();
    void ShowFinalNewbiePopUp();

    SC_Sandbag& CurrentBag() const;
    void AdvanceBagPool();
    void ChooseFirstSlot();
    void FaceCurrentBag();
    void ChooseNextSlot(int wanted);
    int DrawNextSlot();
    int ApproachSlot(int bag_slot) const;
    int TakePatternSlot();
    bool IsPatternRunning() const { return iPatternPos < iPatternEnd; }

    bool IsWaveRunning() const { return iModeAssult_PatternPos < iModeAssult_PatternEnd; }
    void StartWave();
    void ServeWave();
    void WaitForNextWave();
    void SendRunners(int sides, float speed);

    Routine ShadowBox();

    int iScore = -1;
    int iHit = -1;
    int iMaxCombo = -1;
    int iCoinThisStage = -1;
    int hits_in_totals = 0;  // a continued play dies twice; its hits count once

    int iBeforeSandbagIndex = -1;  // the slot of the bag shown last
    int iHitUnderShortPlay = 0;
    int MODE_1_4_SANDBAG_PATTERN_GEN_CNT = 0;
    static constexpr int iLenPattern = 20;
    std::array<int, iLenPattern> arPatternSandbag{};
    int iPatternPos = 0;
    int iPatternEnd = 0;
    int PATTERN_TYPE_RANDOM = -1;

    int iLimite_ThisTimeCoin_Mode_JabJab = 0;
    int iAcc_ThisTimeCoin_Mode_JabJab = 0;
    int iCoinMode_JabJab = 0;
    int iLimite_ThisTimeCoin_Mode_Assault = 0;
    int iAcc_ThisTimeCoin_Mode_Assault = 0;
    int iCoinMode_Assault = 0;

    static inline std::vector<DB_Pattern::AssaultSandbagData> MODE_ASSULT_PATTERN;  // the running wave
    int iModeAssult_PatternPos = 0;
    int iModeAssult_PatternEnd = 0;
    int MODE_4_SANDBAG_PATTERN_GEN_CNT = 0;                   // waves asked for
    float fDelayTarget_ModeAssult_MainSandbag = 1;            // the pause between waves
    float fDelayPlayMode_Assult_MainSandbag = 0;              // the wave clock
    float fDelayPlayMode_Assult_MainSandbag_MinInterval = 0;  // since the last runner

    int iCharacterIndexOrderChange = 0;
    RoutineHandle corPlayCharacterAnimation;
    bool isBeforeGrayColorShader = false;  // the fighter was grey until this controller coloured it
};
