#pragma once

// What the shop's purchases grant. The bake holds the shop's texts in every language to these numbers,
// so that a card never promises other amounts than it gives: this header includes nothing.

struct TrainerCardGrant {
    int diamonds, coins;
};

struct CoinCardGrants {
    int double_card, quadruple_card, octuple_card;
};

struct DiamondPackGrants {
    int first, second, third, fourth;
};

inline constexpr TrainerCardGrant kTrainerCardGrant{.diamonds = 400, .coins = 300};
inline constexpr CoinCardGrants kCoinCardCoins{.double_card = 1000, .quadruple_card = 2000, .octuple_card = 4000};
inline constexpr DiamondPackGrants kDiamondPacks{.first = 500, .second = 1200, .third = 5000, .fourth = 10'000};
