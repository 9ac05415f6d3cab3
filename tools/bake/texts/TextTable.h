#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Language;

struct TextEntry {
    std::string key;
    std::vector<std::string> texts;  // one, or the items of a list
    int line = 0;
};

// One language file of content/texts. Reading it rejects malformed lines, empty texts and repeated keys.
class TextTable {
public:
    TextTable(std::filesystem::path file, std::string_view source);

    const std::vector<TextEntry>& Entries() const { return entries_; }
    const TextEntry* Find(std::string_view key) const;

    // The key's text, or the first item of its list. A missing key is an error.
    const std::string& Text(std::string_view key) const;

    // Throws an Error that points at the key's line, or at the end of the file when the key is missing.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

private:
    void ReadLine(std::string_view line);
    std::string ReadText(std::string_view written) const;

    std::filesystem::path file_;
    std::vector<TextEntry> entries_;
    int lines_read_ = 0;
};

// The language's file of content/texts.
TextTable ReadLanguage(const std::filesystem::path& content, const Language& language);

}  // namespace bake
