#pragma once

#include "platform/Scene.h"

// The ranking of the selected play mode.
class UI_Ranking_Page : public Component {
public:
    static UI_Ranking_Page* Ins();

    void Init();
    void DismissRankingList();
};
