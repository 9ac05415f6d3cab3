/*
 * Reads baked sheets on first use and serves sprites, clips and textures from them. A sprite's
 * name leads through the index to its sheet, which is parsed once and stays in the store, so
 * pointers to its frames remain valid. Pictures come and go separately: GetTexture loads one when
 * it is drawn and stamps the library with the frame number, and by that stamp MakeRoom and
 * UnloadUnused choose what to free.
 */
#include "platform/Assets.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "platform/Time.h"

namespace {

// 4 MiB: room for the menus, the fighter and the hit effect to come back without being read again.
constexpr float kMostUnseenTexels = 1024 * 1024;

struct Store {
    std::filesystem::path root = "assets";
    std::map<std::string, std::unique_ptr<SpriteLibrary>, std::less<>> libraries;  // null where there is none
    std::map<std::string, std::string, std::less<>> sheet_of_sprite;
    bool index_read = false;
    std::function<void(std::string_view, std::string_view)> on_missing;
};

Store& TheStore() {
    // Allocated and never deleted, so that pointers into the store still hold while other static
    // objects are destroyed at exit.
    static Store& store = *new Store;
    return store;
}

std::filesystem::path PicturePath(std::string_view name, std::string_view ending) {
    return Assets::Root() / "pictures" / std::string(name).append(ending);
}

// The blank-separated fields of one line of a sheet.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}

    // Takes one blank along with the word: "sprite 0 4" gives "sprite" and leaves "0 4". At the
    // last word find answers npos, and the min keeps the removal within the text. With nothing
    // left, the word is empty.
    std::string_view Word() {
        const std::string_view word = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }
    float Number() {
        const std::string_view word = Word();
        // Stays 0 when the word is missing or does not start with a number, since from_chars then
        // leaves it untouched.
        float value = 0;
        std::from_chars(word.data(), word.data() + word.size(), value);
        return value;
    }
    // Not split further, so a name at the end of a line may contain blanks.
    std::string Rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};

SpriteFrame ReadSprite(Fields& in, const SpriteLibrary& library) {
    SpriteFrame sprite{.library = &library};
    // Braces evaluate their items from left to right, so these calls take the fields in the order
    // in which they stand on the line. Plain function arguments would not promise that.
    sprite.rect = {in.Number(), in.Number(), in.Number(), in.Number()};
    sprite.pivot = {in.Number(), in.Number()};
    sprite.border = {in.Number(), in.Number(), in.Number(), in.Number()};
    sprite.name = in.Rest();
    return sprite;
}

SpriteClip ReadClip(Fields& in) {
    SpriteClip clip{.fps = in.Number()};
    const std::string_view wrap = in.Word();
    // Any other word leaves the default, which is to play once.
    if (wrap == "loop") clip.wrap = SpriteClip::Wrap::kLoop;
    if (wrap == "pingpong") clip.wrap = SpriteClip::Wrap::kPingPong;
    clip.name = in.Rest();
    return clip;
}

SpriteClip::Frame ReadFrame(Fields& in, const SpriteLibrary& library) {
    SpriteClip::Frame frame;
    // An index of -1 turns into the largest size_t, so the one comparison below refuses both ends
    // of the range. The frame then keeps a null sprite but still carries its event.
    const auto index = static_cast<size_t>(TruncateToInt(in.Number()));
    if (index < library.sprites.size()) frame.sprite = &library.sprites[index];
    frame.event_int = TruncateToInt(in.Number());
    frame.event_float = in.Number();
    frame.event = in.Rest();
    return frame;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // Each step passes the line and its newline. For "a\nb" the starts are 0 and 2, and the next
    // one, 4, ends the loop. A newline at the very end adds no empty line.
    for (size_t start = 0; start < text.size(); start += lines.back().size() + 1) {
        lines.push_back(text.substr(start, text.find('\n', start) - start));
    }
    return lines;
}

std::unique_ptr<SpriteLibrary> ReadLibrary(std::string_view path) {
    std::string text;
    // With a zero byte as the delimiter, one getline takes in the whole text. A file that is
    // absent or empty gives null.
    if (!std::getline(std::ifstream(PicturePath(path, ".sheet")), text, '\0')) return nullptr;
    const std::vector<std::string_view> lines = LinesOf(text);

    auto library = std::make_unique<SpriteLibrary>();
    library->path = path;
    library->sprites.reserve(std::ranges::count_if(lines, [](auto line) { return line.starts_with("sprite "); }));
    // Frames point into the list of sprites, so it is finished first.
    for (const std::string_view line : lines) {
        if (Fields in(line); in.Word() == "sprite") library->sprites.push_back(ReadSprite(in, *library));
    }
    for (const std::string_view line : lines) {
        Fields in(line);
        const std::string_view kind = in.Word();
        if (kind == "size") library->size = {in.Number(), in.Number()};
        if (kind == "clip") library->clips.push_back(ReadClip(in));
        // A frame joins the clip read last before it, so the order of lines in a sheet matters.
        // One that precedes every clip is left out.
        if (kind == "frame" && !library->clips.empty()) library->clips.back().frames.push_back(ReadFrame(in, *library));
        if (kind == "note") library->notes.push_back({std::string(in.Word()), in.Rest()});
    }
    // From here on each clip has at least one frame, though that frame's sprite may be null.
    std::erase_if(library->clips, [](const SpriteClip& clip) { return clip.frames.empty(); });
    return library;
}

