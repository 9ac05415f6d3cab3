#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "drive/Driver.h"

// A shell script that feeds brakko-drive what a test has done, one game after another on one data folder.
// Every line is on disk before it is carried out, so the script survives a crash and leads up to it.
class Script {
public:
    explicit Script(const std::filesystem::path& folder);

    // Begins the next game, and gives its options with this script's folder and configuration.
    DriverOptions BeginGame(DriverOptions options) const;
    void Add(const std::string& line) const;
    void EndGame() const;

    std::string Text() const;
    // How often each button has been tapped by name.
    std::map<std::string, int> Taps() const;

    const std::filesystem::path file;

private:
    const std::filesystem::path folder_;
};
