#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

struct Job {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path sheets;  // where contact sheets go; empty for none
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

}  // namespace bake