const std::string* SheetOf(std::string_view sprite) {
    Store& store = TheStore();
    // The flag is set before the file is opened, so a missing index is not tried again. Each line
    // holds a sheet, a tab and a sprite's name; if a name comes twice, emplace keeps the first
    // sheet.
    if (!std::exchange(store.index_read, true)) {
        std::ifstream file(PicturePath("index", ".txt"));
        for (std::string sheet, name; std::getline(file, sheet, '\t') && std::getline(file, name);) {
            store.sheet_of_sprite.emplace(name, sheet);
        }
    }
    const auto found = store.sheet_of_sprite.find(sprite);
    return found == store.sheet_of_sprite.end() ? nullptr : &found->second;
}

template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::string_view name) {
    // The first of several equal names wins. The answer points into the vector and holds only
    // while its items stay in place.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Color> SpriteFrame::ReadPixels() const {
    Pixels& sheet = library->pixels_;
    // The pixels stay with the library for the other sprites of the sheet, until Unload drops
    // them.
    if (sheet.rgba.empty() && Canvas::current) sheet = Canvas::current->LoadPixels(PicturePath(library->path, ".png"));
    if (rect.x < 0 || rect.y < 0 || rect.Right() > sheet.width || rect.Far() > sheet.height) return {};

    std::vector<Color> colors;
    // From the bottom row up: a sprite at y 4 with a height of 3 gives rows 6, 5 and 4.
    for (int y = static_cast<int>(rect.Far()) - 1; y >= rect.y; --y) {
        for (int x = static_cast<int>(rect.x); x < rect.Right(); ++x) {
            const uint8_t* pixel = &sheet.rgba[4 * static_cast<size_t>(y * sheet.width + x)];
            colors.push_back({pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f});
        }
    }
    return colors;
}

const SpriteFrame* SpriteLibrary::FindSprite(std::string_view name) const { return FindByName(sprites, name); }
const SpriteClip* SpriteLibrary::FindClip(std::string_view name) const { return FindByName(clips, name); }

const Texture* SpriteLibrary::GetTexture(bool grey) const {
    auto& texture = textures_[grey];
    // Stamped before MakeRoom runs, so that this library does not count as unseen there.
    drawn_in_frame_ = Time::FrameCount();
    if (!texture && Canvas::current) {
        MakeRoom();
        texture = Canvas::current->LoadTexture(PicturePath(path, ".png"), grey);
    }
    return texture.get();
}

// Of the sheets that are out of sight, keeps those seen last.
void SpriteLibrary::MakeRoom() {
    std::vector<SpriteLibrary*> unseen;
    for (const auto& [path, library] : TheStore().libraries) {
        // The current frame may not have drawn everything yet, so the previous one counts as well:
        // in frame 10 a sheet drawn in 9 is spared and one drawn in 8 is not.
        if (library && library->drawn_in_frame_ + 1 < Time::FrameCount()) unseen.push_back(library.get());
    }
    std::ranges::sort(unseen, std::greater(), &SpriteLibrary::drawn_in_frame_);
    float texels = 0;
    for (SpriteLibrary* library : unseen) {
        // The grey and the coloured texture count separately. The sum only grows, so once it
        // passes the limit, this sheet and all that were seen earlier go. With one texture of 512
        // by 1024 each, the first two reach the limit exactly and stay, and the third is unloaded.
        for (const auto& texture : library->textures_) texels += texture ? library->size.x * library->size.y : 0;
        if (texels > kMostUnseenTexels) library->Unload();
    }
}

// Sheets already parsed remain in the store, but their pictures are looked for under the new root
// from now on.
void Assets::SetRoot(std::filesystem::path folder) { TheStore().root = std::move(folder); }
const std::filesystem::path& Assets::Root() { return TheStore().root; }

const SpriteLibrary* Assets::LoadLibrary(std::string_view path) {
    auto& libraries = TheStore().libraries;
    auto found = libraries.find(path);
    // A failed read is stored as null, so the file is not tried again, though each request reports
    // it.
    if (found == libraries.end()) found = libraries.emplace(path, ReadLibrary(path)).first;
    if (!found->second) ReportMissing("sheet", path);
    return found->second.get();
}

// Asks the index alone: no sheet is loaded and nothing is reported.
bool Assets::HasSprite(std::string_view name) { return SheetOf(name) != nullptr; }

const SpriteFrame* Assets::FindSprite(std::string_view name) {
    const std::string* sheet = SheetOf(name);
    const SpriteLibrary* library = sheet ? LoadLibrary(*sheet) : nullptr;
    const SpriteFrame* sprite = library ? library->FindSprite(name) : nullptr;
    // When the sheet itself cannot be read, this is the second report, after LoadLibrary's.
    if (!sprite) ReportMissing("sprite", name);
    return sprite;
}

void Assets::UnloadUnused() {
    for (const auto& [path, library] : TheStore().libraries) {
        if (library && library->drawn_in_frame_ + 1 < Time::FrameCount()) library->Unload();
    }
}

void Assets::Unload(std::string_view path) {
    const auto found = TheStore().libraries.find(std::string(path));
    if (found != TheStore().libraries.end() && found->second) found->second->Unload();
}

void Assets::UnloadAll() {
    for (const auto& [path, library] : TheStore().libraries) {
        if (library) library->Unload();
    }
}

// Sprites and clips stay, and the pictures are read again when next needed. A pointer that
// GetTexture gave out earlier is no longer valid after this.
void SpriteLibrary::Unload() {
    for (auto& texture : textures_) texture.reset();
    pixels_ = {};
}

std::vector<std::string> Assets::LoadedTextures() {
    std::vector<std::string> paths;
    for (const auto& [path, library] : TheStore().libraries) {
        if (library && (library->textures_[0] || library->textures_[1])) paths.push_back(path);
    }
    return paths;
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
    if (TheStore().on_missing) TheStore().on_missing(kind, name);
}

void Assets::OnMissing(std::function<void(std::string_view, std::string_view)> listener) {
    TheStore().on_missing = std::move(listener);
}
