/*
 * Declares a page that keeps its translated captions apart from its profile values, so either set
 * can be rewritten alone.
 */
#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class LabelWidget;

// The player's page of records and collections.
class UI_MenuPlayer : public Component {
public:
    void InitText();
    // Takes a snapshot of the profile; call it again after a record or a collection has changed.
    void RefreshInfo();

    void OnFrame() override;

    Handle<LabelWidget> Label_User_Nickname;
    // Captions
    Handle<LabelWidget> Label_Champs_Total_Win, Label_Champs_Total_Win_Friendly, Label_Max_Hit, Label_Max_Combo,
        Label_Max_Alive, Label_Total_Hit, Label_Total_Coin, Label_Mode_100_Hits, Label_Mode_JabJab, Label_Mode_Assult,
        Label_Collection_Character, Label_Collection_Sandbag, Label_Collection_Hit, Label_Collection_Place,
        Label_Collection_Place_Famousness;
    // Values
    Handle<LabelWidget> Label_Collection_Champs_Total_Win, Label_Collection_Champs_Total_Win_Friendly,
        Label_Collection_Score_Max_Hit, Label_Collection_Score_Max_Combo, Label_Collection_Score_Max_Time,
        Label_Collection_Score_Total_hit, Label_PlayerTotalCoin, Label_Collection_Score_100_Hits,
        Label_Collection_Score_JabJab, Label_Collection_Score_Assult, Label_Collection_Cnt_Character,
        Label_Collection_Cnt_Sandbag, Label_Collection_Cnt_Hit, Label_Collection_Cnt_Place, Label_PlayerFamouseness;
    // Language code of the captions on show; -1 stands for none yet, so the first frame that sees
    // a real code writes them.
    int LC = -1;
};
