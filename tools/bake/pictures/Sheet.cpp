/*
 * Packs the pictures of a sheet into one PNG and describes it in lines of text. AddFrame collects
 * the frames and reuses equal ones, Arrange finds a place for each picture, and Pack draws them
 * and writes the description. Clips refer to pictures by index, so the order of Sheet::pictures
 * must survive every step.
 */
#include "bake/pictures/Sheet.h"

#include <fmt/format.h>

#include <numeric>

#include "bake/pictures/Bitmap.h"

namespace bake {
namespace {

constexpr int kGap = 1;

// Shelves of the tallest pictures first, in a roughly square sheet.
std::vector<Area> Arrange(const std::vector<Picture>& pictures) {
    size_t total = 0;
    for (const Picture& picture : pictures) total += picture.pixels.Extent().Grown(kGap).Size();
    // The tenth on top leaves room for what shelves waste: a total of 10000 gives a width of 110.
    const int width = static_cast<int>(std::sqrt(static_cast<double>(total)) * 1.1);

    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal heights in the sheet's order, so the layout depends on nothing
    // else.
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return pictures[i].pixels.Extent().Height(); });

    std::vector<Area> places(pictures.size());
    Shelves shelves(width, kGap);
    for (const size_t i : order) {
        // Stored under the picture's own index, not its rank by height.
        places[i] = shelves.Add(pictures[i].pixels.Extent().Width(), pictures[i].pixels.Extent().Height());
    }
    return places;
}

std::string Describe(const Clip& clip) {
    std::string text = fmt::format("clip {:g} {} {}\n", clip.fps, clip.wrap, clip.name);
    for (const auto& [picture, event] : clip.frames) {
        // Without an event the blank before it goes too, so the line ends after the picture's
        // index.
        text += fmt::format("frame {}{}{}\n", picture, event.empty() ? "" : " ", event);
    }
    return text;
}

}  // namespace

// Pictures asked for by name are never reused here. When an equal frame is found, the new one is
// dropped along with its name and border.
size_t Sheet::AddFrame(Picture frame) {
    const auto same = std::ranges::find_if(
        pictures, [&](const Picture& other) { return !other.indexed && other.pixels.LooksLike(frame.pixels); });
    if (same != pictures.end()) return same - pictures.begin();
    pictures.push_back(std::move(frame));
    return pictures.size() - 1;
}

PackedSheet Pack(const Sheet& sheet) {
    const std::vector<Area> places = Arrange(sheet.pictures);
    // Starting from one pixel gives a sheet without pictures a valid size.
    Area whole{0, 0, 1, 1};
    for (const Area& place : places) whole = whole.Joined(place);

    Bitmap bitmap(whole.Width(), whole.Height());
    std::string text = fmt::format("size {} {}\n", whole.Width(), whole.Height());
    for (size_t i = 0; i < places.size(); ++i) {
        const Picture& picture = sheet.pictures[i];
        const Area &place = places[i], &extent = picture.pixels.Extent();
        bitmap.Draw(picture.pixels, place.left, place.top, 1);
        // The pivot is written from the picture's top left corner: an extent that starts at -8,
        // -16 gives 8 16.
        text += fmt::format("sprite {} {} {} {} {} {} {} {}\n", place.left, place.top, place.Width(), place.Height(),
                            -extent.left, -extent.top, fmt::join(picture.border, " "), picture.name);
    }
    for (const Clip& clip : sheet.clips) text += Describe(clip);
    for (const std::string& note : sheet.notes) text += fmt::format("note {}\n", note);
    return {bitmap.Png(), text};
}

}  // namespace bake
