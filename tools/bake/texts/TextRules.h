#pragma once

#include <filesystem>

#include "bake/texts/Languages.h"
#include "bake/texts/TextTable.h"

namespace bake {

// Throws an Error at the first text of `table` that breaks a rule of docs/texts.md. The art under `content` tells which
// names are of items.
void CheckTexts(const TextTable& table, const Language& language, const TextTable& english,
                const std::filesystem::path& content);

}  // namespace bake
