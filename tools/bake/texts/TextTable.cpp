/*
 * Parses `KEY = text` lines into entries kept in file order and answers lookups by key, with each
 * error naming the file and a line. The constructor does all the reading; afterwards nothing adds
 * to the entries, so what Find and Text hand out stays valid while the table stays in place.
 */
#include "bake/texts/TextTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Bake.h"
#include "bake/texts/Strings.h"

namespace bake {
namespace {

constexpr std::string_view kListSeparator = " | ";

bool IsKey(std::string_view word) {
    const auto is_key_letter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return !word.empty() && std::ranges::all_of(word, is_key_letter);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

TextTable::TextTable(std::filesystem::path file, std::string_view source) : file_(std::move(file)) {
    for (const std::string_view line : SplitAt(source, "\n")) {
        ++lines_read_;
        ReadLine(Trimmed(line));
    }
}

const TextEntry* TextTable::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &TextEntry::key);
    return found == entries_.end() ? nullptr : &*found;
}

const std::string& TextTable::Text(std::string_view key) const {
    const TextEntry* entry = Find(key);
    if (!entry) Fail(key, "is missing");
    return entry->texts.front();
}

void TextTable::Fail(std::string_view key, std::string_view what) const {
    const TextEntry* entry = Find(key);
    throw Error(file_, entry ? entry->line : lines_read_, fmt::format("{} {}", key, what));
}

void TextTable::ReadLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    const size_t equals = line.find('=');
    const std::string_view key = Trimmed(line.substr(0, equals));
    // Without an equals sign `substr` took the whole line, which is refused here. The first equals
    // sign splits, so a text may hold more of them.
    if (equals == line.npos || !IsKey(key)) throw Error(file_, lines_read_, "expected KEY = text");
    if (Find(key)) throw Error(file_, lines_read_, fmt::format("{} is repeated", key));

    // Added before its texts are read, so that Fail below finds the entry and its line.
    TextEntry& entry = entries_.emplace_back(TextEntry{.key = std::string(key), .line = lines_read_});
    // The split comes before quotes are removed, so quoting does not protect " | "; quotes do keep
    // the blanks at a text's edges.
    for (const std::string_view written : SplitAt(line.substr(equals + 1), kListSeparator)) {
        entry.texts.push_back(ReadText(written));
        if (Trimmed(entry.texts.back()).empty()) Fail(key, "is empty");
    }
}

std::string TextTable::ReadText(std::string_view written) const {
    std::string text = Replaced(Unquoted(Trimmed(written)), "\\n", "\n");
    // Comes after the replacement, so a backslash that is still there belongs to no line break.
    if (Contains(text, "\\")) throw Error(file_, lines_read_, "a backslash may only start \\n");
    return text;
}

}  // namespace bake
