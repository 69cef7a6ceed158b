/*
 * Reads typed values out of a Json tree. A read that does not fit goes through Check, which notes
 * the mistake at the node's path, and then answers a neutral value. Making a node marks its value
 * as visited in the shared document, which later tells read keys from unread ones. A node for a
 * missing value has a null pointer but still a path, so lookups can be chained and a mistake still
 * names its place.
 */
#include "engine/assets/AssetNode.h"

#include "engine/assets/AssetDocument.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t LONGEST_QUOTE = 60;

std::string Found(const Json* value)
{
    if (value == nullptr) {
        return ", found nothing";
    }
    const std::string text = value->Dump();
    // A longer value is left out whole, so that a big object does not swamp the message.
    return text.size() <= LONGEST_QUOTE ? ", found " + text : "";
}

std::optional<float> FiniteFloat(const Json& value)
{
    const std::optional<double> number = value.AsNumber();
    // Compared as a double, because casting one beyond float's range, such as 1e39, is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

} // namespace

AssetNode::AssetNode(std::shared_ptr<AssetDocument> document, const Json* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path))
{
    // Looking a key up is enough to count as reading it, even if the caller only asks whether it
    // exists.
    if (_value != nullptr) {
        _document->Visited.insert(_value);
    }
}

AssetNode AssetNode::operator[](std::string_view key) const
{
    // A missing parent passes: with no "A", node["A"]["B"] notes nothing until "B" itself is read,
    // and then at "A.B".
    Check(!Exists() || _value->AsFields(), "an object");
    std::string path = _path;
    path.append(_path.empty() ? "" : ".").append(key);
    return {_document, Exists() ? _value->Find(key) : nullptr, std::move(path)};
}

bool AssetNode::IsText() const { return Exists() && _value->AsText(); }

bool AssetNode::IsNumber() const { return Exists() && _value->AsNumber(); }

bool AssetNode::IsList() const { return Exists() && _value->AsList(); }

std::vector<AssetNode> AssetNode::Items() const
{
    std::vector<AssetNode> items;
    if (Check(IsList(), "a list")) {
        items.reserve(_value->AsList()->size());
        for (const Json& item : *_value->AsList()) {
            items.emplace_back(_document, &item, _path + '[' + std::to_string(items.size()) + ']');
        }
    }
    return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Fields() const
{
    std::vector<std::pair<std::string, AssetNode>> fields;
    if (Check(Exists() && _value->AsFields(), "an object")) {
        for (const auto& [key, value] : *_value->AsFields()) {
            // Of repeated keys only the one Find answers is handed out; the others stay unvisited,
            // and ReportUnreadKeys notes them.
            if (_value->Find(key) == &value) {
                fields.emplace_back(key, (*this)[key]);
            }
        }
    }
    return fields;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::OptionalFields() const
{
    return Exists() ? Fields() : std::vector<std::pair<std::string, AssetNode>>();
}

bool AssetNode::Bool() const { return Check(Exists() && _value->AsBool(), "true or false") && *_value->AsBool(); }

int AssetNode::Int() const { return Check(Exists() && _value->AsInt(), "a whole number") ? *_value->AsInt() : 0; }

float AssetNode::Float() const
{
    return Check(Exists() && FiniteFloat(*_value), "a number") ? *FiniteFloat(*_value) : 0.0f;
}

std::string AssetNode::Text() const { return Check(IsText(), "a text") ? *_value->AsText() : std::string(); }

Vector2 AssetNode::Vector2() const
{
    const std::vector<float> numbers = Numbers(2, "[x, y]");
    return {numbers[0], numbers[1]};
}

Vector3 AssetNode::Vector3() const
{
    const std::vector<float> numbers = Numbers(3, "[x, y, z]");
    return {numbers[0], numbers[1], numbers[2]};
}

Color AssetNode::Color() const
{
    const auto color = IsText() ? Engine::Color::Parse(*_value->AsText()) : std::nullopt;
    Check(color.has_value(), "a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color.value_or(Engine::Color::White());
}

Curve AssetNode::Curve() const
{
    if (IsNumber()) {
        // A plain 440 becomes one key at time 0 with the value 440.
        return {{{0.0f, Float()}}};
    }
    Engine::Curve curve;
    for (const AssetNode& item : Items()) {
        const std::vector<float> key = item.Numbers(2, "[time, value]");
        // Equal times pass. An item that is not a pair reads as 0, 0; if that is out of order too,
        // no second mistake is noted, as the path is the same.
        if (item.Check(curve.Keys.empty() || key[0] >= curve.Keys.back().Time, "keys by rising time")) {
            curve.Keys.push_back({key[0], key[1]});
        }
    }
    // The first item is always taken, so this fails only when there were no items. For a missing
    // value or one that is no list, Items has already noted a mistake at this path, and this adds
    // none.
    Check(!curve.Keys.empty(), "at least one key");
    return curve;
}

int AssetNode::IntIn(int min, int max) const
{
    const int value = Int();
    if (value < min || value > max) {
        Check(false, max == MAX_INT ? Format("{} or more", min) : Format("{} to {}", min, max));
    }
    // Also covers a failed read: IntIn(1, 8) on a text gets 0 from Int and answers 1, with just
    // the first mistake noted.
    return std::max(min, std::min(value, max));
}

float AssetNode::FloatIn(float min, float max) const
{
    const float value = Float();
    if (value < min || value > max) {
        Check(false, max == INFINITE ? Format("{} or more", min) : Format("{} to {}", min, max));
    }
    return std::max(min, std::min(value, max));
}

float AssetNode::PositiveFloat() const
{
    const float value = Float();
    // Float answers 0 after a mistake, which fails here as well, so the result is above 0 in
    // either case.
    return Check(value > 0.0f, "a number above 0") ? value : 1.0f;
}

bool AssetNode::Check(bool holds, std::string_view expectation) const
{
    if (!holds) {
        _document->Report(_path, Format("expected {}{}", expectation, Found(_value)));
    }
    return holds;
}

std::size_t AssetNode::Choice(std::span<const std::string_view> names) const
{
    const auto match = IsText() ? std::ranges::find(names, *_value->AsText()) : names.end();
    if (match != names.end()) {
        return static_cast<std::size_t>(match - names.begin());
    }
    std::string expectation;
    for (const std::string_view name : names) {
        expectation.append(expectation.empty() ? "one of " : ", ").append(name);
    }
    Check(false, expectation);
    // Enum uses this as an index into its table, so a table needs at least one name.
    return 0;
}

std::vector<float> AssetNode::Numbers(std::size_t count, std::string_view expectation) const
{
    // Starts as `count` zeros and is filled all or not at all, so Vector2 and Vector3 can index it
    // unchecked: [1, "x"] gives 0, 0.
    std::vector<float> numbers(count);
    const auto isFloat = [](const Json& item) { return FiniteFloat(item).has_value(); };
    const Json::List* items = Exists() ? _value->AsList() : nullptr;
    if (Check(items && items->size() == count && std::ranges::all_of(*items, isFloat), expectation)) {
        std::ranges::transform(*items, numbers.begin(), [](const Json& item) { return *FiniteFloat(item); });
    }
    return numbers;
}

} // namespace Engine
