/*
 * Reads script text into a tree of statements. A Reader splits a file into lines, statements and
 * words, sorts the words into arguments and options, and nests the bodies of blocks by calling
 * itself until it meets the closing word. Included files are read by further Readers that append
 * to the same list. Words keep their source text and are evaluated later, against the variables of
 * that moment.
 */
#include "bake/pictures/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "bake/Bake.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string_view>;

// Commands followed by a body that runs to 'end'. 'grid' and 'glyphs' are absent because their
// rows are read as raw text.
const Names kBlocks = {"sprite", "clip", "preview", "part", "group", "with", "for", "if", "scatter"};
// Words that count as options without an '='. A bare argument spelled like one of these ends up
// among the options instead of the words.
const Names kFlags = {"flat", "soft",  "lit",   "gloss", "bevel", "cyl",    "edge",   "rim",    "bare", "in",
                      "on",   "under", "paint", "cast",  "flip",  "mirror", "radial", "center", "big"};
const Names kSettings = {"at",  "rot",   "scale", "shear",  "repeat", "if",     "where", "tone",  "to",
                         "dir", "blend", "alpha", "dither", "haze",   "tint",   "round", "width", "taper",
                         "arc", "turn",  "seed",  "frame",  "pivot",  "border", "size"};

// Splits at separators outside quotes and brackets, dropping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : text) {
        quoted ^= c == '"';
        // Brackets protect separators, so splitting 'max(1,2),3' at commas gives 'max(1,2)' and
        // '3'.
        if (!quoted) depth += (c == '(') - (c == ')');
        if (c == separator && depth == 0 && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    std::erase_if(pieces, [](const std::string& piece) { return piece.find_first_not_of(' ') == piece.npos; });
    return pieces;
}

std::string WithoutComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        // A '#' starts a comment only at the beginning of the line or after a space, so one inside
        // a word is kept.
        if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ')) return line.substr(0, i);
    }
    return line;
}

void AddArgument(Statement& statement, const std::string& token) {
    const size_t name_end = token.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789");
    // A doubled '=' is a comparison, so 'a==b' stays an argument.
    const bool assigns = name_end != token.npos && token[name_end] == '=' && token[name_end + 1] != '=';
    // The entries of 'key' look like options, as in 'a=1300', but must stay words for DefineKeys
    // to split.
    if (statement.command != "key" && assigns) {
        auto& values = statement.options[token.substr(0, name_end)];
        for (const std::string& value : Split(token.substr(name_end + 1), ',')) values.emplace_back(value);
    } else if (kFlags.contains(token)) {
        // Creates the option with no values, which is enough to mark it as present.
        statement.options[token];
    } else {
        statement.words.emplace_back(token);
    }
}

// Reads one file. The text and the set of included files are shared by reference with the Readers
// of nested files, so they must outlive this one.
class Reader {
public:
    Reader(const fs::path& art_folder, const fs::path& file, std::string& all_text, std::set<fs::path>& included)
        : art_folder_(art_folder), file_(file), all_text_(all_text), included_(included) {
        const std::string text = ReadFile(file);
        all_text_ += text;
        lines_.str(text);
    }

    void ReadAll(std::vector<Statement>& into) {
        const std::string closer = ReadBlock(into);
        if (!closer.empty()) throw Error(file_, line_, fmt::format("'{}' closes nothing", closer));
    }

private:
    std::optional<Statement> Next() {
        // Blank and comment lines leave nothing pending, so the loop goes on to the next line.
        // Statements separated by ';' wait here for later calls and share one line number.
        for (std::string line; pending_.empty();) {
            if (!std::getline(lines_, line)) return std::nullopt;
            ++line_;
            std::ranges::move(Split(WithoutComment(line), ';'), std::back_inserter(pending_));
        }
        const std::vector<std::string> tokens = Split(pending_.front(), ' ');
        pending_.pop_front();
        Statement statement{.file = file_.string(), .line = line_, .command = tokens[0]};
        for (size_t i = 1; i < tokens.size(); ++i) AddArgument(statement, tokens[i]);
        return statement;
    }

