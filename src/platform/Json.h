#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON tree whose objects keep their order. Reading never fails: what is missing is an empty
// node, and what is not the wanted kind of number is 0.
class Json {
public:
    enum class Kind { kNull, kBool, kNumber, kText, kArray, kObject };
    using Members = std::initializer_list<std::pair<std::string_view, Json>>;

    Json() = default;
    Json(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(bool value) : kind_(Kind::kBool), text_(value ? "true" : "false") {}
    Json(std::integral auto number) : kind_(Kind::kNumber), text_(std::to_string(number)) {}
    Json(float number);
    Json(double number);

    static Json Object(Members members = {});
    static Json Array(std::vector<Json> items = {});
    // None when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::kNull; }

    // The elements of an array, or the values of an object.
    int Count() const { return static_cast<int>(items_.size()); }
    const Json& operator[](int index) const;
    const Json& Last() const { return (*this)[Count() - 1]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    const std::vector<std::string>& Keys() const { return keys_; }
    bool Has(std::string_view key) const { return IndexOf(key) < Count(); }
    const Json& operator[](std::string_view key) const { return (*this)[IndexOf(key)]; }

    // Numbers and texts convert alike, since the server sends either.
    const std::string& AsText() const { return text_; }
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const { return text_ == "true"; }

    // Makes this an object. A key that it already holds keeps its place.
    Json& Add(std::string_view key, Json value);
    // Makes this an array.
    Json& Append(Json value);

    // Compact standard JSON; bytes that are not UTF-8 become U+FFFD.
    std::string ToString() const;

    bool operator==(const Json&) const = default;

private:
    int IndexOf(std::string_view key) const;
    void Become(Kind kind);

    Kind kind_ = Kind::kNull;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};
