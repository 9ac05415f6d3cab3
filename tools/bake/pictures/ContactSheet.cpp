/*
 * Lays out painted items on labelled pages for people to look over. Items are first turned into
 * strips, a label with one or more frames, so that sprites, previews and clips share one path:
 * LayOut gives each frame a cell, and WritePage paints the cells into a PNG. The two public
 * functions differ only in which strips they gather, how they filter them and at what zoom. Strips
 * point into the items, which have to stay alive until the page is written.
 */
#include "bake/pictures/ContactSheet.h"

#include <map>
#include <regex>
#include <utility>

#include "bake/Bake.h"
#include "bake/pictures/Bitmap.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1560;
constexpr int kLabelHeight = 12;
// An estimate, used to reserve room for labels; the text itself is not measured.
constexpr int kLetterWidth = 6;
constexpr int kOverviewZoom = 2;
constexpr Rgba kPaper{44, 48, 66, 255};
constexpr Rgba kBackdrop{112, 130, 150, 255};

// A picture, or the frames of a clip side by side.
struct Strip {
    std::string label;
    std::vector<const Layer*> frames;
};

using Strips = std::vector<Strip>;

Strips Previews(const Item& item) {
    Strips strips;
    for (const Picture& preview : item.previews) strips.push_back({preview.name, {&preview.pixels}});
    return strips;
}

// Takes the sprites that go into the index and all the clips. A picture that serves only as a
// frame shows up within its clip.
Strips Contents(const Item& item) {
    Strips strips;
    for (const Sheet& sheet : item.sheets) {
        for (const Picture& picture : sheet.pictures) {
            if (picture.indexed) strips.push_back({picture.name, {&picture.pixels}});
        }
        for (const Clip& clip : sheet.clips) {
            // The clip run of fighters/wolf is labelled "wolf run". A name without a slash is used
            // whole, because rfind then gives npos and adding 1 wraps to 0.
            Strip& strip = strips.emplace_back(Strip{item.name.substr(item.name.rfind('/') + 1) + " " + clip.name});
            for (const Clip::Frame& frame : clip.frames) strip.frames.push_back(&sheet.pictures[frame.picture].pixels);
        }
    }
    return strips;
}

void Append(Strips& to, const Strips& more) { to.insert(to.end(), more.begin(), more.end()); }

struct Cell {
    std::string label;
    Layer pixels;
    Area place;
};

std::vector<Cell> LayOut(const Strips& strips, int zoom) {
    std::vector<Cell> cells;
    Shelves shelves(kPageWidth, 4);
    for (const Strip& strip : strips) {
        Area common;
        // All frames are cropped to one shared area, so that motion between them stays visible and
        // they do not jump about. Growing each by a pixel leaves a margin.
        for (const Layer* frame : strip.frames) common = common.Joined(frame->Extent().Grown(1));
        // Spreads the label over the cells of its strip. A label of 12 letters needs 72 pixels, 18
        // for each of 4 frames, and a narrower cell is widened to that. A strip needs at least one
        // frame here.
        const int label_share = static_cast<int>(strip.label.size() * kLetterWidth / strip.frames.size());
        std::string label = strip.label;
        for (const Layer* frame : strip.frames) {
            const int width = std::max(common.Width() * zoom, label_share);
            // Only the first cell gets the label; exchange leaves an empty one for the others.
            cells.push_back({std::exchange(label, ""), frame->Cropped(common),
                             shelves.Add(width, common.Height() * zoom + kLabelHeight)});
        }
    }
    return cells;
}

void WritePage(const Strips& strips, int zoom, const std::filesystem::path& file) {
    const std::vector<Cell> cells = LayOut(strips, zoom);
    // Starting from one pixel gives a valid image even when there are no strips.
    Area page{0, 0, 1, 1};
    for (const Cell& cell : cells) page = page.Joined(cell.place);
    Bitmap bitmap(page.Width(), page.Height());
    bitmap.Fill(page, kPaper);
    for (const auto& [label, pixels, place] : cells) {
        bitmap.Fill({place.left, place.top + kLabelHeight, place.right, place.bottom}, kBackdrop);
        bitmap.Draw(pixels, place.left, place.top + kLabelHeight, zoom);
        bitmap.Label(label, place.left, place.top + kLabelHeight - 3);
    }
    WriteIfChanged(file, bitmap.Png());
}

}  // namespace

void WriteContactSheets(std::span<const Item> items, const std::filesystem::path& folder) {
    std::map<std::string, Strips> pages;
    Strips clips;
    for (const Item& item : items) {
        // The first folder in the name decides the page; a name without a slash becomes a page of
        // its own.
        const std::string kind = item.name.substr(0, item.name.find('/'));
        const bool fighter = kind == "fighters";
        // Previews stand in for an item's contents where it has any. For fighters the clips are
        // not lost, as they are gathered separately below.
        Append(pages[fighter ? "characters" : kind], item.previews.empty() ? Contents(item) : Previews(item));
        if (fighter) Append(clips, Contents(item));
    }
    for (const auto& [name, strips] : pages) WritePage(strips, kOverviewZoom, folder / (name + ".png"));
    std::erase_if(clips, [](const Strip& s) { return s.label.ends_with("_Shadow") || s.label.ends_with("_Dash"); });
    WritePage(clips, 1, folder / "clips.png");
}

void WriteView(std::span<const Item> items, const std::string& pattern, int zoom, const std::filesystem::path& file) {
    Strips strips;
    for (const Item& item : items) {
        Append(strips, Previews(item));
        Append(strips, Contents(item));
    }
    const std::regex wanted(pattern);
    // The pattern may match anywhere in the label, so an empty one keeps every strip.
    std::erase_if(strips, [&](const Strip& strip) { return !std::regex_search(strip.label, wanted); });
    WritePage(strips, zoom, file);
}

}  // namespace bake
