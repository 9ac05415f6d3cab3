#pragma once

#include <filesystem>
#include <span>

#include "bake/pictures/Sheet.h"

namespace bake {

// One labelled overview for each folder of sources, and one of all the fighters' clips.
void WriteContactSheets(std::span<const Item> items, const std::filesystem::path& folder);

// Every preview, sprite and clip of the items whose name the pattern finds.
void WriteView(std::span<const Item> items, const std::string& pattern, int zoom, const std::filesystem::path& file);

}  // namespace bake
