/*
 * Turns the text files of all languages into the C++ sources that hold them, with the English
 * table setting the keys and their order.
 */
#include "bake/Bake.h"
#include "bake/texts/ItemNames.h"
#include "bake/texts/TextCode.h"
#include "bake/texts/TextRules.h"

namespace bake {

TextTable ReadLanguage(const std::filesystem::path& content, const Language& language) {
    const std::filesystem::path file = (content / "texts" / language.code).replace_extension("txt");
    return {file, ReadFile(file)};
}

void BakeTexts(const Job& job) {
    // The first language has to stay English, as the fields and every table follow its keys.
    const TextTable english = ReadLanguage(job.content, kLanguages.front());
    std::string tables = TablesPrologue();
    for (const Language& language : kLanguages) {
        const TextTable table = ReadLanguage(job.content, language);
        // Checked before TableSource, which dereferences the entry it finds for each English key.
        CheckTexts(table, language, english, job.content);
        tables += TableSource(language.code, table, english);
    }
    // Written after the loop, so an exception in any language leaves all three files untouched.
    WriteIfChanged(job.out / "texts/TextFields.h", FieldsHeader(english));
    WriteIfChanged(job.out / "texts/TextFields.cpp", FieldsSource(english));
    WriteIfChanged(job.out / "texts/TextTables.cpp", tables);
}

void BakeCounts(const Job& job) { WriteIfChanged(job.out / "items/Counts.h", CountsHeader(job.content)); }

}  // namespace bake
