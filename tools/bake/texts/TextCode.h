#pragma once

#include <string>
#include <string_view>

#include "bake/texts/TextTable.h"

// The C++ that the game is compiled with. The fields depend on the keys alone, so a change of wording leaves them,
// and everything that includes them, as they are.
namespace bake {

std::string FieldsHeader(const TextTable& english);
std::string FieldsSource(const TextTable& english);

std::string TablesPrologue();
std::string TableSource(std::string_view language_code, const TextTable& table, const TextTable& english);

}  // namespace bake
