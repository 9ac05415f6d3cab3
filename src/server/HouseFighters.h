#pragma once

#include "server/Board.h"

// The made-up fighters with whom a ladder starts, so that a lone player has opponents in every tier.
// They are numbered from 0, the best first.
namespace server {

inline constexpr int kHouseFighters = 500;

int HousePoints(int number);
Looks HouseLooks(int number);

}  // namespace server
