/*
 * Encodes a sheet's first clip as an animated GIF in memory. All frames are turned into colour
 * indices before anything is written, because they share one colour table that belongs in the
 * header. The encoder then receives the screen, the loop mark and the frames in that order, and
 * passes its bytes to a string through AppendBytes.
 */
#include "bake/pictures/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kZoom = 2;
constexpr size_t kMostColors = 256;

using Indices = std::vector<GifPixelType>;

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error("cannot make a GIF: " + otherwise);
}

void Check(int status) { Require(status == GIF_OK, "the encoder failed"); }

// Adds the colours that are new to `colors`.
Indices Index(const Layer& frame, std::vector<Rgba>& colors) {
    const Area& area = frame.Extent();
    Indices indices;
    for (int y = 0; y < area.Height() * kZoom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Dividing y by kZoom reads each row twice and the insert below doubles each column,
            // so a 3 by 2 frame gives 24 indices.
            const Rgba color = frame.Get(x, area.top + y / kZoom).color;
            const size_t index = std::ranges::find(colors, color) - colors.begin();
            if (index == colors.size()) colors.push_back(color);
            // Past 256 colours the cast would wrap, but AnimatedGif checks the count before it
            // writes any index.
            indices.insert(indices.end(), kZoom, static_cast<GifPixelType>(index));
        }
    }
    return indices;
}

int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(data, data + length);
    // giflib takes a count other than `length` as a failed write.
    return length;
}

void PutScreen(GifFileType* gif, int width, int height, const std::vector<Rgba>& colors) {
    // The table has its full 256 entries whatever the number of colours, with zeros after the
    // last. More colours than that would overrun it, so the caller checks first.
    GifColorType table[kMostColors] = {};
    std::ranges::transform(colors, table, [](Rgba color) { return GifColorType{color.r, color.g, color.b}; });
    const ColorMapObject map{.ColorCount = kMostColors, .BitsPerPixel = 8, .SortFlag = false, .Colors = table};
    // Has to precede the screen descriptor, which writes the version; the loop and timing
    // extensions need the newer format.
    EGifSetGifVersion(gif, true);
    Check(EGifPutScreenDesc(gif, width, height, 8, 0, &map));
}

void PutEndlessLoop(GifFileType* gif) {
    constexpr GifByteType kForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"));
    Check(EGifPutExtensionBlock(gif, sizeof kForever, kForever));
    Check(EGifPutExtensionTrailer(gif));
}

void PutFrame(GifFileType* gif, Indices& frame, double fps) {
    // GIF delays are whole hundredths of a second, so 12 fps becomes 8 and plays slightly fast.
    // Each frame covers the whole screen, so nothing has to be cleared in between.
    const GraphicsControlBlock timing{DISPOSE_DO_NOT, false, static_cast<int>(std::lround(100 / fps)),
                                      NO_TRANSPARENT_COLOR};
    GifByteType block[4];
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&timing, block)), block));
    Check(EGifPutImageDesc(gif, 0, 0, gif->SWidth, gif->SHeight, false, nullptr));
    // The whole picture goes in as one line, which giflib accepts as long as the count does not
    // exceed the image's pixels.
    Check(EGifPutLine(gif, frame.data(), static_cast<int>(frame.size())));
}

}  // namespace

std::string AnimatedGif(const Sheet& sheet) {
    Require(!sheet.clips.empty(), sheet.path + " has no clip");
    const Clip& clip = sheet.clips.front();
    const Area& area = sheet.pictures[clip.frames.front().picture].pixels.Extent();
    std::vector<Rgba> colors;
    std::vector<Indices> frames;
    for (const Clip::Frame& frame : clip.frames) {
        frames.push_back(Index(sheet.pictures[frame.picture].pixels, colors));
        Require(frames.back().size() == frames.front().size(), "the clip of " + sheet.path + " needs a size");
    }
    Require(colors.size() <= kMostColors, sheet.path + " has too many colours");

    std::string bytes;
    const auto close = [](GifFileType* gif) { EGifCloseFile(gif, nullptr); };
    // Declared after `bytes`, so that closing, also when a Require throws, still has a string to
    // append to.
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&bytes, AppendBytes, nullptr), close);
    Require(gif != nullptr, "out of memory");
    PutScreen(gif.get(), area.Width() * kZoom, area.Height() * kZoom, colors);
    PutEndlessLoop(gif.get());
    for (Indices& frame : frames) PutFrame(gif.get(), frame, clip.fps);
    gif.reset();  // writes the end mark
    return bytes;
}

}  // namespace bake
