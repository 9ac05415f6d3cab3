/*
 * Turns a constant table of bags into the records that the game reads, with name, animation,
 * sounds and way of leaving. A bag's index is its position in kBags, and the price table is made
 * from the same rows. InitDB_Sandbag prepares the command and index lists, while InitSandbagData
 * builds one record for each row through GetSandbagDataBase. GetSandbagData copies from those
 * records, or builds one on the spot while there are none.
 */
#include "game/data/DB_Sandbag.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloManagerSound.h"
#include "game/texts/TD.h"
#include "items/Counts.h"

namespace {

using enum Catalog::PriceType;
using enum Catalog::Button;
using Sound = KeloManagerSound;

constexpr int kFlies = DB_Sandbag::SANDBAG_DIE_TYPE_FLY;
constexpr int kAnimatesAndFlies = DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_FLY;
constexpr int kFades = DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY;

// A bag's height comes from its art, which draws it standing there.
struct Row {
    Catalog::Price price;
    int die_type = kFlies;
    // Null means that the bag has no hit sound of its own; its record then has isSoundable false.
    const char* hit_sound = nullptr;
    // Unlike hit_sound this must not be null, because a std::string is assigned from it.
    const char* select_sound = "";
};

// The position of a row is the index that also picks the bag's name and art, so inserting or
// moving a row would give later bags the wrong ones. The numbers in the comments are only a
// reading aid.
constexpr Row kBags[] = {
    /*  0 */ {{kMoney, 1}},
    /*  1 */ {{kBestHits, 100}},
    /*  2 */ {{kBestHits, 150}},
    /*  3 */ {{kBestHits, 300}},
    /*  4 */ {{kBestHits, 400}},
    /*  5 */ {.price = {kBestHits, 500}, .die_type = kFades},
    /*  6 */
    {.price = {kDiamonds, 137}, .die_type = kAnimatesAndFlies, .hit_sound = Sound::SOUND_HIT_IRON_001},
    /*  7 */ {{kDiamonds, 227}},
    /*  8 */ {{kDiamonds, 137}},
    /*  9 */ {{kDiamonds, 137}},
    /* 10 */ {{kDiamonds, 137}},
    /* 11 */ {{kDiamonds, 137}},
    /* 12 */ {{kDiamonds, 137}},
    /* 13 */ {{kDiamonds, 137}},
    /* 14 */ {{kDiamonds, 227}},
    /* 15 */ {{kDiamonds, 227}},
    /* 16 */ {.price = {kDiamonds, 167}, .hit_sound = Sound::SOUND_HIT_IRON_001},
    /* 17 */ {{kDiamonds, 227}},
    /* 18 */ {{kDiamonds, 167}},
    /* 19 */ {{kDiamonds, 167}},
    /* 20 */ {{kDiamonds, 227}},
    /* 21 */ {{kDiamonds, 167}},
    /* 22 */ {{kDiamonds, 167}},
    /* 23 */ {{kDiamonds, 167}},
    /* 24 */ {{kDiamonds, 167}},
    /* 25 */ {{kDiamonds, 197}},
    /* 26 */ {{kDiamonds, 227}},
    /* 27 */ {.price = {kDiamonds, 197}, .hit_sound = Sound::SOUND_HIT_IRON_002},
    /* 28 */ {{kDiamonds, 197}},
    /* 29 */ {{kDiamonds, 197}},
    /* 30 */ {{kDiamonds, 197}},
    /* 31 */ {{kDiamonds, 197}},
    /* 32 */ {{kDiamonds, 197}},
    /* 33 */ {{kDiamonds, 227}},
    /* 34 */ {{kDiamonds, 197}},
    /* 35 */ {{kDiamonds, 197}},
    /* 36 */ {.price = {kCommand, 1}, .hit_sound = Sound::SOUND_SANDBAG_COMIC_001},
    /* 37 */ {{kDiamonds, 197}},
    /* 38 */ {.price = {kDiamonds, 197}, .hit_sound = Sound::SOUND_HIT_IRON_003},
    /* 39 */ {{kDiamonds, 197}},
    /* 40 */ {{kDiamonds, 227}},
    /* 41 */ {.price = {kCommand, 0}, .select_sound = Sound::SOUND_SANDBAG_HUMAN_QUIBBET_3_HEORELRELREL},
};

std::string LibraryName(int bag) {
    // Bags 2, 3 and 4 carry a letter after the serial number, so the name for bag 3 ends in _B.
    const char* suffix = bag == 2 ? "_A" : bag == 3 ? "_B" : bag == 4 ? "_C" : "";
    return "SpriteAnimation_Sandbag_" + Catalog::Serial(bag) + suffix;
}

}  // namespace

