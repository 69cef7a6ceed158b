#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep their fields in order.
class Json {
public:
    using List = std::vector<Json>;
    using Fields = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : _value(flag) {}
    Json(int number) : _value(std::int64_t{number}) {}
    Json(std::int64_t number) : _value(number) {}
    Json(double number) : _value(number) {}
    /// Keeps the float's shortest decimal form: 0.1f is written "0.1".
    Json(float number);
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(List items) : _value(std::move(items)) {}
    Json(Fields fields) : _value(std::move(fields)) {}

    /// Nothing when `text` is not JSON; `error` then says where and why. Comments are allowed.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// The compact text.
    std::string Dump() const;

    // Each answers nothing when the value is of another kind.
    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    std::optional<bool> AsBool() const;
    /// A whole number in the int range.
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }
    const List* AsList() const { return std::get_if<List>(&_value); }
    const Fields* AsFields() const { return std::get_if<Fields>(&_value); }
    /// The first field of that name.
    const Json* Find(std::string_view key) const;

    bool operator==(const Json& other) const;

private:
    void DumpTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Fields> _value;
};

} // namespace Engine
