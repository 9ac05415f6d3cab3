#pragma once

#include "platform/Layout.h"

class UI_Ranking_Column;

struct RankingRowStyle {
    Vec2 size;
    std::string_view look;
    float text_size = kSmall;
    Color name_color;
    bool detailed = false;  // with the grade, the percent and the word for the score
};

struct PortraitImages {
    Handle<ImageWidget> place, fighter;
};

// A fighter's icon overlapping a place's.
PortraitImages Portrait(Parent parent, Vec2 at, float height);

// Makes the node one player's row of a ranking.
UI_Ranking_Column& BuildRankingRow(Node& node, const RankingRowStyle& style);
