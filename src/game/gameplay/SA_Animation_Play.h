#pragma once

#include <vector>

#include "platform/Scene.h"

// Shows objects at random intervals. They hide themselves again.
class SA_Animation_Play : public Component {
public:
    std::vector<Handle<Node>> m_gameobjects;
    float fRandomPlayMin = 0;
    float fRandomPlayMax = 10;

    void OnStart() override;
    void OnFrame() override;

private:
    float fRandomPlayDelay = 0;
    float fRandomPlayTime = 0;
};
