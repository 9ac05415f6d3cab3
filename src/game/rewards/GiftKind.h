#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/collection/ItemKind.h"

// What the gift box adds to a kind of item.
struct GiftKind {
    static std::span<const GiftKind> All();
    static const GiftKind* Find(int code);

    const ItemKind& Item() const { return *ItemKind::Find(code); }
    int Count() const { return static_cast<int>(Item().Items().size()); }
    int Weight() const;
    bool Excludes(int item) const;
    // What the box can give and the player lacks.
    std::vector<int> Missing() const;

    int code;  // ItemKind's number
    const char* icon;
    const std::vector<int>& excluded;
    int most_redraws;
    const char* error;
    std::string DB_PlayerGameData::*collection;
    int DB_PlayerGameData::*current;
    int (DB_PlayerGameData::*count_missing)() const;
    void (*equip)(int item);
};
