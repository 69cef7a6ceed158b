/*
 * Reads and writes JSON text, with nlohmann's library doing the tokenizing and the string
 * escaping. While parsing, TreeBuilder keeps a stack of open containers: a finished value goes
 * into the innermost one, and a closed container becomes a value of its parent, until the last
 * lands in Root. Dump walks the finished tree recursively and appends to one string. Whole numbers
 * and doubles are stored apart, but AsNumber and equality treat them alike.
 */
#include "engine/core/Json.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {

namespace {

/// Deeper nesting is refused, so that no damaged file can overflow the stack.
constexpr std::size_t MAX_DEPTH = 128;

/// Builds a Json from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Root;
    // Stands as the message when Open refuses a container, because the parser then stops without
    // calling parse_error.
    std::string Error = "nested too deeply";

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t number) override
    {
        // Whole numbers above the int64 range are kept as doubles, which gives up exact digits
        // instead of failing.
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }

    bool key(std::string& name) override
    {
        // Adds the field with a null value that the next Put fills in. A repeated key adds a
        // second field, and Find then answers with the first.
        _open.back().Fields.emplace_back(name, Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        // Drops the library's bracketed exception id, and keeps the position and the reason.
        Error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    struct Container {
        bool IsObject = false;
        Json::List Items;
        Json::Fields Fields;
    };

    bool Open(bool isObject)
    {
        // The new container counts towards the depth: the 128th is accepted and the 129th ends the
        // parse.
        _open.push_back({isObject});
        return _open.size() <= MAX_DEPTH;
    }

    bool Close()
    {
        // The container must leave the stack before Put runs, so that its parent, and not itself,
        // is the innermost one.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Put(closed.IsObject ? Json(std::move(closed.Fields)) : Json(std::move(closed.Items)));
    }

    bool Put(Json value)
    {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsObject) {
            // The parser reports a key before its value, so the last field is the one waiting.
            _open.back().Fields.back().second = std::move(value);
        } else {
            _open.back().Items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
};

std::string Quoted(const std::string& text)
{
    // Text beyond ASCII is written as it is. Invalid UTF-8 becomes the replacement character,
    // where the library's default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double ShortestDouble(float number)
{
    // Widening 0.1f directly gives 0.10000000149..., so the number goes through its shortest text
    // and is read back as the double 0.1.
    const std::string text = Format("{}", number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

} // namespace

Json::Json(float number) : _value(ShortestDouble(number)) {}

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    TreeBuilder builder;
    // The two flags refuse anything after the first value and skip comments.
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true)) {
        return std::move(builder.Root);
    }
    if (error != nullptr) {
        *error = builder.Error;
    }
    return std::nullopt;
}

std::string Json::Dump() const
{
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const
{
    if (const List* items = AsList()) {
        text += '[';
        for (const Json& item : *items) {
            // Comparing addresses tells the first item, which takes no comma before it.
            text += &item == items->data() ? "" : ",";
            item.DumpTo(text);
        }
        text += ']';
    } else if (const Fields* fields = AsFields()) {
        text += '{';
        for (const auto& field : *fields) {
            text += (&field == fields->data() ? "" : ",") + Quoted(field.first) + ':';
            field.second.DumpTo(text);
        }
        text += '}';
    } else if (const std::string* string = AsText()) {
        text += Quoted(*string);
    } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        text += std::to_string(*whole);
    } else if (const auto* number = std::get_if<double>(&_value); number && std::isfinite(*number)) {
        // JSON has no form for infinity or NaN, so these fall through to "null".
        text += Format("{}", *number);
    } else if (const std::optional<bool> flag = AsBool()) {
        text += *flag ? "true" : "false";
    } else {
        text += "null";
    }
}

std::optional<bool> Json::AsBool() const
{
    const bool* flag = std::get_if<bool>(&_value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Json::AsInt() const
{
    const std::optional<double> number = AsNumber();
    // 5.0 gives 5. 2.5 truncates to 2 and 3e9 is held to 2147483647; neither matches its source,
    // so both give nothing, and so does NaN.
    return number && *number == TruncateToInt(*number) ? std::optional(TruncateToInt(*number)) : std::nullopt;
}

std::optional<double> Json::AsNumber() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*whole);
    }
    const double* number = std::get_if<double>(&_value);
    return number ? std::optional(*number) : std::nullopt;
}

const Json* Json::Find(std::string_view key) const
{
    const Fields* fields = AsFields();
    if (fields == nullptr) {
        return nullptr;
    }
    const auto field = std::ranges::find_if(*fields, [key](const auto& entry) { return entry.first == key; });
    return field == fields->end() ? nullptr : &field->second;
}

bool Json::operator==(const Json& other) const
{
    // Numbers compare as doubles, so a whole 1 equals 1.0. Lists and objects come back here for
    // their elements; objects must also have their fields in the same order.
    return AsNumber() ? AsNumber() == other.AsNumber() : _value == other._value;
}

} // namespace Engine
