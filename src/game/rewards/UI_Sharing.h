#pragma once

#include "platform/Scene.h"

// Asks before sharing the game's picture or its link. It stays active, to see the player come back from a share.
class UI_Sharing : public Component {
public:
    void PressSharing();
    void DoSharingProcess_Image();
    void PressSharing_URL();
    void DoSharingProcess_URL();
    void DoSharingProcess_URL_Cancel();

protected:
    void OnFocus(bool focused) override;

private:
    bool IS_START_SHARING_URL = false;
    double TIME_START_SHARING_URL = -1;
};
