/*
 * Builds and fills the rows of a ranking grid. Make creates a row from a template under the grid,
 * and ShowPlayer then writes the parts that describe the player. The grade and score labels are
 * left to the caller, as is laying out the grid once its rows are in.
 */
#include "game/champs/UI_Ranking_Column.h"

#include "game/champs/Tier.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Place.h"
#include "game/gameplay/UNIT.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

UI_Ranking_Column& UI_Ranking_Column::Make(const std::string& template_name, Grid& grid, const std::string& name) {
    auto& row = *Templates::Instantiate<UI_Ranking_Column>(UNIT::PATH_PREFAB + template_name, grid.GetNode());
    row.GetNode().name = name;
    return row;
}

void UI_Ranking_Column::RemoveAll(Grid& grid) {
    for (Node* row : grid.GetNode().Children()) row->Destroy();
}

std::string UI_Ranking_Column::CharacterIcon(int index) {
    // The index is brought into range before it becomes part of the sprite name, so a character
    // this build does not know still gets an existing icon.
    return "character_icon_" + Catalog::Serial(Catalog::IndexOrFirst(index, DB_Character::kCount));
}

std::string UI_Ranking_Column::PlaceIcon(int index) {
    return DB_Place::arPlaceData.at(Catalog::IndexOrFirst(index, DB_Place::kCount)).PLACE_ICON_SPRITE_NAME;
}

void UI_Ranking_Column::ShowPlayer(int tier, int rank, int character, int place, const std::string& nickname) {
    Sprite_Ranking_Tier_Icon->SetSprite(Tier::Icon(Tier::kSmallIcon, tier));
    // Must follow SetSprite, because the size is taken from the sprite now set.
    Sprite_Ranking_Tier_Icon->UseNativeSize();
    Label_Ranking_Order->SetText(std::to_string(rank));
    Sprite_Chracter_Photo->SetSprite(CharacterIcon(character));
    Sprite_Field_Photo->SetSprite(PlaceIcon(place));
    Label_Ranking_Nickname->SetText(nickname);
}
