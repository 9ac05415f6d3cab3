#pragma once

#include "bake/texts/Languages.h"
#include "bake/texts/TextTable.h"

namespace bake {

// Throws an Error at the first text of `table` that breaks a rule of docs/texts.md.
void CheckTexts(const TextTable& table, const Language& language, const TextTable& english);

}  // namespace bake
