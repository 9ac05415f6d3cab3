// The end of a play, and what it leaves in the profile.

#include "game/data/DB_Quest.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_DailyQuest.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

// About how many hits make a play count towards the next quest, for a player with that record.
int QuestPlayHits(int best_hits) {
    if (best_hits < 50) return KeloConfig::QUEST_PLAY_COUNT_NEED_HIT_50;
    if (best_hits < 100) return KeloConfig::QUEST_PLAY_COUNT_NEED_HIT_100;
    if (best_hits < 200) return KeloConfig::QUEST_PLAY_COUNT_NEED_HIT_200;
    if (best_hits < 300) return KeloConfig::QUEST_PLAY_COUNT_NEED_HIT_300;
    return KeloConfig::QUEST_PLAY_COUNT_NEED_HIT_OVER;
}

void CheckDailyQuests(int hits) { Ui().uiDailyQuest->CheckDailyQuestComplete(Play().PLAY_MODE, hits); }

}  // namespace

void SC_PlayerController::Die() {
    SC_PlayController& play = Play();
    if (!play.BothButtonsPunch()) Sandbag_Set_SortingLayer(false);
    play.Stop_Game();
    if (!bMe) return;

    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_DIE, 1, 0);
    Ui().NextPositionLabel_Disable();
    DismissNextPosition(5);
    if (play.IsPractice()) return;
    WriteRecords();
    AddToTotals();
}

void SC_PlayerController::WriteRecords() {
    switch (Play().PLAY_MODE) {
        case SC_PlayController::PLAY_MODE_ORIGINAL: WriteBasicRecords(); break;
        case SC_PlayController::PLAY_MODE_JABJAB: WriteJabJabRecords(); break;
        case SC_PlayController::PLAY_MODE_ASSAULT: WriteAssaultRecords(); break;
        case SC_PlayController::PLAY_MODE_100HITS: WriteHundredHitRecords(); break;
    }
}

void SC_PlayerController::WriteBasicRecords() {
    DB_PlayerGameData& profile = Profile();
    profile.SetSCORE_CURRENT(iScore);
    if (iScore > profile.SCORE_TOP()) {
        profile.SCORE_TOP_NEW_RECORD = true;
        profile.SetSCORE_TOP(iScore);
    }

    profile.SetHIT_CURRENT(iHit);
    profile.HIT_BEFORE = iHit;
    if (iHit > profile.HIT_TOP()) {
        profile.HIT_TOP_NEW_RECORD = true;
        profile.SetHIT_TOP(iHit);
        CheckDailyQuests(iHit);
        OS_Support::Ins()->UnlockAchievement_MaxHit(iHit);
    }

    profile.SetMAX_COMBO_CURRENT(iMaxCombo);
    profile.MAX_COMBO_BEFORE = iMaxCombo;
    if (iMaxCombo > profile.MAX_COMBO_TOP()) {
        profile.MAX_COMBO_TOP_NEW_RECORD = true;
        profile.SetMAX_COMBO_TOP(iMaxCombo);
        OS_Support::Ins()->UnlockAchievement_MaxCombo(iMaxCombo);
    }

    profile.SetMAX_PLAYTIME_CURRENT(fPlaytimeBefore);
    profile.MAX_PLAYTIME_BEFORE = fPlaytimeBefore;
    if (fPlaytimeBefore > profile.MAX_PLAYTIME_TOP()) {
        profile.MAX_PLAYTIME_TOP_NEW_RECORD = true;
        profile.SetMAX_PLAYTIME_TOP(fPlaytimeBefore);
    }
}

void SC_PlayerController::WriteJabJabRecords() {
    DB_PlayerGameData& profile = Profile();
    profile.SetHIT_CURRENT(iHit);
    if (iHit <= profile.MODE_JABJAB_HIT_TOP()) return;
    profile.MODE_JABJAB_TOP_NEW_RECORD = true;
    profile.SetMODE_JABJAB_HIT_TOP(iHit);
    CheckDailyQuests(iHit);
}

void SC_PlayerController::WriteAssaultRecords() {
    DB_PlayerGameData& profile = Profile();
    profile.SetHIT_CURRENT(iHit);
    if (iHit <= profile.MODE_ASSULT_HIT_TOP()) return;
    profile.MODE_ASSULT_TOP_NEW_RECORD = true;
    profile.SetMODE_ASSULT_HIT_TOP(iHit);
    CheckDailyQuests(iHit);
}

void SC_PlayerController::WriteHundredHitRecords() {
    DB_PlayerGameData& profile = Profile();
    profile.SetHIT_CURRENT(iHit);
    if (iHit < SC_PlayController::kHitsOfTimedRun) return;
    profile.MODE_100_HIT_COMPLETE = true;
    profile.SetMAX_PLAYTIME_CURRENT(fPlaytimeBefore);
    if (fPlaytimeBefore >= profile.MODE_100_PLAYTIME_FAST_TOP()) return;
    profile.MODE_100_PLAYTIME_FAST_TOP_NEW_RECORD = true;
    profile.SetMODE_100_PLAYTIME_FAST_TOP(fPlaytimeBefore);
}

void SC_PlayerController::AddToTotals() {
    DB_PlayerGameData& profile = Profile();
    const int new_hits = iHit - hits_in_totals;
    hits_in_totals = iHit;
    profile.SetTOTAL_HIT(profile.TOTAL_HIT() + new_hits);
    DB_Quest::SetQUEST_FOR_GENERATE_TOTAL_HIT(DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT() + new_hits);

    profile.SetPLAYING_TOTAL_COUNT_NORMAL(profile.PLAYING_TOTAL_COUNT_NORMAL() + 1);
    if (Random::Float(0.7f, 1) * QuestPlayHits(profile.HIT_TOP()) < iHit) {
        DB_Quest::SetQUEST_FOR_GENERATE_PLAY_COUNT(DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT() + 1);
    }
    OS_Support::Ins()->UnlockAchievement_AccHit(profile.TOTAL_HIT());
}
