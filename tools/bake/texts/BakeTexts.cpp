#include "bake/Bake.h"
#include "bake/texts/ItemNames.h"
#include "bake/texts/TextCode.h"
#include "bake/texts/TextRules.h"

namespace bake {
namespace {

std::filesystem::path FileOf(const Language& language, const Job& job) {
    return (job.content / "texts" / language.code).replace_extension("txt");
}

TextTable ReadTable(const std::filesystem::path& file) { return {file, ReadFile(file)}; }

}  // namespace

void BakeTexts(const Job& job) {
    const TextTable english = ReadTable(FileOf(kLanguages.front(), job));
    std::string tables = TablesPrologue();
    for (const Language& language : kLanguages) {
        const TextTable table = ReadTable(FileOf(language, job));
        CheckTexts(table, language, english, job.content);
        tables += TableSource(language.code, table, english);
    }
    WriteIfChanged(job.out / "texts/TextFields.h", FieldsHeader(english));
    WriteIfChanged(job.out / "texts/TextFields.cpp", FieldsSource(english));
    WriteIfChanged(job.out / "texts/TextTables.cpp", tables);
}

void BakeCounts(const Job& job) { WriteIfChanged(job.out / "items/Counts.h", CountsHeader(job.content)); }

}  // namespace bake
