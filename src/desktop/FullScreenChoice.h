#pragma once

#include <filesystem>

// Whether the window fills the screen: the desktop's own setting, kept in a small file of its own in the data folder,
// beside the profile and apart from it.
namespace full_screen_choice {

// False where nothing was kept, or what was kept cannot be read.
bool Read(const std::filesystem::path& data_folder);
// Answers false when it cannot be kept.
bool Keep(const std::filesystem::path& data_folder, bool full_screen);

}  // namespace full_screen_choice
