#pragma once

#include <string>

#include "game/data/Catalog.h"

class DB_PlayerGameData;
struct TextFields;

// What sets apart the four kinds of item that have a price. Auras have none.
struct ItemKind {
    static constexpr int kCharacter = 1;
    static constexpr int kSandbag = 2;
    static constexpr int kHit = 3;
    static constexpr int kAura = 4;
    static constexpr int kPlace = 5;

    static const ItemKind* Find(int number);  // none for an aura or an unknown number

    const std::vector<int>& Items() const;  // in the order of the season in force
    void Grant(int order_index) const;      // with its fanfare; any price is the caller's business

    int number;
    const Catalog::PriceTable& prices;
    const Catalog::Lists& seasons;
    const Catalog::Lists& commands;
    std::string (*name)(int item);
    bool (DB_PlayerGameData::*buy)(int index, bool is_gacha);

    int& used;  // the item that the player has put on during this visit to the Collection, or -1
    const char* use_event;

    std::string TextFields::*buy_heading;
    std::string TextFields::*buy_question;
    const char* heading_separator = "";
    bool given_for_attendance = false;
    bool announces_total_hits = false;  // whether that unlock shows a toast, as the other records do
};
