/*
 * Parses and evaluates the arithmetic of the art scripts and fills expressions into text.
 * ExpressionParser turns a source into a tree in which a node is a number, a variable or a
 * function with operands; operators and builtins both end up as functions. Evaluate walks that
 * tree with a set of variables, so one parsed expression can serve many of them. Mistakes of form
 * and unknown functions show up while parsing, unknown variables only during evaluation.
 */
#include "bake/pictures/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {
namespace {

using Args = std::span<const double>;

// Evaluate keeps operands in an array of this size on the stack, and Call turns away longer lists.
constexpr size_t kMaxOperands = 40;
constexpr double kDegree = std::numbers::pi / 180;

// Takes the sign of the divisor, unlike fmod: -1 modulo 4 is 3, so patterns repeat evenly across
// zero.
double Modulo(double a, double b) { return a - b * std::floor(a / b); }

// The index wraps around the choices: pick(5, 10, 20, 30) takes 5 modulo 3 and gives 30, and an
// index of -1 gives the last one as well.
double Pick(Args a) { return a[1 + static_cast<size_t>(Modulo(std::floor(a[0]), static_cast<double>(a.size() - 1)))]; }

// Treats the operands after the first as evenly spaced keys: keys(0.75, 0, 10, 20) lies at
// position 1.5 and gives 15.
double Keys(Args a) {
    const Args keys = a.subspan(1);
    const double position = std::clamp(a[0], 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    // At position 1 this stays on the last pair, so that the key after it exists. It relies on at
    // least two keys, which the table's minimum of 3 operands ensures.
    const size_t from = std::min(static_cast<size_t>(position), keys.size() - 2);
    return std::lerp(keys[from], keys[from + 1], position - static_cast<double>(from));
}

// Blends random values fixed at whole coordinates. On a whole coordinate the result is exactly
// that corner's Chance, and the smoothing flattens the slope there so that no creases show. With
// one operand, y is 0.
double Noise(Args a) {
    const double y = a.size() > 1 ? a[1] : 0;
    const double left = std::floor(a[0]), top = std::floor(y);
    const auto smooth = [](double v) { return v * v * (3 - 2 * v); };
    const auto row = [&](double at) {
        return std::lerp(Chance(std::array{left, at}), Chance(std::array{left + 1, at}), smooth(a[0] - left));
    };
    return std::lerp(row(top), row(top + 1), smooth(y - top));
}

struct Builtin {
    std::string_view name;
    size_t least_operands;
    Expression::Function function;
};

// Angles are in degrees. The number is a minimum: min and max take longer lists, while functions
// with fixed operands ignore extra ones. Halves round upwards, so round(-2.5) is -2, and span(5,
// 0, 10) gives 0.5.
constexpr Builtin kBuiltins[] = {
    {"sin", 1, [](Args a) { return std::sin(a[0] * kDegree); }},
    {"cos", 1, [](Args a) { return std::cos(a[0] * kDegree); }},
    {"atan", 2, [](Args a) { return std::atan2(a[0], a[1]) / kDegree; }},
    {"hypot", 2, [](Args a) { return std::hypot(a[0], a[1]); }},
    {"sqrt", 1, [](Args a) { return std::sqrt(std::max(a[0], 0.0)); }},
    {"abs", 1, [](Args a) { return std::abs(a[0]); }},
    {"floor", 1, [](Args a) { return std::floor(a[0]); }},
    {"round", 1, [](Args a) { return std::floor(a[0] + 0.5); }},
    {"min", 2, [](Args a) { return std::ranges::min(a); }},
    {"max", 2, [](Args a) { return std::ranges::max(a); }},
    {"clamp", 3, [](Args a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"mix", 3, [](Args a) { return std::lerp(a[0], a[1], a[2]); }},
    {"span", 3, [](Args a) { return std::clamp((a[0] - a[1]) / (a[2] - a[1]), 0.0, 1.0); }},
    {"ease", 1, [](Args a) { return 1 - std::pow(1 - std::clamp(a[0], 0.0, 1.0), 2); }},
    {"if", 3, [](Args a) { return a[0] != 0 ? a[1] : a[2]; }},
    {"pick", 2, Pick},
    {"keys", 3, Keys},
    {"rand", 1, Chance},
    {"noise", 1, Noise},
};

struct Operator {
    std::string_view sign;
    int precedence;
    Expression::Function function;
};

constexpr int kPowerPrecedence = 6;
// The first sign that matches wins, so a longer sign has to stand before its own beginning: with <
// ahead of <=, the = would be left over and fail to parse.
constexpr Operator kOperators[] = {
    {"||", 1, [](Args a) -> double { return a[0] != 0 || a[1] != 0; }},
    {"&&", 2, [](Args a) -> double { return a[0] != 0 && a[1] != 0; }},
    {"==", 3, [](Args a) -> double { return a[0] == a[1]; }},
    {"!=", 3, [](Args a) -> double { return a[0] != a[1]; }},
    {"<=", 3, [](Args a) -> double { return a[0] <= a[1]; }},
    {">=", 3, [](Args a) -> double { return a[0] >= a[1]; }},
    {"<", 3, [](Args a) -> double { return a[0] < a[1]; }},
    {">", 3, [](Args a) -> double { return a[0] > a[1]; }},
    {"+", 4, [](Args a) { return a[0] + a[1]; }},
    {"-", 4, [](Args a) { return a[0] - a[1]; }},
    {"*", 5, [](Args a) { return a[0] * a[1]; }},
    {"/", 5, [](Args a) { return a[0] / a[1]; }},
    {"%", 5, [](Args a) { return Modulo(a[0], a[1]); }},
    {"^", kPowerPrecedence, [](Args a) { return std::pow(a[0], a[1]); }},
};

}  // namespace

// A recursive descent parser. Each method consumes what it understands from the front of rest_,
// while source_ stays whole for the error message.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view source) : source_(source), rest_(source) {}

    Expression Whole() {
        Expression whole = Chain(0);
        // Anything left over is an error, so "1 2" is refused. Trailing spaces are gone by now,
        // because the search for an operator skipped them.
        if (!rest_.empty()) Fail();
        return whole;
    }

private:
    [[noreturn]] void Fail() const { throw Mistake(fmt::format("cannot read the expression '{}'", source_)); }

    // Skips spaces even if the sign does not follow. Term depends on this when it looks at the
    // first character of the rest.
    bool Take(std::string_view sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    static Expression Apply(Expression::Function function, std::vector<Expression> operands) {
        Expression node;
        node.function_ = function;
        node.operands_ = std::move(operands);
        return node;
    }

    const Operator* TakeOperator(int precedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= precedence && Take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // Reads a term and then all operators that bind at least as tightly as asked.
    Expression Chain(int precedence) {
        Expression left = Term();
        while (const Operator* found = TakeOperator(precedence)) {
            // The right side accepts only tighter operators, which groups equal ones from the
            // left: 8 - 2 - 1 is 5, and 2 ^ 3 ^ 2 is 64.
            left = Apply(found->function, {std::move(left), Chain(found->precedence + 1)});
        }
        return left;
    }

    Expression Term() {
        // The minus binds more loosely than the power but more tightly than a product, so -2 ^ 2
        // is -4. The ! below takes just one term.
        if (Take("-")) return Apply([](Args a) { return -a[0]; }, {Chain(kPowerPrecedence)});
        if (Take("!")) return Apply([](Args a) -> double { return a[0] == 0; }, {Term()});
        if (!Take("(")) return !rest_.empty() && std::isalpha(rest_[0]) ? Named() : Literal();
        Expression inner = Chain(0);
        if (!Take(")")) Fail();
        return inner;
    }

    Expression Literal() {
        Expression node;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), node.number_);
        if (error != std::errc()) Fail();
        rest_.remove_prefix(end - rest_.data());
        return node;
    }

    Expression Named() {
        const auto end = std::ranges::find_if_not(rest_, [](char c) { return std::isalnum(c) || c == '_'; });
        Expression node;
        node.variable_.assign(rest_.begin(), end);
        rest_.remove_prefix(node.variable_.size());
        // A parenthesis after the name makes it a call, even with spaces between.
        return Take("(") ? Call(node.variable_) : node;
    }

    Expression Call(std::string_view name) {
        const auto* builtin = std::ranges::find(kBuiltins, name, &Builtin::name);
        if (builtin == std::end(kBuiltins)) throw Mistake(fmt::format("unknown function '{}'", name));
        // An operand is read in any case, so a call with empty parentheses fails.
        std::vector<Expression> operands{Chain(0)};
        while (Take(",")) operands.push_back(Chain(0));
        if (!Take(")") || operands.size() < builtin->least_operands || operands.size() > kMaxOperands) Fail();
        return Apply(builtin->function, std::move(operands));
    }

    std::string_view source_;
    std::string_view rest_;
};

// A random number from 0 up to but not including 1 that depends on nothing but the keys and their
// order, so a picture comes out the same each time it is drawn.
double Chance(Args keys) {
    uint64_t state = 0x9e3779b97f4a7c15;
    for (const double key : keys) {
        // Keys are told apart in steps of 1/1024; closer ones may give the same number.
        state += static_cast<uint64_t>(std::llround(key * 1024));
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, so rounding cannot lift the
    // result to 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

Expression Expression::Parse(std::string_view source) { return ExpressionParser(source).Whole(); }

double Expression::Evaluate(const Variables& variables) const {
    if (function_) {
        std::array<double, kMaxOperands> values;
        // All operands are evaluated before the function runs. The branch that an if does not
        // take, or the right side of ||, therefore still fails on an unknown name.
        for (size_t i = 0; i < operands_.size(); ++i) values[i] = operands_[i].Evaluate(variables);
        const double result = function_({values.data(), operands_.size()});
        // A division by zero or an overflow counts as 0 and does not spread into the enclosing
        // expression.
        return std::isfinite(result) ? result : 0;
    }
    if (variable_.empty()) return number_;
    const auto found = variables.find(variable_);
    if (found == variables.end()) throw Mistake(fmt::format("unknown name '{}'", variable_));
    return found->second.number;
}

// Fills in the first field in braces and calls itself for the rest, so inserted text is not
// searched for fields.
std::string Interpolate(std::string_view text, const Variables& variables) {
    const size_t open = text.find('{'), close = text.find('}', open);
    // Without an opening brace the second search starts at npos and finds nothing either, so one
    // check covers both cases. A field that is never closed stays as written.
    if (close == text.npos) return std::string(text);
    const std::string_view field = text.substr(open + 1, close - open - 1);
    const std::string source(field.substr(0, field.find(':')));
    // The character after the colon sets a minimum width, padded with zeros: {n:3} turns 7 into
    // 007.
    const int digits = source.size() < field.size() ? std::max(field.back() - '0', 1) : 1;
    const auto named = variables.find(source);
    // Text is inserted only when the field is exactly a variable's name; anything else is worked
    // out as a number.
    const std::string value = named != variables.end() && named->second.text
                                  ? *named->second.text
                                  : fmt::format("{:0{}g}", Expression::Parse(source).Evaluate(variables), digits);
    return std::string(text.substr(0, open)) + value + Interpolate(text.substr(close + 1), variables);
}

}  // namespace bake
