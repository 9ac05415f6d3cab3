#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Offers champs coins for an ad or for money. The ads and the purchase manager grant them.
class UI_PopUp_ChampsCoin : public Component {
public:
    void Init();
    void Show();
    void Dismiss();

    void ShowRewardedAD_ChampsCoin();
    void Purchase_ChampsCoin_100();
    void Purchase_ChampsCoin_300();
    void Purchase_ChampsCoin_10000();

    Handle<LabelWidget> Label_PopUp_ChampsCoin_Title;
    Handle<LabelWidget> Label_PopUp_ChampsCoin_AD, Label_PopUp_ChampsCoin_Price_AD;
    Handle<LabelWidget> Label_PopUp_ChampsCoin_100, Label_PopUp_ChampsCoin_Price_100;
    Handle<LabelWidget> Label_PopUp_ChampsCoin_300, Label_PopUp_ChampsCoin_Price_300;
    Handle<LabelWidget> Label_PopUp_ChampsCoin_10000, Label_PopUp_ChampsCoin_Price_10000;
};
