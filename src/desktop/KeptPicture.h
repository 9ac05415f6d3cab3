#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "desktop/PixelRow.h"

// The picture of what stands still in a frame, so that only what moves is painted each frame.
//
// The output is cut into cells. In each cell the picture holds the quads up to the first that has moved since the
// last frame, and the frame is painted over it from there on: the order of painting stays as it is, so the frame is
// the same to the pixel. A cell is painted anew when what it holds has changed, and when painting over it what it
// could hold has cost as much as that. What a cell holds is known by a hash of the quads' looks, in order.
class KeptPicture {
public:
    static constexpr int kCellRows = 32;     // of pixels
    static constexpr int kCellsInARow = 16;  // one bit each in a word

    // All that the pixels of a quad depend on.
    using Look = std::array<uint64_t, 12>;

    // Its texture must live while the picture holds it, so that no other texture takes its address.
    struct Part {
        Look look;
        int left, right, top, bottom;  // the columns and rows that it may touch
    };

    // Where a quad does not lie in a cell, but where it may: the cells of a row in which a part shows.
    using Cover = std::function<uint64_t(size_t part, int row)>;

    // The first part of a cell that is painted over the picture.
    struct Start {
        uint32_t part;
        int cell;
    };

    KeptPicture();
    ~KeptPicture();

    // Takes the parts of a frame, in the order of painting. Only for parts that have moved is the cover asked.
    // True when some cells are renewed, and then hold only parts of this frame.
    bool Sort(std::span<const Part> parts, int width, int height, const Cover& moved_cover);

    // Of a row of cells, by their first part.
    std::span<const Start> Starts(int row) const;
    // The row's cells that are to be painted anew: with the parts before their start, then kept.
    uint64_t Renewed(int row) const { return renewed_[row]; }
    // Of the columns [left, right) of the width that it was last sorted at.
    uint64_t CellsOf(int left, int right) const;
    int CellWidth() const { return cell_width_; }
    // Of the width that it was last sorted at.
    Argb* Row(int y) { return pixels_.get() + static_cast<size_t>(y) * width_; }
    // Of those that hold a part.
    size_t CellsKept() const;

private:
    struct Seen {
        uint64_t hash;
        int frames;  // in a row
    };
    // What a cell holds, from frame to frame.
    struct Cell {
        int count = -1;  // of parts; -1 when it is to be painted anew whatever it holds
        uint64_t hash = 0;
        int wasted = 0;  // parts painted over it, since it could have held them: when as many as it would hold, it does
        // The fewest parts before one that moved, of late: it holds no more, so that a spark that passes now and then
        // does not have it painted anew each time.
        int floor = INT_MAX;
        int floor_age = 0;  // in frames
        bool blank = true;  // its pixels are clear
    };
    struct Walk;

    int FramesSeen(uint64_t hash) const;
    void See(uint64_t hash, int frames);

    std::vector<Seen> seen_, seeing_;  // in the last frame and in this, open tables by hash
    std::vector<Cell> cells_;
    std::vector<Walk> walks_;        // of the last frame, a cell each
    std::vector<uint64_t> moved_;    // a row: the cells in which a part has moved
    std::vector<Start> starts_;      // kCellsInARow a row
    std::vector<uint64_t> renewed_;  // a row
    struct Free {
        void operator()(Argb* pixels) const { std::free(pixels); }
    };
    std::unique_ptr<Argb, Free> pixels_;
    std::vector<uint8_t> cell_of_column_;
    int width_ = 0, height_ = 0, cell_width_ = 1;
};
