#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

struct Job {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path sheets;  // where contact sheets go; empty for none

    // Art sources to draw enlarged into sheets/view.png, in place of baking.
    std::vector<std::filesystem::path> view;
    std::string only;  // a pattern for the names to show
    int zoom = 4;

    std::pair<std::string, std::string> release;  // the version and its date, for the desktop's metadata
};

// A mistake in a content source, worded as "file:line: what".
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, int line, std::string_view what);
};

std::string ReadFile(const std::filesystem::path& file);

// Leaves an identical file untouched, so that nothing which depends on it is rebuilt.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

void BakePictures(const Job& job);
void BakeAudio(const Job& job);
void BakeTexts(const Job& job);
void BakeCounts(const Job& job);
void BakeDesktop(const Job& job);

}  // namespace bake
