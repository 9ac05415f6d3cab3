/*
 * Holds the price texts in won and dollars and switches the public PRICE fields between them.
 * InitPrice writes all the fields from one table, and GetPriceString reads them back, so its
 * answer follows the last currency set.
 */
#include "game/texts/TD.h"

namespace {

struct PriceTier {
    int tier;
    int won_amount;
    // Points to the static field that InitPrice overwrites. The views refer to string literals, so
    // switching copies no text and they stay valid.
    std::string_view* field;
    std::string_view won;
    std::string_view dollars;
};

constexpr PriceTier kPriceTiers[] = {
    {1, 1100, &TD::PRICE_1, "1,100원", "$ 0.99"},          {2, 2200, &TD::PRICE_2, "2,200원", "$ 1.99"},
    {3, 3300, &TD::PRICE_3, "3,300원", "$ 2.99"},          {4, 4400, &TD::PRICE_4, "4,400원", "$ 3.99"},
    {5, 5500, &TD::PRICE_5, "5,500원", "$ 4.99"},          {9, 9900, &TD::PRICE_9, "9,900원", "$ 8.49"},
    {10, 11000, &TD::PRICE_10, "11,000원", "$ 9.99"},      {20, 22000, &TD::PRICE_20, "22,000원", "$ 19.99"},
    {30, 33000, &TD::PRICE_30, "33,000원", "$ 29.99"},     {40, 44000, &TD::PRICE_40, "44,000원", "$ 39.99"},
    {50, 55000, &TD::PRICE_50, "55,000원", "$ 49.99"},     {90, 99000, &TD::PRICE_90, "99,000원", "$ 89.99"},
    {100, 110000, &TD::PRICE_100, "110,000원", "$ 99.99"},
};

}  // namespace

// Prices are in won until the first language is loaded.
constinit std::string_view TD::PRICE_1 = kPriceTiers[0].won;
constinit std::string_view TD::PRICE_2 = kPriceTiers[1].won;
constinit std::string_view TD::PRICE_3 = kPriceTiers[2].won;
constinit std::string_view TD::PRICE_4 = kPriceTiers[3].won;
constinit std::string_view TD::PRICE_5 = kPriceTiers[4].won;
// From here on index and tier part: row 5 holds tier 9, and row 12 holds tier 100. A row inserted
// in the table shifts the indexes after it.
constinit std::string_view TD::PRICE_9 = kPriceTiers[5].won;
constinit std::string_view TD::PRICE_10 = kPriceTiers[6].won;
constinit std::string_view TD::PRICE_20 = kPriceTiers[7].won;
constinit std::string_view TD::PRICE_30 = kPriceTiers[8].won;
constinit std::string_view TD::PRICE_40 = kPriceTiers[9].won;
constinit std::string_view TD::PRICE_50 = kPriceTiers[10].won;
constinit std::string_view TD::PRICE_90 = kPriceTiers[11].won;
constinit std::string_view TD::PRICE_100 = kPriceTiers[12].won;

// Only 1 means won; any other code gives dollars.
void TD::InitPrice(int COUNTRY_CODE) {
    for (const PriceTier& price : kPriceTiers) *price.field = COUNTRY_CODE == 1 ? price.won : price.dollars;
}

// Tier 9 and amount 9900 find the same row, "9,900원" or "$ 8.49". The largest tier is 100 and the
// smallest amount 1100, so the two cannot be confused.
std::string TD::GetPriceString(int INDEX) {
    for (const PriceTier& price : kPriceTiers) {
        if (INDEX == price.tier || INDEX == price.won_amount) return std::string(*price.field);
    }
    return "null";
}

std::string TD::GetDiscountRate(int RATE) { return "-" + std::to_string(RATE) + "%"; }

// A rate of 30 gives "[55ff55][-30%][ffffff]": the outer marks are colours, the inner brackets are
// part of the text.
std::string TD::GetDiscountRate_Color(int RATE) { return "[55ff55][" + GetDiscountRate(RATE) + "][ffffff]"; }
