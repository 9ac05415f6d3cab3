#pragma once

namespace wire {

// A place climbs by its goals from grade 0 to this one. The record's "pu" carries the grade, both ways: the server
// stores the players' and makes up its house fighters' within it.
inline constexpr int kTopPlaceGrade = 7;

}  // namespace wire
