/*
 * Describes each kind of Collection item as one record, so that code for buying and using items
 * can work on any kind without a switch. A caller gets a record through Find, lists the current
 * season's items with Items and hands one over with Grant. A record refers to purchases and texts
 * by member pointers, which are applied to the profile and texts of the moment. What a record
 * leaves out keeps the default from ItemKind, as with given_for_attendance for everything but
 * characters.
 */
#include "game/collection/ItemKind.h"

#include <algorithm>

#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"

namespace {

// The names come straight from the texts: the catalogs' records follow a new language only a frame later.
const ItemKind kKinds[] = {
    {.number = ItemKind::kCharacter,
     .prices = DB_Character::arPrice,
     .seasons = DB_Character::listIndex_Character,
     .commands = DB_Character::listCommandData,
     .name = [](int item) { return Texts().CharacterName(item); },
     .buy = &DB_PlayerGameData::BuyCharacter,
     .used = KeloConfig::STYLE_USE_INDEX_CHARACTER,
     .use_event = "USE_CHARACTER",
     .buy_heading = &TD::STYLE_BUY_CHARACTER,
     .buy_question = &TD::STYLE_BUY_THAT_CHARACTER,
     .heading_separator = " : ",
     .given_for_attendance = true,
     .announces_total_hits = true},
    {.number = ItemKind::kSandbag,
     .prices = DB_Sandbag::arPrice,
     .seasons = DB_Sandbag::listIndex_Sandbag,
     .commands = DB_Sandbag::listCommandData,
     .name = [](int item) { return Texts().SandbagName(item); },
     .buy = &DB_PlayerGameData::BuySandbag,
     .used = KeloConfig::STYLE_USE_INDEX_SANDBAG,
     .use_event = "USE_SANDBAG",
     .buy_heading = &TD::STYLE_BUY_SANDBAG,
     .buy_question = &TD::STYLE_BUY_THAT_SANDBAG},
    {.number = ItemKind::kHit,
     .prices = DB_Hit::arPrice,
     .seasons = DB_Hit::listIndex_Hit,
     .commands = DB_Hit::listCommandData,
     .name = [](int item) { return Texts().HitName(item); },
     .buy = &DB_PlayerGameData::BuyHit,
     .used = KeloConfig::STYLE_USE_INDEX_HIT,
     .use_event = "USE_HIT",
     .buy_heading = &TD::STYLE_BUY_HIT,
     .buy_question = &TD::STYLE_BUY_THAT_HIT,
     .announces_total_hits = true},
    {.number = ItemKind::kPlace,
     .prices = DB_Place::arPrice,
     .seasons = DB_Place::listIndex_Place,
     .commands = DB_Place::listCommandData,
     .name = [](int item) { return Texts().PlaceName(item); },
     .buy = &DB_PlayerGameData::BuyPlace,
     .used = KeloConfig::STYLE_USE_INDEX_PLACE,
     .use_event = "USE_PLACE",
     .buy_heading = &TD::STYLE_BUY_PLACE,
     .buy_question = &TD::STYLE_BUY_THAT_PLACE},
};

}  // namespace

// Gives null for a number that no record has, so the result must be tested. Otherwise it points
// into the table above, stays valid while the program runs and must not be deleted.
const ItemKind* ItemKind::Find(int number) {
    const auto found = std::ranges::find(kKinds, number, &ItemKind::number);
    return found == std::end(kKinds) ? nullptr : found;
}

// The list is returned by reference and chosen at the time of the call. A caller that keeps it
// across a change of SEASON_STYLE still holds the former season's list.
const std::vector<int>& ItemKind::Items() const { return seasons.at(Profile().SEASON_STYLE()); }

// The record's member pointer selects the profile's purchase method for this kind. No price is
// compared here, so the caller has to settle that beforehand.
void ItemKind::Grant(int order_index) const {
    (Profile().*buy)(order_index, false);
    // Plays after the purchase call whatever its outcome, as no result is looked at.
    PlayUiSound(KeloManagerSound::SOUND_ETC_STYLE_BUY);
}
