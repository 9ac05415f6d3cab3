#include "server/HouseFighters.h"

#include <array>
#include <cmath>

#include "items/Counts.h"
#include "wire/PlaceGrades.h"

namespace server {
namespace {

// Their counts share no factor, so no two fighters get the same pair.
constexpr std::array kEpithets = {"Iron",  "Lucky",  "Dizzy", "Rapid",  "Mighty", "Sneaky", "Turbo", "Grumpy",
                                  "Tiny",  "Golden", "Rusty", "Wild",   "Sleepy", "Spicy",  "Big",   "Cosmic",
                                  "Jolly", "Stormy", "Lefty", "Silent", "Nimble", "Salty",  "Neon"};
constexpr std::array kNames = {"Badger", "Mitts",  "Otter",   "Noodle", "Comet",  "Moose",  "Pickle", "Hook", "Yak",
                               "Waffle", "Anvil",  "Gecko",   "Jab",    "Walrus", "Pepper", "Magpie", "Tofu", "Bison",
                               "Rivet",  "Turnip", "Knuckle", "Lynx",   "Mochi",  "Piston", "Heron"};
static_assert(kEpithets.size() * kNames.size() >= kHouseFighters);

// 0 for the last fighter, nearly 1 for the best.
double Strength(int number) { return 1 - (number + 1.0) / kHouseFighters; }

}  // namespace

// A newcomer's 1500 points lie in the lowest tier, a few wins below the next; the air gets thin near the top.
int HousePoints(int number) {
    const double strength = Strength(number);
    return static_cast<int>(1420 + 600 * strength + 900 * std::pow(strength, 6));
}

// Worked out on each read from the counts of the items, so a new fighter or bag changes them all.
Looks HouseLooks(int number) {
    return {.nickname = std::string(kEpithets[number * 7 % kEpithets.size()]) + " " + kNames[number % kNames.size()],
            .character = number * 7 % items::kFighters,
            .sandbag = number * 11 % items::kBags,
            .hit = number * 13 % items::kHits,
            .place = (number * 4 + number / items::kFighters) % items::kPlaces,
            .place_grade = static_cast<int>(Strength(number) * (wire::kTopPlaceGrade + 1))};
}

}  // namespace server
