#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/Catalog.h"

class DB_PlayerGameData;

// One kind of item that the gift box gives, and how to reach it in the catalogs and the profile.
struct GiftKind {
    enum Code { kCharacter = 1, kSandbag = 2, kHit = 3, kPlace = 5 };

    static std::span<const GiftKind> All();
    static const GiftKind* Find(int code);

    const std::vector<int>& Items() const;  // of the season in force
    int Count() const { return static_cast<int>(Items().size()); }
    int Weight() const;
    bool Excludes(int item) const;
    // What the box can give and the player lacks.
    std::vector<int> Missing() const;

    Code code;
    const char* icon;
    const Catalog::Lists& order;
    const std::vector<int>& excluded;
    int most_redraws;
    const char* error;
    std::string DB_PlayerGameData::*collection;
    int DB_PlayerGameData::*current;
    int (DB_PlayerGameData::*count_missing)() const;
    bool (DB_PlayerGameData::*buy)(int item, bool is_gacha);
    std::string (*name)(int item);
    void (*equip)(int item);
};
