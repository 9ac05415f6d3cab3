/*
 * Reads and writes one board's rows in `standings`, and turns a rank into a league. Ranks are not
 * stored but follow from the order by merit and then row id, which Own counts and Ranks sorts by;
 * the two must agree. Around picks a window and leaves the reading to Ranks.
 */
#include "server/Board.h"

#include <algorithm>
#include <array>

#include "server/HouseFighters.h"

namespace server {

// With 100 ranked, the tiers end at 3, 30, 10, 30, 75 and 100. Tiers 3 and 4 are then empty, as
// `first` never moves back, and rank 40 falls in tier 5, which spans 31 to 75: 1 + 9 * 5 / 45
// makes grade 2. A rank beyond `ranked` can fall through to the lowest grade.
League League::Of(int rank, int ranked) {
    const std::array<int, kTiers> last_ranks = {3, 30, ranked / 10, ranked * 3 / 10, ranked * 3 / 4, ranked};
    int first = 1;
    for (int tier = 1; tier <= kTiers; ++tier) {
        const int last = last_ranks[tier - 1];
        if (rank <= last) return {tier, 1 + (rank - first) * kGrades / (last - first + 1)};
        first = std::max(first, last + 1);
    }
    return {kTiers, kGrades};
}

int Board::Count() const {
    return static_cast<int>(call_.database.First("SELECT count(*) FROM standings WHERE board = ?", {type_})->Int(0));
}

// The count includes the caller's own row, so the best has rank 1. The looks stay empty here.
std::optional<Standing> Board::Own() const {
    const auto own = call_.database.First(
        "SELECT merit, (SELECT count(*) FROM standings other WHERE other.board = own.board"
        "  AND (other.merit > own.merit OR (other.merit = own.merit AND other.id <= own.id)))"
        " FROM standings own WHERE board = ? AND account = ?",
        {type_, call_.account});
    if (!own) return std::nullopt;
    return Standing{static_cast<int>(own->Int(1)), call_.account, own->Real(0)};
}

std::vector<Standing> Board::Ranks(int first, int last) const {
    first = std::max(first, 1);
    // Must return early, since SQLite takes a negative LIMIT as no limit.
    if (last < first) return {};
    const auto rows = call_.database.Run(
        "SELECT account, merit, house_fighter, nickname, character, sandbag, hit, place, place_grade"
        " FROM standings LEFT JOIN accounts ON accounts.id = account"
        " WHERE board = ? ORDER BY merit DESC, standings.id LIMIT ? OFFSET ?",
        {type_, last - first + 1, first - 1});

    std::vector<Standing> standings;
    for (const Database::Row& row : rows) {
        const auto number = [&row](size_t column) { return static_cast<int>(row.Int(column)); };
        const Looks looks = row.Int(0) == 0 ? HouseLooks(number(2))
                                            : Looks{row.Text(3), number(4), number(5), number(6), number(7), number(8)};
        standings.push_back({first++, row.Int(0), row.Real(1), looks});
    }
    return standings;
}

std::vector<Standing> Board::Around(int rank, int count) const {
    // Of 100 with a count of 7, rank 98 gives 94 to 100 and rank 2 gives 1 to 7.
    const int first = std::max(1, std::min(rank - count / 2, Count() - count + 1));
    return Ranks(first, first + count - 1);
}

// Replacing gives the row a new, later id.
void Board::SetOwnMerit(double merit) {
    call_.database.Run("INSERT OR REPLACE INTO standings (board, account, merit) VALUES (?, ?, ?)",
                       {type_, call_.account, merit});
}

void Board::AddHouseFighter(int number, double merit) {
    call_.database.Run("INSERT INTO standings (board, house_fighter, merit) VALUES (?, ?, ?)", {type_, number, merit});
}

}  // namespace server
