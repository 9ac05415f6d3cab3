#include "desktop/KeptPicture.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace {

// A part has stood still when it looks as it did in the last frame.
constexpr int kSettledFrames = 2;
// How long a cell remembers where a part moved.
constexpr int kForgetFrames = 30;
constexpr uint64_t kNoParts = 0x9e3779b97f4a7c15;

uint64_t HashOf(const KeptPicture::Look& look) {
    uint64_t hash = kNoParts;
    for (const uint64_t word : look) {
        hash = (hash ^ word) * 0xff51afd7ed558ccd;
        hash ^= hash >> 32;
    }
    return hash;
}

uint64_t Then(uint64_t parts, uint64_t part) { return (std::rotl(parts, 5) ^ part) * 0xc4ceb9fe1a85ec53; }

template <class Visit>
void ForEachBit(uint64_t bits, Visit visit) {
    for (; bits; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

// A cell's parts in one frame.
struct KeptPicture::Walk {
    static constexpr uint32_t kNone = UINT32_MAX;

    // A part that moved ends what the picture may hold.
    void Take(uint32_t part, uint64_t hash, bool settled, const Cell& cell) {
        if (after == kNone && still == cell.count) Judge(cell, part);
        if (at_floor == kNone && still == cell.floor) Floor(part);
        if (!settled) {
            moved_at = part;
            return;
        }
        parts = Then(parts, hash);
        ++still;
    }

    void Floor(uint32_t next) {
        at_floor = next;
        parts_to_floor = parts;
    }

    // Whether the parts that it held before are the same.
    void Judge(const Cell& cell, uint32_t next) {
        matched = parts == cell.hash;
        after = next;
    }

    uint64_t parts = kNoParts;
    int still = 0;  // parts before the first that moved
    uint32_t moved_at = kNone;
    uint32_t after = kNone;  // the first part after those that it held; none until they were judged
    bool matched = false;
    uint32_t at_floor = kNone;  // the first part after the floor
    uint64_t parts_to_floor = 0;
};

KeptPicture::KeptPicture() = default;
KeptPicture::~KeptPicture() = default;

uint64_t KeptPicture::CellsOf(int left, int right) const {
    const int first = cell_of_column_[left], last = cell_of_column_[right - 1];
    return (uint64_t{2} << last) - (uint64_t{1} << first);
}

// No part's hash is 0, which marks a free place.
int KeptPicture::FramesSeen(uint64_t hash) const {
    if (seen_.empty()) return 0;
    for (size_t at = hash & (seen_.size() - 1);; at = (at + 1) & (seen_.size() - 1)) {
        if (seen_[at].hash == hash) return seen_[at].frames;
        if (seen_[at].hash == 0) return 0;
    }
}

void KeptPicture::See(uint64_t hash, int frames) {
    size_t at = hash & (seeing_.size() - 1);
    while (seeing_[at].hash != 0 && seeing_[at].hash != hash) at = (at + 1) & (seeing_.size() - 1);
    seeing_[at] = {hash, frames};
}

std::span<const KeptPicture::Start> KeptPicture::Starts(int row) const {
    return std::span(starts_).subspan(static_cast<size_t>(row) * kCellsInARow, kCellsInARow);
}

bool KeptPicture::Sort(std::span<const Part> parts, int width, int height, const Cover& moved_cover) {
    const int rows = (height + kCellRows - 1) / kCellRows;
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        cell_width_ = std::max(1, (width + kCellsInARow - 1) / kCellsInARow);
        cell_of_column_.resize(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x) cell_of_column_[x] = static_cast<uint8_t>(x / cell_width_);
        cells_.assign(static_cast<size_t>(rows) * kCellsInARow, {});
        // Clear from the start, and only in memory once written: a cell that holds nothing need not be.
        const size_t count = static_cast<size_t>(width) * height;
        pixels_.reset(static_cast<Argb*>(std::calloc(count, sizeof(Argb))));
        if (!pixels_ && count > 0) throw std::bad_alloc();
    }

    seeing_.assign(std::bit_ceil(parts.size() * 2 + 1), {});
    walks_.assign(cells_.size(), {});
    moved_.assign(static_cast<size_t>(rows), 0);
    for (uint32_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const uint64_t hash = std::max<uint64_t>(HashOf(part.look), 1);
        const int frames = std::min(FramesSeen(hash) + 1, kSettledFrames);
        See(hash, frames);
        const bool settled = frames == kSettledFrames;
        const uint64_t bounds = CellsOf(part.left, part.right);
        for (int row = part.top / kCellRows; row <= (part.bottom - 1) / kCellRows; ++row) {
            const uint64_t cells = (settled ? bounds : moved_cover(i, row)) & ~moved_[row];
            if (!settled) moved_[row] |= cells;
            Walk* walks = &walks_[static_cast<size_t>(row) * kCellsInARow];
            const Cell* kept = &cells_[static_cast<size_t>(row) * kCellsInARow];
            ForEachBit(cells, [&](int cell) { walks[cell].Take(i, hash, settled, kept[cell]); });
        }
    }
    std::swap(seen_, seeing_);

    starts_.resize(cells_.size());
    renewed_.assign(static_cast<size_t>(rows), 0);
    bool any_renewed = false;
    for (size_t i = 0; i < cells_.size(); ++i) {
        Cell& cell = cells_[i];
        Walk& walk = walks_[i];
        const auto none = static_cast<uint32_t>(parts.size());
        if (walk.after == Walk::kNone && walk.still == cell.count) walk.Judge(cell, none);
        const uint32_t end = std::min(walk.moved_at, none);
        const int row = static_cast<int>(i / kCellsInARow), in_row = static_cast<int>(i % kCellsInARow);
        if (walk.at_floor == Walk::kNone && walk.still == cell.floor) walk.Floor(none);
        const int most = std::min(walk.still, cell.floor);
        // A part that moved where the cell held more has it painted anew, shallower.
        const bool cut_short = walk.moved_at != Walk::kNone && walk.still < cell.count;
        // A cell that could hold more is painted anew once painting over it has cost as much, so that a fighter or
        // a spark that passes does not have it painted over and over, and an animation that rests does.
        bool keep = walk.matched;
        if (keep) {
            cell.wasted = most > cell.count ? cell.wasted + most - cell.count : 0;
            keep = cell.wasted < most;
        }
        if (keep) {
            starts_[i] = {walk.after, in_row};
        } else {
            const bool to_floor = most < walk.still;
            cell.count = most;
            cell.hash = to_floor ? walk.parts_to_floor : walk.parts;
            cell.wasted = 0;
            starts_[i] = {to_floor ? walk.at_floor : end, in_row};
            // A cell that holds nothing and is clear already need not be cleared.
            if (cell.count > 0 || !cell.blank) {
                renewed_[row] |= uint64_t{1} << in_row;
                any_renewed = true;
            }
            cell.blank = cell.count == 0;
        }
        if (cut_short) {
            cell.floor = std::min(cell.floor, walk.still);
            cell.floor_age = 0;
        } else if (++cell.floor_age > kForgetFrames) {
            cell.floor = INT_MAX;
        }
    }
    for (auto row = starts_.begin(); row != starts_.end(); row += kCellsInARow) {
        std::ranges::sort(row, row + kCellsInARow, {}, &Start::part);
    }
    return any_renewed;
}

size_t KeptPicture::CellsKept() const {
    return std::ranges::count_if(cells_, [](const Cell& cell) { return cell.count > 0; });
}
