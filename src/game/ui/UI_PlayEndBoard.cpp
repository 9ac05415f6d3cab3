/*
 * Fills and animates the board after a normal play, and keeps its texts in the current language.
 * ShowEndScore_Normal shows the panel, lets the filler for the mode write the labels, and uses the
 * marks that it returns to choose which new-record marks slide in. A language change runs the same
 * fillers again but drops the marks, so the animations do not replay. isThumbUp carries the
 * filler's verdict to ShowThumbUP and has to be cleared before a new result is filled in.
 */
#include "game/ui/UI_PlayEndBoard.h"

#include "game/frame/KeloConfig.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/ui/Shorthand.h"
#include "platform/Format.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"

namespace {

// Exclusive bound: a best of 100 earns no thumb, 101 does.
constexpr int kHitsForThumbUp = 100;

struct MarkPath {
    Vec3 from, to;
    float delay;
};

// Each path keeps its y, so a mark enters sideways; the lower one starts a little later.
constexpr MarkPath kUpperMark{{-28423, 1772, 0}, {-9773, 1772, 0}, 0.3f};
constexpr MarkPath kLowerMark{{-28334, -1030, 0}, {-12771, -1030, 0}, 0.4f};

void SlideIn(TweenPosition& mark, bool earned, const MarkPath& path) {
    mark.SetActive(earned);
    if (!earned) return;
    // The path is written on each show because the second mark can take either one; Restart comes
    // after it so that the run uses the new ends.
    mark.from = path.from;
    mark.to = path.to;
    mark.delay = path.delay;
    mark.Restart();
}

std::string SecondsText(float seconds) { return Shortest(seconds) + '"'; }

}  // namespace

void UI_PlayEndBoard::OnStart() {
    for (Node* banner : {Obj_Champs_KO, Obj_Champs_Win, Obj_Champs_Lose}) banner->SetActive(false);
    isThumbUp = false;
    DismissThumbUp();
    DismissButton_QuestGetReward();
}

// The settings can be opened over the board.
void UI_PlayEndBoard::OnFrame() {
    // The stored code starts at -1, so the first frame can pass as well; the panel tests below
    // then decide whether there is anything to refill.
    if (std::exchange(language_code_, TD::LANGUAGE_CODE) == TD::LANGUAGE_CODE) return;
    if (Ui().iTab_Play == UI_Controller::TAB_PLAY_PLAYING_DIE && Obj_ResultPanel_Normal->IsActive())
        FillForMode(Play().PLAY_MODE);
    if (Obj_ResultPanel_Champs->IsActive()) CaptionMatch();
}

void UI_PlayEndBoard::ShowEndScore_Normal() {
    Obj_ResultPanel_Champs->SetActive(false);
    Obj_ResultPanel_Normal->SetActive(true);
    if (!Profile().IsNewbie()) {
        uiPlayTimeRewardBox->Refresh();
    } else {
        uiPlayTimeRewardBox->Dismiss();
    }
    // Only FillBasic writes the verdict, so without this a thumb from an earlier play would carry
    // over into another mode.
    isThumbUp = false;
    DismissThumbUp();
    tweenAlpha_Back_Shadow->Restart();
    tweenPosition_Current_Record->Restart();

    const Marks marks = FillForMode(Play().PLAY_MODE);
    ShowThumbUP();
    SlideIn(*tweenPosition_New_Record_Hit, marks.first, kUpperMark);
    // A combo record without a hit record moves up to the first place, so no gap is left above it.
    SlideIn(*tweenPosition_New_Record_MaxCombot, marks.second, marks.first ? kLowerMark : kUpperMark);
    if (marks.first) Ui().Show_GuildRankingPage();
}

UI_PlayEndBoard::Marks UI_PlayEndBoard::FillForMode(int mode) {
    auto& profile = Profile();
    switch (mode) {
        case SC_PlayController::PLAY_MODE_ORIGINAL: return FillBasic();
        case SC_PlayController::PLAY_MODE_JABJAB:
            return FillHitsOnly(profile.MODE_JABJAB_HIT_TOP(), profile.MODE_JABJAB_TOP_NEW_RECORD);
        case SC_PlayController::PLAY_MODE_ASSAULT:
            return FillHitsOnly(profile.MODE_ASSULT_HIT_TOP(), profile.MODE_ASSULT_TOP_NEW_RECORD);
        case SC_PlayController::PLAY_MODE_100HITS: return FillHundredHits();
        // An unknown mode earns nothing and leaves the labels as they were.
        default: return {};
    }
}

UI_PlayEndBoard::Marks UI_PlayEndBoard::FillBasic() {
    auto& profile = Profile();
    const TD& td = Texts();
    const std::string best_combo = std::to_string(profile.MAX_COMBO_TOP());
    FillHits(td.PLAY_TOP_HIT, profile.HIT_TOP());
    FillRightColumn({td.PLAY_TOP_MAX_COMBO, best_combo},
                    {td.PLAY_MAX_COMBO, std::to_string(profile.MAX_COMBO_CURRENT())});
    FillFirstMark({td.PLAY_TOP_HIT, std::to_string(profile.HIT_TOP())});
    Label_Play_Score_Panel_New_Record_2->SetText(td.NEW_RECORD);
    Label_Play_Score_Panel_New_Record_TOP_2->SetText(td.PLAY_MAX_COMBO);
    Label_NewRecord_MaxCombo_Number->SetText(best_combo);

    const Marks marks{profile.HIT_TOP_NEW_RECORD, profile.MAX_COMBO_TOP_NEW_RECORD};
    // The best is compared, not this run's hits: a new combo record with an older best of 150
    // earns the thumb too.
    isThumbUp = (marks.first || marks.second) && profile.HIT_TOP() > kHitsForThumbUp;
    return marks;
}

