#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;
class TweenColor;

// The play menu's mode selector and start button. The chosen mode is the play controller's PLAY_MODE.
class UI_MenuPlay : public Component, public Singleton<UI_MenuPlay> {
public:
    static constexpr int MODE_CONDITION_JABJAB = 0;
    static constexpr int MODE_CONDITION_ASSULT = 30;
    static constexpr int MODE_CONDITION_100HITS = 100;

    void Init();
    void LanguageInit();
    void InitModeName();
    void CheckModeCondition();
    void SetModeChange(int PLAY_MODE);
    void PressModeChangeLeft();
    void PressModeChangeRight();
    void PressButton_Play();

    void OnFrame() override;

    // The mode that the player chose last, whatever a lesson or a match has set since.
    static int StoredMode();

    static inline int LC = -1;

    Handle<ImageWidget> Sprite_ManuPlay_Button_Play, Sprite_Mode_Change_Right_Icon;
    Handle<LabelWidget> Label_MenuPlay_Mode_Name, Label_MenuPlay_Mode_Order_Number, Label_PassionGague_Mode_Name;
    Handle<TweenColor> tweenColor;  // Blinks the right arrow until it has been used.
    int iTutorialModeChangeSimple = 0;

private:
    void EndArrowHint();
};
