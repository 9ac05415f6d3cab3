#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Application.h"

// How one run of the game is set up. What is empty takes its default.
struct Options {
    Edition edition = Edition::kPaid;
    std::filesystem::path data;
    std::filesystem::path config;
    std::string server;
    std::filesystem::path server_ca;
    std::string rooms;
    std::string nickname;
    std::string account_id;
    std::string locale = "en_US";
    bool window = true;  // else it draws into memory
    int width = 1280, height = 720;
    std::optional<bool> full_screen;  // empty: as the last game in the data folder was left
    // The embedded server's seconds since 1970, asked on its own threads.
    std::function<int64_t()> server_clock;
};