UI_PlayEndBoard::Marks UI_PlayEndBoard::FillHitsOnly(int record, bool is_new) {
    FillHits(Texts().PLAY_TOP_HIT, record);
    // Empty figures make FillRightColumn hide the column.
    FillRightColumn({}, {});
    FillFirstMark({Texts().PLAY_TOP_HIT, std::to_string(record)});
    Label_Play_Score_Panel_New_Record_2->SetText("");
    Label_Play_Score_Panel_New_Record_TOP_2->SetText("");
    return {.first = is_new};
}

UI_PlayEndBoard::Marks UI_PlayEndBoard::FillHundredHits() {
    auto& profile = Profile();
    const TD& td = Texts();
    const float best = profile.MODE_100_PLAYTIME_FAST_TOP();
    // A run that was not completed has no time to show, so the failure text stands in the value's
    // place under an empty caption.
    const Figure run = profile.MODE_100_HIT_COMPLETE ? Figure{td.PLAY_TIME, SecondsText(profile.MAX_PLAYTIME_CURRENT())}
                                                     : Figure{"", td.PLAY_FAILED};
    FillHits(td.PLAY_TARGET_HIT, 100);
    FillRightColumn({td.PLAY_MODE_100_HIT_TIME_RECORD, best < profile.kNoFastestTime ? SecondsText(best) : "-"}, run);
    FillFirstMark({td.PLAY_TIME, Shortest(best)});
    return {.first = profile.MODE_100_PLAYTIME_FAST_TOP_NEW_RECORD};
}

void UI_PlayEndBoard::FillHits(const std::string& caption, int figure) {
    Label_Play_Score_Panel_Top_Left->SetText(caption);
    Label_Hit_Top->SetText(std::to_string(figure));
    Label_Play_Score_Panel_Current_Left->SetText(Texts().PLAY_HIT);
    Label_Hit_Current->SetText(std::to_string(Profile().HIT_CURRENT()));
}

void UI_PlayEndBoard::FillRightColumn(const Figure& best, const Figure& current) {
    Label_Play_Score_Panel_Top_Right->SetText(best.caption);
    Label_Max_Combo_Top->SetText(best.value);
    Label_Play_Score_Panel_Current_Right->SetText(current.caption);
    Label_Max_Combo_Current->SetText(current.value);
    // The column goes by its best value alone; a dash is not empty and keeps it. The grid is laid
    // out afterwards because the set of shown columns may have changed.
    Label_Max_Combo_Top->GetNode().Parent()->SetActive(!best.value.empty());
    gridColumns->Reposition();
}

void UI_PlayEndBoard::FillFirstMark(const Figure& record) {
    Label_Play_Score_Panel_New_Record_1->SetText(Texts().NEW_RECORD);
    Label_Play_Score_Panel_New_Record_TOP_1->SetText(record.caption);
    Label_NewRecord_Hit_Number->SetText(record.value);
}

void UI_PlayEndBoard::ShowThumbUP() {
    if (!isThumbUp || Profile().GAME_REVIEW() == UI_Controller::kWentToStore) return;
    ObjThumbUp->SetActive(true);
    tweenAlphaThumbUp->Restart();
}

void UI_PlayEndBoard::DismissThumbUp() { ObjThumbUp->SetActive(false); }

void UI_PlayEndBoard::PressThumbUp() {
    DismissThumbUp();
    Ui().MakePopUp_Rating_GoTo_Market();
}

void UI_PlayEndBoard::ShowButton_Famousness() { objButton_Famousness->SetActive(true); }

void UI_PlayEndBoard::DismissButton_Famousness() { objButton_Famousness->SetActive(false); }

void UI_PlayEndBoard::ShowFamousButtonLighting() { objButton_FamousnessLighting->SetActive(true); }

void UI_PlayEndBoard::DismissFamousButtonLighting() { objButton_FamousnessLighting->SetActive(false); }

void UI_PlayEndBoard::ShowButton_QuestGetReward() {
    if (!KeloConfig::FLAG_NORMAL_QUEST_ON) return;
    Ui().Button_UI_BOT_QuestReward->SetActive(true);
    Ui().Button_UI_BOT_QuestReward_NotComplete->SetActive(false);
}

void UI_PlayEndBoard::DismissButton_QuestGetReward() {
    Ui().Button_UI_BOT_QuestReward->SetActive(false);
    // With quests off, the reward button is hidden and its counterpart left alone.
    if (KeloConfig::FLAG_NORMAL_QUEST_ON) Ui().Button_UI_BOT_QuestReward_NotComplete->SetActive(true);
}
