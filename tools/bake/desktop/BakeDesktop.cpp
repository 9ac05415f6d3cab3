/*
 * Bakes the files that a Linux desktop needs to list the application: menu entries, metadata and
 * icons. BakeDesktop sorts each source by its name; templates go through Template, which fills in
 * the release and the texts of each language, and art goes through Icons, which scales sprites to
 * the standard sizes. Both hand back bytes, and a single write function stores them and remembers
 * their paths. That record is what the last step relies on to tell leftovers from fresh files, so
 * it has to follow all the writing.
 */
#include <fmt/format.h>

#include <array>
#include <set>

#include "bake/Bake.h"
#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Painter.h"
#include "bake/texts/Languages.h"
#include "bake/texts/TextTable.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array kIconSizes = {48, 64, 128, 256};

// Below the share folder, as the desktop looks for them.
fs::path Destination(const fs::path& source) {
    const std::string name = source.filename().string();
    if (name.ends_with(".desktop")) return "applications" / source.filename();
    if (name.ends_with(".metainfo.xml")) return "metainfo" / source.filename();
    // An empty path tells BakeDesktop that the source is no template.
    return {};
}

std::string EscapedXml(std::string_view text) {
    std::string escaped;
    // Going character by character keeps the ampersands of the inserted entities from being
    // escaped again. Quotes are covered too, so the result also fits inside a double-quoted
    // attribute.
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

// Fills in a template of content/desktop: `{version}` and `{date}` with the release's, and a line that names texts,
// as `Name={APP_NAME}`, once for each language: as it stands for English, then with the language's locale added to its
// key, as `Name[ko]=` in a menu entry and `<name xml:lang="ko">` in metadata.
class Template {
public:
    Template(const Job& job, fs::path source) : job_(job), source_(std::move(source)) {
        // The tables stand in the order of kLanguages, and Filled uses one index for both.
        for (const Language& language : kLanguages) tables_.push_back(ReadLanguage(job.content, language));
    }

    // Works in two passes over each line. The first fills in the release and collects the names of
    // texts; the second runs once per language and fills in those texts. A line without texts is
    // written just once.
    std::string Filled() const {
        const std::string source = ReadFile(source_);
        std::string filled;
        int number = 0;
        for (const std::string_view line : Lines(source)) {
            ++number;
            std::vector<std::string> keys;
            const std::string released = Replaced(line, number, [&](const std::string& mark) -> std::string {
                if (mark == "version") return job_.release.first;
                if (mark == "date") return job_.release.second;
                keys.push_back(mark);
                // Puts the mark back as it was, for the second pass to find.
                return "{" + mark + "}";
            });
            if (keys.empty()) {
                filled += released + "\n";
                continue;
            }
            for (size_t i = 0; i < kLanguages.size(); ++i) {
                const std::string text = Replaced(released, number, [&](const std::string& key) {
                    // Escaping only the texts leaves the template's own markup intact.
                    return IsXml() ? EscapedXml(tables_[i].Text(key)) : tables_[i].Text(key);
                });
                // The first language goes untagged as the default, so English has to stay at the
                // head of kLanguages.
                filled += (i == 0 ? text : Tagged(text, kLanguages[i].locale, number)) + "\n";
            }
        }
        return filled;
    }

private:
    // The views point into the given text, which must outlive them. Blank lines are kept, but a
    // newline at the end adds no empty line after it.
    static std::vector<std::string_view> Lines(std::string_view text) {
        std::vector<std::string_view> lines;
        for (size_t start = 0; start < text.size();) {
            // A last line without a newline runs to the end of the text.
            const size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    bool IsXml() const { return source_.extension() == ".xml"; }

    // Copies the line and puts what fill returns in place of each mark in braces. The returned
    // text is not searched again within the same call, so braces in a translation stay as they
    // are.
    template <class Fill>
    std::string Replaced(std::string_view line, int number, Fill fill) const {
        std::string replaced;
        for (size_t at = 0; at < line.size();) {
            const size_t open = line.find('{', at);
            // Without another brace the length is far too large, and substr cuts it to the rest of
            // the line.
            replaced += line.substr(at, open - at);
            if (open == line.npos) break;
            const size_t close = line.find('}', open);
            if (close == line.npos) throw Error(source_, number, "a { lacks its }");
            replaced += fill(std::string(line.substr(open + 1, close - open - 1)));
            at = close + 1;
        }
        return replaced;
    }

    std::string Tagged(std::string text, std::string_view locale, int number) const {
        // The first such sign ends the key, even if the text after it holds more of them. The key
        // must therefore open the line, with no other element before it.
        const size_t key_end = text.find(IsXml() ? '>' : '=');
        if (key_end == text.npos) throw Error(source_, number, "a line of texts needs a key to tag with the language");
        text.insert(key_end, IsXml() ? fmt::format(" xml:lang=\"{}\"", locale) : fmt::format("[{}]", locale));
        return text;
    }

    const Job& job_;
    fs::path source_;
    std::vector<TextTable> tables_;
};

// Each size from the largest square sprite whose side divides it, so that every pixel grows alike and stays sharp.
std::vector<std::pair<fs::path, std::string>> Icons(const Job& job, const fs::path& source) {
    // Has to stay alive until the icons are drawn, since the squares point into its sheets.
    const Item item = Painter::Paint(Script::Load(job.content / "art", source), source.stem().string());
    std::vector<const Picture*> squares;
    for (const Sheet& sheet : item.sheets) {
        for (const Picture& picture : sheet.pictures) {
            const Area& area = picture.pixels.Extent();
            // One picture that is not square fails the whole source, even if other sprites would
            // do.
            if (area.Width() != area.Height()) throw Error(source, 1, picture.name + " is not square");
            squares.push_back(&picture);
        }
    }
    std::vector<std::pair<fs::path, std::string>> icons;
    for (const int size : kIconSizes) {
        const Picture* best = nullptr;
        for (const Picture* square : squares) {
            const int side = square->pixels.Extent().Width();
            // With sprites of 16 and 32 pixels, the 48 pixel icon takes the 16 at zoom 3, because
            // 32 does not divide 48; the 64 pixel icon takes the 32 at zoom 2.
            if (size % side == 0 && (!best || side > best->pixels.Extent().Width())) best = square;
        }
        if (!best) throw Error(source, 1, fmt::format("no square sprite divides {} pixels", size));
        Bitmap bitmap(size, size);
        bitmap.Draw(best->pixels, 0, 0, size / best->pixels.Extent().Width());
        // The icon theme finds an icon by its file name, so the stem of the source is the name
        // that a menu entry has to give.
        icons.emplace_back(fmt::format("icons/hicolor/{0}x{0}/apps/{1}.png", size, source.stem().string()),
                           bitmap.Png());
    }
    return icons;
}

}  // namespace

void BakeDesktop(const Job& job) {
    std::set<fs::path> written;
    const auto write = [&](const fs::path& file, std::string_view bytes) {
        WriteIfChanged(job.out / file, bytes);
        // Noted even when the bytes were unchanged, or the clean-up would delete a file that is up
        // to date.
        written.insert(job.out / file);
    };
    for (const auto& entry : fs::directory_iterator(job.content / "desktop")) {
        const fs::path& source = entry.path();
        if (source.extension() == ".art") {
            for (const auto& [file, png] : Icons(job, source)) write(file, png);
        } else if (const fs::path destination = Destination(source); !destination.empty()) {
            write(destination, Template(job, source).Filled());
        } else {
            // Throwing here also skips the clean-up, so files from earlier runs stay in place
            // until all sources are readable.
            throw Error(source, 1, "is neither a menu entry, nor metadata, nor an icon");
        }
    }
    // What a removed source left behind, in the folders that this stage writes and no others of the one it was given.
    std::vector<fs::path> leftovers;
    for (const char* folder : {"applications", "metainfo", "icons"}) {
        // On a first run a folder may not exist yet, and the iterator would throw.
        if (!fs::is_directory(job.out / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(job.out / folder)) {
            // The comparison is by spelling, not by file. It works because both paths are built
            // from the same job.out.
            if (entry.is_regular_file() && !written.contains(entry.path())) leftovers.push_back(entry.path());
        }
    }
    // Removed only after the walk, as deleting files under a running directory iterator may or may
    // not affect what it visits.
    for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace bake
