/*
 * Serves the catalog of hit effects: their prices, names and sounds. Prices are written as runs
 * and expanded at compile time, and the last run also fixes the count. InitDB_Hit fills the
 * command and season lists.
 */
#include "game/data/DB_Hit.h"

#include "game/frame/KeloManagerSound.h"
#include "game/texts/TD.h"
#include "items/Counts.h"

namespace {

using enum Catalog::PriceType;
using enum Catalog::Button;

// A price holds from its first effect up to the next row's. The last row prices the slots after the last effect, so
// it starts at the count.
struct PriceRun {
    int first;
    Catalog::Price price;
};

constexpr PriceRun kPriceRuns[] = {
    {0, {kMoney, 2}},       {1, {kBestCombo, 10}},  {2, {kBestCombo, 50}},  {3, {kBestHits, 250}},
    {4, {kBestHits, 700}},  {5, {kDiamonds, 137}},  {8, {kCommand, 0}},     {9, {kDiamonds, 167}},
    {15, {kDiamonds, 227}}, {16, {kDiamonds, 167}}, {19, {kDiamonds, 197}}, {27, {kDiamonds, 317}},
    {28, {kDiamonds, 197}}, {29, {kDiamonds, 227}}, {42, {kDiamonds, 317}}, {45, {kDiamonds, 437}},
    {46, {kDiamonds, 300}},
};

constexpr Catalog::PriceTable ExpandPrices() {
    Catalog::PriceTable prices{};
    // Each run overwrites everything from its first slot to the end, so the runs must stand in
    // rising order. Slot 6 is written by the first six runs and keeps the last of these, 137
    // diamonds.
    for (const PriceRun& run : kPriceRuns) std::fill(prices.begin() + run.first, prices.end(), run.price);
    return prices;
}

constexpr int kMagic = 3;
constexpr int kLightning = 4;

}  // namespace

// The last run starts at 46, so effects are 0 to 45, and slots 46 to 49 hold the price for later
// ones.
constinit const int DB_Hit::kCount = std::end(kPriceRuns)[-1].first;
static_assert(std::end(kPriceRuns)[-1].first == items::kHits,
              "the last run starts at the number of files of content/art/hits");
constinit const Catalog::PriceTable DB_Hit::arPrice = ExpandPrices();

void DB_Hit::InitDB_Hit() {
    // Position 0, which effect 8's price {kCommand, 0} points to.
    listCommandData.push_back({kRight, kBottom, kRight, kPressA});
    TOTAL_KIND_HIT = Catalog::BuildSeason(kCount, arHitIndexExceptGacha, listIndex_Hit, listIndex_Hit_Gacha);
}

DB_Hit::HitData DB_Hit::GetHitData(int hit_index) {
    HitData data;
    data.HIT_NAME = TD::Ins()->HitName(Catalog::IndexOrFirst(hit_index, TD::kHitNames));
    // Stored as given: only the name falls back to the first effect when the index is out of
    // range.
    data.hit_index = hit_index;
    if (hit_index == kMagic) data.SOUND_HIT = KeloManagerSound::SOUND_HIT_ELECTRONIC_001;
    if (hit_index == kLightning) data.SOUND_HIT = KeloManagerSound::SOUND_HIT_ELECTRONIC_002;
    // Both flags follow from whether a sound is set, so this has to come after the two tests
    // above.
    data.sound_first = data.isSoundable = !data.SOUND_HIT.empty();
    return data;
}
