/*
 * Renders statements into finished pictures and files them in item_: sprites and clip frames on
 * the current sheet, previews in a separate list. Render does the shared work of opening a canvas,
 * running the body, then cropping the result and moving its origin to the pivot. A sheet must have
 * begun before sprites, clips or notes are added. Stamps look pictures up by name here, so a
 * picture has to be finished before it can be stamped.
 */
#include <fmt/format.h>

#include "bake/pictures/Painter.h"

namespace bake {
namespace {

constexpr Area kOpenCanvas{-400, -300, 400, 300};
constexpr int kOverscan = 96;  // so that a shape crossing the border is still lit as a whole

}  // namespace

Sheet& Painter::CurrentSheet() { return item_.sheets.back(); }

// A picture with a size has its origin at the top left. One without has it at the pivot, and is trimmed.
Picture Painter::Render(const Statement& statement, const std::string& name, int width, int height) {
    if (canvas_) throw Mistake("a picture cannot begin inside another");
    const Area frame{0, 0, width, height};
    Canvas canvas;
    const Variables outer = variables_;
    // W and H are set by sized pictures only; a trimmed one has no size until it is drawn.
    if (!frame.Empty()) variables_["W"] = {1.0 * width}, variables_["H"] = {1.0 * height};
    canvas_ = &canvas;
    frame_ = frame.Empty() ? kOpenCanvas : frame;
    placement_.limit = frame.Empty() ? kOpenCanvas : frame.Grown(kOverscan);
    With(statement);
    // Hazes the picture as a whole, while W and H are still set for use in the expression.
    ApplyHaze(statement, canvas.pixels);
    canvas_ = nullptr;
    // Drops whatever the body assigned. The border and pivot options below are therefore evaluated
    // with the variables from outside the picture.
    variables_ = outer;

    Picture picture{.name = name};
    for (size_t i = 0; i < picture.border.size(); ++i) {
        // A side without a value of its own takes the first: 'border=4,2' gives the second side 2
        // and the others 4.
        picture.border[i] = static_cast<int>(Option(statement, "border", Option(statement, "border", 0), i));
    }
    // The default is the middle, rounded down: 7 for a width of 15. A trimmed picture keeps its
    // origin at 0.
    const Point pivot{Option(statement, "pivot", width / 2), Option(statement, "pivot", height / 2, 1)};
    Area kept = frame.Empty() ? canvas.pixels.Covered() : frame;
    // A picture in which nothing was drawn still gets one pixel, so its size is not zero.
    if (kept.Empty()) kept = {0, 0, 1, 1};
    picture.pixels = canvas.pixels.Cropped(kept);
    picture.pixels.Shift(-static_cast<int>(pivot.x), -static_cast<int>(pivot.y));
    return picture;
}

Picture Painter::RenderStill(const Statement& statement) {
    // With a name alone both sizes are 0, which makes Render trim the picture.
    const auto size = [&](size_t index) { return statement.words.size() > 1 ? Number(statement, index) : 0; };
    return Render(statement, statement.At(0).Text(variables_), static_cast<int>(size(1)), static_cast<int>(size(2)));
}

void Painter::BeginSheet(const Statement& statement) {
    const std::string path = statement.At(0).Text(variables_);
    if (path.empty() || path.starts_with('/') || path.find("..") != path.npos) throw Mistake("bad sheet path");
    item_.sheets.push_back({.path = path});
}

void Painter::AddSprite(const Statement& statement) {
    Picture sprite = RenderStill(statement);
    sprite.indexed = true;
    CurrentSheet().pictures.push_back(std::move(sprite));
}

void Painter::AddPreview(const Statement& statement) { item_.previews.push_back(RenderStill(statement)); }

void Painter::AddClip(const Statement& statement) {
    // A clip given only a name is a single frame at 1 fps, played once.
    const bool still = statement.words.size() == 1;
    Clip clip{statement.At(0).Text(variables_), still ? 1 : Number(statement, 2),
              still ? "once" : statement.At(3).Source()};
    const double frames = still ? 1 : std::floor(Number(statement, 1));
    if (frames < 1 || clip.fps <= 0 || (clip.wrap != "once" && clip.wrap != "loop" && clip.wrap != "pingpong")) {
        throw Mistake("write 'clip NAME FRAMES FPS once|loop|pingpong'");
    }
    const int width = static_cast<int>(Option(statement, "size", 0));
    const int height = static_cast<int>(Option(statement, "size", 0, 1));
    const size_t bound = shadowed_.size();
    for (double f = 0; f < frames; ++f) {
        Bind("f", {f});
        Bind("frames", {frames});
        // A loop divides by the frame count because its end meets its start: four frames give 0,
        // 0.25, 0.5 and 0.75. Otherwise the last frame reaches 1. The lower bound of 1 prevents
        // dividing by zero for a single frame.
        Bind("t", {f / std::max(clip.wrap == "loop" ? frames : frames - 1, 1.0)});
        event_.clear();
        Picture frame = Render(statement, fmt::format("{}/{}_{}", CurrentSheet().path, clip.name, f), width, height);
        clip.frames.push_back({CurrentSheet().AddFrame(std::move(frame)), event_});
    }
    Unbind(bound);
    // Added after its last frame, so a stamp in the clip's own body cannot find it.
    CurrentSheet().clips.push_back(std::move(clip));
}

// Numbers left out count as 0, and the text moves to the end: 'event hit 3 0.5' is stored as '3
// 0.5 hit'.
void Painter::AddEvent(const Statement& statement) {
    if (!event_.empty()) throw Mistake("a frame carries one event at most");
    const auto number = [&](size_t index) { return index < statement.words.size() ? Number(statement, index) : 0; };
    event_ = fmt::format("{:.0f} {:g} {}", number(1), number(2), statement.At(0).Text(variables_));
}

void Painter::AddNote(const Statement& statement) {
    std::string note = statement.At(0).Text(variables_);
    for (size_t i = 1; i < statement.words.size(); ++i) note += " " + statement.words[i].Text(variables_);
    CurrentSheet().notes.push_back(note);
}

// A trailing star matches clips of the current sheet by prefix, and finding none is no error. A
// plain name must exist.
std::vector<const Layer*> Painter::FindPictures(const std::string& pattern, size_t frame) {
    if (!pattern.ends_with('*')) return {&FindPicture(pattern, frame)};
    std::vector<const Layer*> found;
    for (const Clip& clip : CurrentSheet().clips) {
        if (clip.name.starts_with(pattern.substr(0, pattern.size() - 1)))
            found.push_back(&FindPicture(clip.name, frame));
    }
    return found;
}

// Searches the newest sheet first, and sprites before clips within a sheet. The frame wraps, so
// frame 5 of a four-frame clip is its frame 1.
const Layer& Painter::FindPicture(const std::string& name, size_t frame) const {
    for (auto sheet = item_.sheets.rbegin(); sheet != item_.sheets.rend(); ++sheet) {
        const auto picture = std::ranges::find(sheet->pictures, name, &Picture::name);
        if (picture != sheet->pictures.end()) return picture->pixels;
        const auto clip = std::ranges::find(sheet->clips, name, &Clip::name);
        if (clip != sheet->clips.end())
            return sheet->pictures[clip->frames[frame % clip->frames.size()].picture].pixels;
    }
    throw Mistake(fmt::format("no sprite or clip '{}' has been drawn yet", name));
}

}  // namespace bake
