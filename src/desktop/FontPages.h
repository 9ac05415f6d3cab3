#pragma once

#include <memory>
#include <unordered_set>

#include "desktop/ShapedText.h"

using PangoFont = struct _PangoFont;

// The system's fonts are mapped into memory, and shaping with a face for the first time reads much of its file:
// a CJK face touches megabytes of it. Those pages are the page cache's anyway, so once a frame has brought a new
// face they are handed back, and only what is read again comes back.
class FontPages {
public:
    FontPages() = default;
    FontPages(const FontPages&) = delete;
    ~FontPages();

    // Notes the faces that a text is shaped with.
    void Note(const ShapedText& text);
    // Between frames: hands the pages back if a face was new.
    void HandBackIfNew();

private:
    std::unordered_set<PangoFont*> seen_;  // each holds a reference, so that no other face can take its address
    bool new_face_ = false;
};