// Constant initialization fixes these values before any code runs, so the initializers of other
// static objects can use them.
constinit const int DB_Sandbag::kCount = std::ssize(kBags);
static_assert(std::size(kBags) == items::kBags, "a row for each file of content/art/bags");
constinit const Catalog::PriceTable DB_Sandbag::arPrice = Catalog::Prices(kBags, {kDiamonds, 300});

void DB_Sandbag::InitDB_Sandbag() {
    // The order of the two pushes matters for their positions, 0 and 1. The kCommand rows carry
    // the same numbers: 0 for bag 41 and 1 for bag 36.
    listCommandData.push_back({kPressA, kLeft, kRight, kLeft, kRight, kTop, kBottom, kReleaseA});
    listCommandData.push_back(
        {kPressA, kReleaseA, kPressB, kReleaseB, kPressA, kReleaseA, kPressB, kReleaseB, kLeft, kLeft, kLeft});
    TOTAL_KIND_SANDBAG =
        Catalog::BuildSeason(kCount, arSandbagIndexExceptGacha, listIndex_Sandbag, listIndex_Sandbag_Gacha);
}

void DB_Sandbag::InitSandbagData() {
    // Names are copied into the records, so a new language needs a full rebuild; without the
    // clear, the new records would land behind the old ones.
    listSandbagData.clear();
    for (int bag = 0; bag < kCount; ++bag) listSandbagData.push_back(GetSandbagDataBase(bag));
}

int DB_Sandbag::GetSandbagOrderIndex(int sandbag_index) {
    const int order_index = Catalog::OrderIndex(listIndex_Sandbag, sandbag_index);
    if (order_index >= 0) return order_index;
    // A bag that is not in the list also replaces the player's current choice, so this lookup can
    // change the profile.
    DB_PlayerGameData::Ins()->SetCurrentSandbag_Index(0);
    return 0;
}

DB_Sandbag::SandbagData DB_Sandbag::GetSandbagData(int sandbag_index) {
    if (listSandbagData.empty()) return GetSandbagDataBase(sandbag_index);
    return listSandbagData[Catalog::IndexOrFirst(sandbag_index, kCount)];
}

DB_Sandbag::SandbagData DB_Sandbag::GetSandbagDataBase(int sandbag_index) {
    const int bag = Catalog::IndexOrFirst(sandbag_index, kCount);
    const Row& row = kBags[bag];

    SandbagData data;
    data.SANDBAG_NAME = TD::Ins()->SandbagName(bag);
    data.SANDBAG_ANIM_NAME = PATH_SANDBAG_ANIM + LibraryName(bag);
    const std::vector<float> height = Catalog::ArtNumbers(data.SANDBAG_ANIM_NAME, "height");
    // Only the first number is used, and art without a height puts the bag at 0.
    data.posY = height.empty() ? 0 : height.front();
    data.DIE_TYPE = row.die_type;
    // Only a bag that simply flies off gets 1. Bag 5 fades and bag 6 animates before flying, so
    // both get 2.
    data.actionKind = row.die_type == kFlies ? 1 : 2;
    data.SOUND_SELECT = row.select_sound;
    if (row.hit_sound) data.SOUND_HIT.push_back(row.hit_sound);
    data.isSoundable = !data.SOUND_HIT.empty();
    return data;
}
