#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Action.h"

namespace server {

// How a fighter appears to others.
struct Looks {
    std::string nickname;
    int character = 0, sandbag = 0, hit = 0, place = 0, place_grade = 0;
};

struct Standing {
    int rank = 0;         // from 1
    int64_t account = 0;  // 0 for a house fighter
    double merit = 0;
    Looks looks;
};

// Tier 1 is the highest of six, and grade 1 the highest fifth of a tier.
struct League {
    static constexpr int kTiers = 6;
    static constexpr int kGrades = 5;

    static League Of(int rank, int ranked);

    int tier = 0, grade = 0;
};

// One ranking, as a call sees it: the greater merit first, and of equals the one reached earlier.
class Board {
public:
    static constexpr int kLadder = 100;
    static constexpr int kPage = 7;

    Board(const Call& call, int type) : call_(call), type_(type) {}

    int Count() const;
    std::optional<Standing> Own() const;
    std::vector<Standing> Ranks(int first, int last) const;
    // As many as there are, shifted to fit near either end.
    std::vector<Standing> Around(int rank, int count) const;

    void SetOwnMerit(double merit);
    void AddHouseFighter(int number, double merit);

private:
    const Call& call_;
    int type_;
};

}  // namespace server
