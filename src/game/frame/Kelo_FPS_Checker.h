#pragma once

#include "platform/Scene.h"

class LabelWidget;

// A developer's aid: shows the frames of each second on a label.
class Kelo_FPS_Checker : public Component {
public:
    Handle<LabelWidget> Label_FPS;

protected:
    void OnFrame() override;

private:
    float delay = 0;
    int FPS_Count = 0;
};
