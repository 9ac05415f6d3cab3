#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Expression.h"

namespace bake {

// One argument as written. Whether it is a name, a text or an expression is up to its statement.
class Word {
public:
    explicit Word(std::string source) : source_(std::move(source)) {}

    const std::string& Source() const { return source_; }
    double Number(const Variables& variables) const;
    std::string Text(const Variables& variables) const;
    Value Evaluate(const Variables& variables) const;

private:
    std::string source_;
    mutable std::optional<Expression> expression_;
};

struct Statement {
    std::string file;
    int line = 0;
    std::string command;
    std::vector<Word> words;
    std::map<std::string, std::vector<Word>, std::less<>> options;  // a flag has no values
    std::vector<std::string> rows;                                  // of a pixel grid
    std::vector<Statement> body;
    std::vector<Statement> otherwise;

    bool Has(std::string_view option) const { return options.contains(option); }
    const Word& At(size_t index) const;
};

// A source with the palette, the font and its own includes spliced in.
struct Script {
    std::vector<Statement> statements;
    std::string text;  // of every file that was read

    static Script Load(const std::filesystem::path& art_folder, const std::filesystem::path& file);
};

bool IsOption(std::string_view name);

}  // namespace bake
