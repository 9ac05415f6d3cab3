/*
 * Does the list and lookup work that the item catalogs share. BuildSeason fills the lists that
 * OrderIndex later searches, and ArtNumbers reads measures out of the notes kept with an item's
 * art.
 */
#include "game/data/Catalog.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "game/data/DB_PlayerGameData.h"
#include "platform/Assets.h"
#include "platform/Format.h"

int Catalog::BuildSeason(int count, std::span<const int> not_in_gift_box, Lists& order, Lists& pools) {
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    // Replaces any earlier order, whereas the pool below is appended to those already there.
    order = {items};
    // Comes after the copy into order, so an excluded item leaves only the pool: with count 4 and
    // item 0 excluded, the order is 0 1 2 3 and the pool 1 2 3.
    for (const int item : not_in_gift_box) std::erase(items, item);
    pools.push_back(std::move(items));
    return count;
}

int Catalog::OrderIndex(const Lists& order, int item) {
    const size_t season = DB_PlayerGameData::Ins()->SEASON_STYLE();
    if (season >= order.size()) return -1;
    const std::vector<int>& items = order[season];
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::string Catalog::Serial(int index) { return Padded(index + 1, 3); }

std::vector<float> Catalog::ArtNumbers(const std::string& library, std::string_view note) {
    const SpriteLibrary* sheet = Assets::LoadLibrary(library);
    if (!sheet) return {};
    const auto found = std::ranges::find(sheet->notes, note, &std::pair<std::string, std::string>::first);
    if (found == sheet->notes.end()) {
        Assets::ReportMissing("note " + std::string(note), library);
        return {};
    }
    std::vector<float> numbers;
    const std::string& text = found->second;
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
        if (*next == ' ') {
            ++next;
            continue;
        }
        float number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        // Text that is no number ends the reading but keeps what came before: "12 -3.5 x 7" gives
        // 12 and -3.5.
        if (error != std::errc{}) break;
        numbers.push_back(number);
        next = after;
    }
    return numbers;
}
