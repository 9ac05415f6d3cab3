#pragma once

#include <memory>
#include <unordered_set>

#include "desktop/ShapedText.h"

using PangoFont = struct _PangoFont;

// The system's fonts are mapped into memory, and shaping with a face for the first time reads much of its file:
// a CJK face touches megabytes of it. Those pages are the page cache's anyway, so they are handed back as soon as a
// text brings a new face, again after the frame for what painting with it has read, and after a frame once many
// glyphs have been painted anew; only what is read again comes back.
class FontPages {
public:
    FontPages() = default;
    FontPages(const FontPages&) = delete;
    ~FontPages();

    // Notes the faces that a text is shaped with, and hands the pages back at once if one is new.
    void Note(const ShapedText& text);
    // Between frames: hands the pages back if a face was new, or once many glyphs have been painted anew since, as
    // after a switch of language, where each syllable or character of a CJK face lies on a page of its own.
    void HandBackIfDue(size_t glyphs_painted);

    static constexpr size_t kGlyphsBetweenHandBacks = 256;

private:
    std::unordered_set<PangoFont*> seen_;  // each holds a reference, so that no other face can take its address
    bool new_face_ = false;
    size_t glyphs_painted_ = 0;  // when they were last handed back
};
