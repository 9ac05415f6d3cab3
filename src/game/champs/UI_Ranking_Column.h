#pragma once

#include <string>

#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;

// One player's row in a ranking.
class UI_Ranking_Column : public Component {
public:
    // A new last row of the grid.
    static UI_Ranking_Column& Make(const std::string& template_name, Grid& grid, const std::string& name);
    static void RemoveAll(Grid& grid);

    // An unknown item shows as the first.
    static std::string CharacterIcon(int index);
    static std::string PlaceIcon(int index);

    void ShowPlayer(int tier, int rank, int character, int place, const std::string& nickname);

    Handle<ImageWidget> Sprite_Ranking_Tier_Icon;
    Handle<LabelWidget> Label_Ranking_Tier_Grade, Label_Ranking_Order;
    Handle<ImageWidget> Sprite_Chracter_Photo, Sprite_Field_Photo;
    Handle<LabelWidget> Label_Ranking_Nickname;
    Handle<LabelWidget> Label_Ranking_Score_Percent, Label_Ranking_Score_Type, Label_Ranking_Score_Value;
};
