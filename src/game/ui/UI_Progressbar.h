#pragma once

#include <optional>
#include <string>

#include "platform/Action.h"
#include "platform/Handle.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// A modal spinner. When its time limit passes it hides, and tells nobody.
class UI_Progressbar : public Component {
public:
    static constexpr float kDefaultLimit = 6000;

    void Show(float DELAY = kDefaultLimit, const std::optional<std::string>& TEXT = std::nullopt,
              Action EVENT_DELEGATE = {});
    void Show(const std::string& TEXT, Action EVENT_DELEGATE = {});
    // Takes the touches at once, but stays invisible for AFTER_DELAY seconds. It has no limit.
    void ShowAfterDelay(float AFTER_DELAY);
    void Dismiss(int CALLER);
    void PushProgressbarButton();
    void ShowGameVersion();
    void DismissGameVersion();

    void OnFrame() override;

    Action del_doing;
    Handle<LabelWidget> Label_Progressbar_Text, Label_Button_Cance_Text, Label_GameVersion;
    Handle<Node> Button_Cancel, Rotation_Circle;
    Handle<ImageWidget> Sprite_BG;
    bool bShowProgressBar = false;
    float fDelayLimitProgressBar = 0;
    bool bShowProgressBarAfterDelay = false;
    float fShowProgressBarAfterDelay = 0;
    int LC_GameVersion = -1;

private:
    void Reveal(bool visible);
};
