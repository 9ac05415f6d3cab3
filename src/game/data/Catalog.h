#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the item catalogs have in common.
struct Catalog {
    // The first value of a price. Any other number marks a limited edition.
    enum PriceType {
        kNoPrice = -1,
        kMoney = 0,  // The second value is a price tier.
        kCoins = 1,
        kDiamonds = 2,
        kCommand = 3,  // The second value is a position in the kind's listCommandData.
        kBestHits = 4,
        kBestCombo = 5,
        kTotalHits = 6,
        kAttendance = 9,
    };

    // The buttons of a hidden command.
    enum Button { kLeft = 1, kRight, kTop, kBottom, kPressA, kReleaseA, kPressB, kReleaseB };

    using Price = std::array<int, 2>;  // A PriceType and its amount or threshold.
    using PriceTable = std::array<Price, 50>;
    using Lists = std::vector<std::vector<int>>;  // Item indices for each season, or buttons for each command.

    // The prices of a table's rows, then `filler` for the items to come.
    template <class Rows>
    static constexpr PriceTable Prices(const Rows& rows, Price filler) {
        PriceTable prices{};
        for (size_t i = 0; i < prices.size(); ++i) prices[i] = i < std::size(rows) ? rows[i].price : filler;
        return prices;
    }

    // Makes `count` items in index order the only season, and appends its gift-box pool. Returns the count.
    static int BuildSeason(int count, std::span<const int> not_in_gift_box, Lists& order, Lists& pools);

    // Where an item stands in the season in force, or -1.
    static int OrderIndex(const Lists& order, int item);

    // The index itself if there is such an item, else the first item's.
    static int IndexOrFirst(int index, int count) { return index >= 0 && index < count ? index : 0; }

    // An item's number in resource names: "001" for index 0.
    static std::string Serial(int index);

    // The numbers of a note in an item's baked art, where its measures are written once. A missing note is
    // reported, and gives none.
    static std::vector<float> ArtNumbers(const std::string& library, std::string_view note);
};
