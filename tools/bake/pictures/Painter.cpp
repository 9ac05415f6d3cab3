/*
 * Runs a drawing script and collects the sheets it makes into an item. Run takes a block statement
 * by statement, Execute looks up the command and applies the shared options, and commands with a
 * body call Run again. Variables, style and placement are shared by all commands, so whoever
 * changes them for a body puts them back afterwards; shadowed_ is the undo stack for variables.
 */
#include "bake/pictures/Painter.h"

#include <fmt/format.h>

#include "bake/Bake.h"

namespace bake {
namespace {

// Counts nested blocks of every kind, so bodies of loops and conditions use it up as well as
// parts.
constexpr int kMaxDepth = 64;

bool HasParameter(const Statement& part, const std::string& name) {
    return part.Has(name) || std::ranges::find(part.words, name, &Word::Source) != part.words.end();
}

}  // namespace

Item Painter::Paint(const Script& script, const std::string& item_name) {
    Painter painter(item_name);
    painter.Run(script.statements);
    // The constructor opens a sheet named after the item, so a script can draw without naming one.
    // It is dropped here if it stayed unused.
    std::erase_if(painter.item_.sheets,
                  [](const Sheet& sheet) { return sheet.pictures.empty() && sheet.notes.empty(); });
    return std::move(painter.item_);
}

Painter::Painter(const std::string& item_name)
    : item_{.name = item_name, .sheets = {{.path = item_name}}},
      variables_{{"clear", {Palette::kClear}},
                 {"darken", {Palette::kDarken}},
                 {"lighten", {Palette::kLighten}},
                 {"f", {0}},
                 {"t", {0}},
                 {"frames", {1}}} {}

Painter::Command Painter::FindCommand(const std::string& name) {
    static const std::unordered_map<std::string, Command> kCommands = {
        {"set", &Painter::Set},
        {"let", &Painter::Set},
        {"if", &Painter::If},
        {"for", &Painter::For},
        {"scatter", &Painter::Scatter},
        {"with", &Painter::With},
        {"part", &Painter::DefinePart},
        {"sheet", &Painter::BeginSheet},
        {"sprite", &Painter::AddSprite},
        {"preview", &Painter::AddPreview},
        {"clip", &Painter::AddClip},
        {"event", &Painter::AddEvent},
        {"note", &Painter::AddNote},
        {"color", &Painter::DefineColor},
        {"ramp", &Painter::DefineRamp},
        {"key", &Painter::DefineKeys},
        {"glyphs", &Painter::DefineGlyphs},
        {"grid", &Painter::DrawGrid},
        {"text", &Painter::DrawText},
        {"stamp", &Painter::DrawStamp},
        {"group", &Painter::DrawGroup},
    };
    if (const auto found = kCommands.find(name); found != kCommands.end()) return found->second;
    // An unknown name also ends up at CallPart, which reports it. DefinePart relies on this to
    // tell free names from taken ones.
    return FindShape(name) ? &Painter::DrawShape : &Painter::CallPart;
}

void Painter::Run(const Block& block) {
    if (++depth_ > kMaxDepth) throw Mistake("parts call each other without end");
    // Whatever `let` binds in this block ends with it. After `let n 2` and `set n 3` the outer n
    // returns, while `set` alone outlasts the block.
    const size_t outer = shadowed_.size();
    for (const Statement& statement : block) {
        try {
            Execute(statement);
        } catch (const Mistake& mistake) {
            // The innermost Run catches a mistake first, so the position is that of the nested
            // statement and not of the call around it.
            throw Error(statement.file, statement.line, fmt::format("{} (drawing {})", mistake.what(), item_.name));
        }
    }
    Unbind(outer);
    --depth_;
}

void Painter::Execute(const Statement& statement) {
    const Command command = FindCommand(statement.command);
    // The options of a part definition are its parameters and defaults, so they must be neither
    // checked nor used for placing.
    if (statement.options.empty() || command == &Painter::DefinePart) return (this->*command)(statement);
    CheckOptions(statement);
    if (statement.Has("repeat")) return Repeat(statement, command);
    DrawPlaced(statement, command);
}

void Painter::Repeat(const Statement& statement, Command command) {
    const Transform outer = placement_.transform;
    const size_t bound = shadowed_.size();
    const Point step{Option(statement, "repeat", 0, 1), Option(statement, "repeat", 0, 2)};
    const double count = Option(statement, "repeat", 1);
    for (double i = 0; i < count; ++i) {
        Bind("i", {i});
        // Each copy is measured from `outer` and then rounded, so errors do not add up: a step of
        // 1.5 gives 0, 2, 3, 5.
        placement_.transform = outer.Moved(step * i).Snapped();
        DrawPlaced(statement, command);
    }
    // Each turn has pushed another `i`; unwinding them all ends with the value from before the
    // loop.
    Unbind(bound);
    placement_.transform = outer;
}

void Painter::DrawPlaced(const Statement& statement, Command command) {
    // Evaluated for each copy, so with `repeat` the condition can depend on `i`.
    if (Option(statement, "if", 1) == 0) return;
    const Transform outer = placement_.transform;
    placement_.transform = Placed(statement, outer);
    (this->*command)(statement);
    if (statement.Has("mirror")) {
        // The reflection x -> 2 * axis - x is applied outside the statement's own placement, so
        // `at` is mirrored too: about 8, a drawing at 3 appears again at 13.
        const Point across{2 * Option(statement, "mirror", 0), 0};
        placement_.transform = Placed(statement, outer.Moved(across).WithAxes({-1, 0}, {0, 1}));
        (this->*command)(statement);
    }
    placement_.transform = outer;
}

void Painter::CheckOptions(const Statement& statement) const {
    const auto part = parts_.find(statement.command);
    for (const auto& [name, values] : statement.options) {
        // A part's parameters are passed as options, so they are allowed beside the common ones.
        if (IsOption(name) || (part != parts_.end() && HasParameter(*part->second, name))) continue;
        throw Mistake(fmt::format("'{}' has no option '{}'", statement.command, name));
    }
}

// Each step goes inside the one before, so a drawing is first scaled, flipped and sheared, then
// turned, then moved. Changing the order would make `at` depend on the rotation or scale.
Transform Painter::Placed(const Statement& statement, Transform transform) const {
    if (statement.Has("at")) {
        transform = transform.Moved({Option(statement, "at", 0), Option(statement, "at", 0, 1)}).Snapped();
    }
    if (statement.Has("rot")) {
        const Point heading = Point::Heading(Option(statement, "rot", 0));
        const Point about{Option(statement, "rot", 0, 1), Option(statement, "rot", 0, 2)};
        // Moving there and back keeps the `about` point fixed. Positive angles turn clockwise,
        // since y grows downwards.
        transform = transform.Moved(about).WithAxes(heading, {-heading.y, heading.x}).Moved(about * -1);
    }
    const double scale = Option(statement, "scale", 1), scale_y = Option(statement, "scale", scale, 1);
    const double scale_x = statement.Has("flip") ? -scale : scale;
    // A first shear of 0.5 takes (0, -10) to (5, -10), so the top leans right.
    return transform.WithAxes({scale_x, Option(statement, "shear", 0, 1) * scale_x},
                              {-Option(statement, "shear", 0) * scale_y, scale_y});
}

double Painter::Number(const Statement& statement, size_t index) const {
    return statement.At(index).Number(variables_);
}

// Evaluates the word anew at each call, so the result follows variables such as `i`. The fallback
// also serves for an option with too few values.
double Painter::Option(const Statement& statement, std::string_view name, double fallback, size_t index) const {
    const auto found = statement.options.find(name);
    if (found == statement.options.end() || index >= found->second.size()) return fallback;
    return found->second[index].Number(variables_);
}

void Painter::Bind(const std::string& name, Value value) {
    const auto found = variables_.find(name);
    // An empty optional records that the name did not exist, so that Unbind erases it instead of
    // leaving a value behind.
    shadowed_.emplace_back(name, found == variables_.end() ? std::nullopt : std::optional(found->second));
    variables_[name] = std::move(value);
}

void Painter::Unbind(size_t keep) {
    // Newest first, so a name bound several times gets back its oldest value.
    for (; shadowed_.size() > keep; shadowed_.pop_back()) {
        auto& [name, value] = shadowed_.back();
        if (value) {
            variables_[name] = std::move(*value);
        } else {
            variables_.erase(name);
        }
    }
}

void Painter::Set(const Statement& statement) {
    // Only `if` may be given, and DrawPlaced has already dealt with it.
    if (statement.options.size() > statement.options.count("if")) {
        throw Mistake("write 'set NAME VALUE', with names that are not flags");
    }
    for (size_t i = 0; i < statement.words.size(); i += 2) {
        const std::string& name = statement.words[i].Source();
        // Pairs take effect in order, so `set a 1 b a+1` makes b 2.
        Value value = statement.At(i + 1).Evaluate(variables_);
        if (statement.command == "let") {
            Bind(name, std::move(value));
        } else {
            variables_[name] = std::move(value);
        }
    }
}

void Painter::If(const Statement& statement) { Run(Number(statement, 0) != 0 ? statement.body : statement.otherwise); }

void Painter::For(const Statement& statement) {
    const bool counted = statement.words.size() == 2;
    const double first = counted ? 0 : Number(statement, 1);
    // With two words the second is a count, and 3 gives 0, 1, 2; otherwise both bounds are
    // included. A negative step counts down.
    const double last = counted ? Number(statement, 1) - 1 : Number(statement, 2);
    const double step = statement.words.size() > 3 ? Number(statement, 3) : 1;
    if (step == 0) throw Mistake("the step is 0");
    const size_t bound = shadowed_.size();
    // The margin saves the last turn from rounding: 0.3 / 0.1 falls just below 3, yet 0 to 0.3
    // must take four turns.
    for (double turn = 0; turn <= (last - first) / step + 1e-9; ++turn) {
        Bind(statement.At(0).Source(), {first + turn * step});
        With(statement);
        Unbind(bound);
    }
}

void Painter::Scatter(const Statement& statement) {
    const Transform outer = placement_.transform;
    const size_t bound = shadowed_.size();
    const double count = Number(statement, 0), seed = Option(statement, "seed", count);
    for (double i = 0; i < count; ++i) {
        // Chance depends only on these keys, so points stay put from run to run. With a fixed seed
        // a higher count only adds points; without one the count is the seed and all of them move.
        const auto chance = [&](double which) { return Chance(std::array{seed, i, which}); };
        const Point at{Number(statement, 1) + Number(statement, 3) * chance(0),
                       Number(statement, 2) + Number(statement, 4) * chance(1)};
        for (const auto& [name, value] : {std::pair{"i", i}, {"r", chance(2)}, {"sx", at.x}, {"sy", at.y}}) {
            Bind(name, {value});
        }
        placement_.transform = outer.Moved(at).Snapped();
        With(statement);
        Unbind(bound);
    }
    placement_.transform = outer;
}

void Painter::With(const Statement& statement) { RunStyled(statement, statement.body); }

void Painter::RunStyled(const Statement& statement, const Block& block) {
    // The new style is worked out from the old one before it replaces it, so nested statements
    // inherit what they do not set.
    const Style outer = std::exchange(style_, Styled(statement, style_));
    Run(block);
    style_ = outer;
}

void Painter::DefinePart(const Statement& statement) {
    const std::string& name = statement.At(0).Source();
    if (FindCommand(name) != &Painter::CallPart) throw Mistake(fmt::format("'{}' is a command", name));
    // Keeps a pointer into the script, which therefore has to outlive the painter. A later
    // definition of the same name replaces this one.
    parts_[name] = &statement;
}

void Painter::CallPart(const Statement& statement) {
    const auto found = parts_.find(statement.command);
    if (found == parts_.end()) throw Mistake(fmt::format("unknown command or part '{}'", statement.command));
    const Statement& part = *found->second;
    // The first word of the definition is the part's name, hence the 1.
    if (statement.words.size() != part.words.size() - 1) {
        throw Mistake(fmt::format("'{}' takes {} arguments", statement.command, part.words.size() - 1));
    }
    // All arguments are evaluated before the first is bound, so they see the caller's variables:
    // with a = 1 and b = 2, passing `b a` to parameters `a b` swaps them. Defaults are evaluated
    // there too and cannot refer to other arguments.
    Variables arguments;
    for (size_t i = 1; i < part.words.size(); ++i) {
        arguments[part.words[i].Source()] = statement.words[i - 1].Evaluate(variables_);
    }
    for (const auto& [name, fallback] : part.options) {
        const std::vector<Word>& given = statement.Has(name) ? statement.options.at(name) : fallback;
        if (given.empty()) throw Mistake(fmt::format("the parameter '{}' is a flag's name or has no value", name));
        arguments[name] = given[0].Evaluate(variables_);
    }
    const size_t bound = shadowed_.size();
    for (auto& [name, value] : arguments) Bind(name, std::move(value));
    RunStyled(statement, part.body);
    Unbind(bound);
}

}  // namespace bake
