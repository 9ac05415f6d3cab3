#pragma once

#include <array>

#include "platform/Arrangement.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;
class Style_Dummy_Character;

// The panel that leads a new player through three short plays. The profile's newbie stage counts those done.
class UI_Newbie : public Component {
public:
    static constexpr int MAX_NEWBIE_TUTORIAL_STEPS = 3;
    static constexpr int NEWBIE_REWARD_COIN_1 = 30;
    static constexpr int NEWBIE_REWARD_COIN_2 = 70;
    static constexpr int NEWBIE_REWARD_COIN_3 = 150;
    static constexpr int kHitsOfFirstSteps = 5;

    // Raises the stage to that step's number and pays its reward. Does nothing for a step that is done already.
    static void CompleteStep(int number, Action on_ok);

    // Removes this component for a player who is not new.
    void Init();
    void Init_Text();
    void Show();
    void Dismiss() { SetActive(false); }

    void PressNewbie_Tutorial_1();
    void PressNewbie_Tutorial_2();
    void PressNewbie_Tutorial_3();

    void OnFrame() override;

    Handle<Style_Dummy_Character> st;  // stands at the current step
    std::array<Arrangement, MAX_NEWBIE_TUTORIAL_STEPS> fighter_at_step;
    Handle<LabelWidget> Label_Title;
    Handle<LabelWidget> Label_Reward_Coin_1, Label_Reward_Coin_2, Label_Reward_Coin_3;
    Handle<ImageWidget> Sprite_Button_Mode_1, Sprite_Button_Mode_2, Sprite_Button_Mode_3;
    Handle<LabelWidget> Label_Button_Mode_1, Label_Button_Mode_2, Label_Button_Mode_3;

private:
    static inline int LC = -1;
};
