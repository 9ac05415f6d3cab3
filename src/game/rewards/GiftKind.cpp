/*
 * Describes in one table how the gift box treats characters, sandbags, hits and places, and works
 * out what it can still give of each. A row holds member pointers into the player's profile and a
 * function that equips an item, so shared code can handle a kind without knowing which it is. Find
 * picks the row by ItemKind's number, and Missing sets the item list against the exclusions and
 * the profile's collection string.
 */
#include "game/rewards/GiftKind.h"

#include <algorithm>

#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/ui/Shorthand.h"

namespace {

using Data = DB_PlayerGameData;

// Codes must be unique, since Find stops at the first match, and known to ItemKind, since Item()
// dereferences what it finds there.
constexpr GiftKind kKinds[] = {
    {.code = ItemKind::kCharacter,
     .icon = "shop_menu_01",
     .excluded = DB_Character::arCharacterIndexExceptGacha,
     .most_redraws = 900,
     .error = "\nERROR : 1",
     .collection = &Data::COLLECTION_CHARACTER_01,
     .current = &Data::CURRENT_CHARACTER_INDEX,
     .count_missing = &Data::GetTotal_Gacha_Available_Character,
     .equip = [](int item) { Ui().UI_Style_Set_Select_Character(item); }},
    {.code = ItemKind::kSandbag,
     .icon = "shop_menu_02",
     .excluded = DB_Sandbag::arSandbagIndexExceptGacha,
     .most_redraws = 30,
     .error = "ERROR : 2",
     .collection = &Data::COLLECTION_SANDBAG_01,
     .current = &Data::CURRENT_SANDBAG_INDEX,
     .count_missing = &Data::GetTotal_Gacha_Available_Sandbag,
     .equip = [](int item) { Ui().UI_Style_Set_Select_Sandbag(item); }},
    {.code = ItemKind::kHit,
     .icon = "shop_menu_03",
     .excluded = DB_Hit::arHitIndexExceptGacha,
     .most_redraws = 900,
     .error = "ERROR : 3",
     .collection = &Data::COLLECTION_HIT_01,
     .current = &Data::CURRENT_HIT_INDEX,
     .count_missing = &Data::GetTotal_Gacha_Available_Hit,
     .equip = [](int item) { Ui().UI_Style_Set_Select_Hit(item); }},
    {.code = ItemKind::kPlace,
     .icon = "shop_menu_05",
     .excluded = DB_Place::arPlacePriceExceptGacha,
     .most_redraws = 900,
     .error = "ERROR : 4",
     .collection = &Data::COLLECTION_PLACE_01,
     .current = &Data::CURRENT_PLACE_INDEX,
     .count_missing = &Data::GetTotal_Gacha_Available_Place,
     .equip = [](int item) { Ui().UI_Style_Set_Select_Place(item, true); }},
};

}  // namespace

std::span<const GiftKind> GiftKind::All() { return kKinds; }

const GiftKind* GiftKind::Find(int code) {
    const auto found = std::ranges::find(kKinds, code, &GiftKind::code);
    // The result points into the static table, so nobody frees it; an unknown code gives null.
    return found == std::end(kKinds) ? nullptr : found;
}

// The product must stay a float: as a double, 30 characters would weigh 26 and shift every account's sequence.
int GiftKind::Weight() const {
    // 30 characters weigh 27, while 30 items of another kind weigh 30.
    return code == ItemKind::kCharacter ? TruncateToInt(0.9f * static_cast<float>(Count())) : Count();
}

bool GiftKind::Excludes(int item) const { return std::ranges::find(excluded, item) != excluded.end(); }

std::vector<int> GiftKind::Missing() const {
    std::vector<int> items = Item().Items();
    // The collection has one character per item, indexed by item number, with '0' for one not
    // owned. With items 0 to 3, item 3 excluded and "1010", only item 1 is left.
    std::erase_if(items, [this](int item) { return Excludes(item) || (Profile().*collection).at(item) != '0'; });
    return items;
}
