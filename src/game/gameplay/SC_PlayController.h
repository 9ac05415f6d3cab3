#pragma once

#include <string>

#include "game/gameplay/AiSkill.h"
#include "platform/Scene.h"

class SC_PlayerController;

// Owns a play: its mode and type and the two players, to whom it hands on every step of the play's life.
class SC_PlayController : public Component {
public:
    static constexpr int PLAY_MODE_ORIGINAL = 1;
    static constexpr int PLAY_MODE_JABJAB = 2;
    static constexpr int PLAY_MODE_ASSAULT = 3;
    static constexpr int PLAY_MODE_100HITS = 4;
    static constexpr int PLAY_MODE_MAX = 4;
    static constexpr int PLAY_MODE_CHAMPS = PLAY_MODE_ORIGINAL;
    static constexpr int kPassionLessonMode = 99;
    static constexpr int kTutorialMode = 100;
    static constexpr int kHitsOfTimedRun = 100;

    static constexpr int PLAY_TYPE_0_MAIN_NO_PLAY = 0;
    static constexpr int PLAY_TYPE_1_NORMAL = 1;
    static constexpr int PLAY_TYPE_2_CHAMPS_AI = 2;
    static constexpr int PLAY_TYPE_3_CHAMPS_REAL = 3;
    static constexpr int PLAY_TYPE_4_CHAMPS_FRIENDLY = 4;

    // Values of PLAY_MODE_NEWBIE_NEED_HIT_CODE; 0 is an ordinary play.
    static constexpr int kNewbieFixedBagsCode = 4;
    static constexpr int kNewbieLastStageCode = 10;
    static constexpr int kTrainerDemoCode = 100000000;

    static inline bool isInited = false;
    static inline bool isPauseGamePlay = false;

    int PLAY_MODE = PLAY_MODE_ORIGINAL;
    bool PLAY_MODE_TEACHER = false;
    int PLAY_MODE_NEWBIE_NEED_HIT_CODE = 0;
    int PLAY_TYPE = -1;
    Handle<SC_PlayerController> playerController_1;  // this device
    Handle<SC_PlayerController> playerController_2;  // the opponent, hidden outside the championship

    static SC_PlayController* Ins();

    bool IsSinglePlay() const { return PLAY_TYPE == PLAY_TYPE_1_NORMAL; }
    bool IsAiMatch() const { return PLAY_TYPE == PLAY_TYPE_2_CHAMPS_AI; }
    bool IsLiveMatch() const {
        return PLAY_TYPE == PLAY_TYPE_3_CHAMPS_REAL || PLAY_TYPE == PLAY_TYPE_4_CHAMPS_FRIENDLY;
    }
    bool IsChampionship() const { return IsAiMatch() || IsLiveMatch(); }
    // One bag at a time stands on the seven slots, and a punch brings the next.
    bool HasStandingBags() const {
        return PLAY_MODE == PLAY_MODE_ORIGINAL || PLAY_MODE == PLAY_MODE_100HITS || PLAY_MODE == kTutorialMode;
    }
    // In jab-jab and assault the fighter stands still and each button punches to one side.
    bool BothButtonsPunch() const { return PLAY_MODE == PLAY_MODE_JABJAB || PLAY_MODE == PLAY_MODE_ASSAULT; }
    // Lessons, newbie stages and the trainer's demonstration: no records, coins or rapid hit.
    bool IsPractice() const { return PLAY_MODE >= 90 || PLAY_MODE_NEWBIE_NEED_HIT_CODE != 0; }

    void Init();
    void DropUnownedItems();  // A current item that is not owned gives way to the first of its kind.
    void SetPlayType(int TYPE);

    void ResetStageStatus(int CALLER);
    void GenerateSandbag_First(int CALLER);
    void Start_Game_Wait_State();
    void Start_Game();
    void Continue_Game_Init();
    void Continue_Game();
    void Stop_Game();
    void Stop_Game_To_Go_Main_Menu();

    // -1 for an order that is neither player.
    int getPlayerController_Score(int ORDER) const;
    int getPlayerController_Hit(int ORDER) const;
    int getPlayerController_MaxCombo(int ORDER) const;

    void SetCharacter(int PLAYER_ORDER, int iCHARACTER_INDEX);
    void SetHitEffect(int PLAYER_ORDER, int HIT_INDEX);
    void Aura_Gameobject_Change(int PLAYER_ORDER, int AURA_INDEX);

    // Order 2 dresses the opponent and gives it its skill; order 1 puts this device's own items back on.
    void InitChampsOpponentAIPlayerSetting(int CALLER, int PLAYER_ORDER, int RANKING_ORDER,
                                           const std::string& OPP_NICKNAME, int OPP_CHARACTER_INDEX,
                                           int OPP_SANDBAG_INDEX, int OPP_HIT_INDEX, int AURA_TYPE, int OPP_PLACE_INDEX,
                                           int OPP_PLACE_UPGRADE, bool IS_AI_PLAYER, float AI_START_DELAY,
                                           const AiSkill& skill);
    void InitLeagueOpponentPlayerSetting(int PLAYER_ORDER, int RANKING_ORDER, const std::string& NICKNAME,
                                         int CHARACTER_TYPE, int SANDBAG_TYPE, int HIT_TYPE, int AURA_TYPE,
                                         int PLACE_TYPE, int PLACE_UPGRADE, bool IS_AI_PLAYER);

private:
    SC_PlayerController* PlayerOf(int order) const;
    void WearOwnItems();
    void ArrangeSinglePlay();
    void ArrangeChampionship();
};
