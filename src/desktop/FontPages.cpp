/*
 * Tracks the font faces that texts are shaped with and gives the memory of their mapped files back
 * to the system. Noting a text hands the pages back at once when it brings a new face, and the
 * flag this leaves makes the next check between frames do so again. Outside Linux the hand-back
 * does nothing.
 */
#include "desktop/FontPages.h"

#include <pango/pango.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

bool IsFontFile(std::string_view path) {
    constexpr std::array kEndings{".ttf", ".otf", ".ttc", ".otc"};
    return std::ranges::any_of(kEndings, [&](std::string_view ending) { return path.ends_with(ending); });
}

// Reading them again finds the same bytes: the mappings are private and never written.
void HandBackFontMappings() {
#ifdef __linux__
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    std::array<char, 4096> line;
    while (std::fgets(line.data(), line.size(), maps)) {
        uintptr_t start = 0, end = 0;
        std::array<char, 5> access{};
        int path_at = 0;
        // %n stores where the path begins but is not counted, so a full match answers 3.
        if (std::sscanf(line.data(), "%lx-%lx %4s %*s %*s %*s %n", &start, &end, access.data(), &path_at) != 3)
            continue;
        std::string_view path(line.data() + path_at);
        while (path.ends_with('\n')) path.remove_suffix(1);
        // Only private, read-only mappings qualify: dropping private pages that had been written
        // would lose the changes.
        if (std::string_view(access.data()) != "r--p" || !IsFontFile(path)) continue;
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    std::fclose(maps);
#endif
}

}  // namespace

FontPages::~FontPages() {
    for (PangoFont* font : seen_) g_object_unref(font);
}

void FontPages::Note(const ShapedText& text) {
    bool new_here = false;
    for (GSList* line = pango_layout_get_lines_readonly(text.Layout()); line; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
            if (font && seen_.insert(font).second) {
                g_object_ref(font);
                new_here = true;
            }
        }
    }
    // Opening a CJK face reads some 3 MiB of its file, and a switch of language opens several in one frame.
    if (new_here) HandBackFontMappings();
    new_face_ = new_face_ || new_here;
}

void FontPages::HandBackIfDue(size_t glyphs_painted) {
    // The exchange stands first so that the flag is cleared on every call. Without a new face, a
    // hand-back at 1000 glyphs puts the next at 1256.
    if (!std::exchange(new_face_, false) && glyphs_painted < glyphs_painted_ + kGlyphsBetweenHandBacks) return;
    HandBackFontMappings();
    glyphs_painted_ = glyphs_painted;
}
