#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bake {

// A mistake whose file and line are added by whoever runs the statement.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Value {
    double number = 0;
    std::optional<std::string> text;
};

using Variables = std::unordered_map<std::string, Value>;

// Repeatable chance in [0, 1): the same keys always give the same number.
double Chance(std::span<const double> keys);

class Expression {
public:
    using Function = double (*)(std::span<const double>);

    static Expression Parse(std::string_view source);
    double Evaluate(const Variables& variables) const;

private:
    friend class ExpressionParser;

    double number_ = 0;
    std::string variable_;
    Function function_ = nullptr;
    std::vector<Expression> operands_;
};

// Replaces each {expression} by its value; {expression:3} pads a number to three digits.
std::string Interpolate(std::string_view text, const Variables& variables);

}  // namespace bake
