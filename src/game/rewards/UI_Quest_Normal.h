#pragma once

#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// The screens of the normal quest.
class UI_Quest_Normal : public Component {
public:
    static UI_Quest_Normal* Ins();

    void Init();
    void Show_GenerateQuestNormal();
    void CheckQuestNormal_Die(int HIT, int COMBO, int COIN_THIS_STAGE, int PLAYING_TIME_SEC);
    void DismissQuestInfo_InPlayingScene();
    void DismissQuestInfo();

    Handle<LabelWidget> Label_Playing_Quest_Info;
    Handle<ImageWidget> spritePlayingQuestInfoGauge;

protected:
    void OnWake() override;
};