    // Returns the word that closed the block, or nothing at the end of the file.
    std::string ReadBlock(std::vector<Statement>& into) {
        while (std::optional<Statement> statement = Next()) {
            const std::string& command = statement->command;
            if (command == "end" || command == "else") return command;
            if (command == "include") {
                // The included statements take the place of the 'include', which does not appear
                // in the tree itself.
                Include(*statement, into);
                continue;
            }
            if (command == "grid" || command == "glyphs") ReadRows(*statement);
            if (kBlocks.contains(command)) ReadBody(*statement);
            into.push_back(std::move(*statement));
        }
        return "";
    }

    void ReadBody(Statement& statement) {
        std::string closer = ReadBlock(statement.body);
        // 'else' is accepted for 'if' alone. After any other block it fails the test below, as
        // does the empty word that stands for the end of the file.
        if (closer == "else" && statement.command == "if") closer = ReadBlock(statement.otherwise);
        if (closer != "end") throw Error(file_, statement.line, fmt::format("'{}' lacks its end", statement.command));
    }

    void ReadRows(Statement& statement) {
        // Rows may also be given in place as a third word: 'grid 0 0 ab/ba' has the rows 'ab' and
        // 'ba' and takes no 'end'.
        if (statement.words.size() > 2) {
            statement.rows = Split(statement.words[2].Source(), '/');
            return;
        }
        // These lines bypass Split and WithoutComment, so '#' and ';' are ordinary letters in a
        // row. Indentation is removed, and a blank line counts as an empty row.
        for (std::string line; std::getline(lines_, line);) {
            ++line_;
            line.erase(0, line.find_first_not_of(' '));
            if (line == "end") return;
            statement.rows.push_back(line);
        }
        throw Error(file_, statement.line, "the grid lacks its end");
    }

    void Include(const Statement& statement, std::vector<Statement>& into) {
        if (statement.words.empty()) throw Error(file_, line_, "include what?");
        const fs::path file = art_folder_ / statement.words[0].Text({});
        if (!fs::is_regular_file(file)) throw Error(file_, line_, "cannot include " + file.string());
        // A path is recorded before its file is read, so two included files that name each other
        // do not recurse forever. Including the same path again adds nothing.
        if (included_.insert(file).second) Reader(art_folder_, file, all_text_, included_).ReadAll(into);
    }

    const fs::path& art_folder_;
    fs::path file_;
    std::string& all_text_;
    std::set<fs::path>& included_;
    std::istringstream lines_;
    std::deque<std::string> pending_;
    int line_ = 0;
};

}  // namespace

bool IsOption(std::string_view name) { return kFlags.contains(name) || kSettings.contains(name); }

double Word::Number(const Variables& variables) const {
    // Parsed on first use and kept, because options such as 'where' are evaluated for each pixel.
    if (!expression_) expression_ = Expression::Parse(source_);
    return expression_->Evaluate(variables);
}

std::string Word::Text(const Variables& variables) const {
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    const bool quoted = source_.size() > 1 && source_.starts_with('"') && source_.ends_with('"');
    return Interpolate(quoted ? source_.substr(1, source_.size() - 2) : source_, variables);
}

Value Word::Evaluate(const Variables& variables) const {
    return source_.starts_with('"') ? Value{.text = Text(variables)} : Value{.number = Number(variables)};
}

const Word& Statement::At(size_t index) const {
    if (index >= words.size()) throw Mistake(fmt::format("'{}' needs more arguments", command));
    return words[index];
}

Script Script::Load(const fs::path& art_folder, const fs::path& file) {
    Script script;
    std::set<fs::path> included;
    // The palette and font come first, so their statements precede those of the file that uses
    // them. The raw text of the files read, included ones too, is collected in script.text.
    for (const fs::path& source : {art_folder / "palette.kit", art_folder / "font.kit", file}) {
        Reader(art_folder, source, script.text, included).ReadAll(script.statements);
    }
    return script;
}

}  // namespace bake
