#include "bake/texts/TextCode.h"

#include <fmt/format.h>

#include "bake/texts/ItemNames.h"
#include "bake/texts/Strings.h"

namespace bake {
namespace {

constexpr std::string_view kNotice = "// Baked from content/texts. Do not edit.\n";

constexpr std::string_view kFieldsHeader = R"({notice}#pragma once

#include <array>
#include <string>
#include <vector>

struct TextFields {{
    TextFields();
    ~TextFields();

    // Every text in the order of the tables, lists item by item.
    std::vector<std::string*> AllTexts();

{members}}};
)";

constexpr std::string_view kFieldsSource = R"({notice}#include "texts/TextFields.h"

TextFields::TextFields() = default;
TextFields::~TextFields() = default;

std::vector<std::string*> TextFields::AllTexts() {{
    return {{
{addresses}    }};
}}
{accessors})";

constexpr std::string_view kAccessor = R"(
const std::string& TextFields::{name}(int index) const {{
    static constexpr std::array kFields{{
        &TextFields::{keys}}};
    return this->*kFields.at(index);
}}
)";

constexpr std::string_view kTable = R"(
void TD_{code}::Init() {{
    static constexpr const char* kTexts[] = {{
{literals}    }};
    TD::Ins()->SetTexts(kTexts);
}}
)";

std::string FieldType(const TextEntry& entry) {
    return entry.texts.size() == 1 ? "std::string" : fmt::format("std::array<std::string, {}>", entry.texts.size());
}

std::string Addresses(const TextEntry& entry) {
    if (entry.texts.size() == 1) return fmt::format("        &{},\n", entry.key);
    std::string items;
    for (size_t i = 0; i < entry.texts.size(); ++i) items += fmt::format("        &{}[{}],\n", entry.key, i);
    return items;
}

// A question mark is escaped because two of them may start a trigraph.
std::string Literal(std::string_view text) {
    return '"' + Replaced(Replaced(Replaced(text, "\"", "\\\""), "?", "\\?"), "\n", "\\n") + '"';
}

}  // namespace

std::string FieldsHeader(const TextTable& english) {
    std::string members;
    for (const ItemNames& family : kItemNames) {
        members += fmt::format("    const std::string& {}(int index) const;\n", family.accessor);
        members +=
            fmt::format("    static constexpr int k{}s = {};\n", family.accessor, KeysOf(family, english).size());
    }
    members += '\n';
    for (const TextEntry& entry : english.Entries())
        members += fmt::format("    {} {};\n", FieldType(entry), entry.key);
    return fmt::format(kFieldsHeader, fmt::arg("notice", kNotice), fmt::arg("members", members));
}

std::string FieldsSource(const TextTable& english) {
    std::string addresses;
    for (const TextEntry& entry : english.Entries()) addresses += Addresses(entry);
    std::string accessors;
    for (const ItemNames& family : kItemNames) {
        const std::vector<std::string> keys = KeysOf(family, english);
        accessors += fmt::format(kAccessor, fmt::arg("name", family.accessor),
                                 fmt::arg("keys", fmt::join(keys, ",\n        &TextFields::")));
    }
    return fmt::format(kFieldsSource, fmt::arg("notice", kNotice), fmt::arg("addresses", addresses),
                       fmt::arg("accessors", accessors));
}

std::string TablesPrologue() {
    return fmt::format("{}#include \"game/texts/TD.h\"\n#include \"game/texts/TD_Tables.h\"\n", kNotice);
}

std::string TableSource(std::string_view language_code, const TextTable& table, const TextTable& english) {
    std::string literals;
    for (const TextEntry& model : english.Entries()) {
        for (const std::string& text : table.Find(model.key)->texts) {
            literals += fmt::format("        {},\n", Literal(text));
        }
    }
    return fmt::format(kTable, fmt::arg("code", language_code), fmt::arg("literals", literals));
}

}  // namespace bake
