#pragma once

#include <filesystem>

#include "platform/Canvas.h"

Pixels ReadPng(const std::filesystem::path& file);  // empty on failure
bool WritePng(const std::filesystem::path& file, const Pixels& pixels);
