#pragma once

#include <filesystem>
#include <functional>

#include "platform/Canvas.h"

// How the 4 bytes of a decoded pixel lie: as in `Pixels`, or as one 32-bit word 0xAARRGGBB in the machine's order.
enum class PixelOrder { kRgba, kArgbWords };

// Decodes straight into the memory that `into` hands out for the picture's width and height, rows from the top. False
// on failure, and where `into` gives null.
bool ReadPngInto(const std::filesystem::path& file, PixelOrder order,
                 const std::function<void*(int width, int height)>& into);
Pixels ReadPng(const std::filesystem::path& file);  // empty on failure
bool WritePng(const std::filesystem::path& file, const Pixels& pixels);
