#pragma once

#include <filesystem>
#include <string>

// What the programs learn from their surroundings.

// Finds the assets, beside the program or where `cmake --install` or the package put them, and loads the default
// configuration and then the user's file, if one is given. Throws, naming what is wrong.
void LoadConfiguration(const std::filesystem::path& user_file);

std::filesystem::path DefaultDataFolder();
std::string SystemLocale();
std::string OperatingSystemName();
