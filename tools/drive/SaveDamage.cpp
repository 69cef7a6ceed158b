/*
 * Lists damaged versions of one saved text. The text is parsed and its value walked: records and
 * lists recurse into their parts and return whole copies with one part pushed to an extreme. The
 * forms that need no parsing, empty, wrong type and cut short, come first.
 */
#include "drive/SaveDamage.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <limits>

using namespace Engine;

namespace Drive {

namespace {

constexpr std::size_t LONG_TEXT = 10000;

Json::List ExtremesOf(const Json& value);

/// Each field in turn, with the others as they are.
Json::List ExtremesOfRecord(const Json::Fields& fields)
{
    // The record without fields comes first, then one copy per extreme: {"Gold": 5} gives three
    // records, {} and Gold at either end of int.
    Json::List records{Json::Fields()};
    for (std::size_t index = 0; index < fields.size(); ++index) {
        for (const Json& extreme : ExtremesOf(fields[index].second)) {
            Json::Fields record = fields;
            record[index].second = extreme;
            records.emplace_back(std::move(record));
        }
    }
    return records;
}

/// No entries, every entry twice, and the extremes of the first.
Json::List ExtremesOfList(const Json::List& entries)
{
    // Guards front() below; an empty list has nothing to double either.
    if (entries.empty()) {
        return {};
    }
    Json::List doubled = entries;
    doubled.insert(doubled.end(), entries.begin(), entries.end());
    Json::List lists{Json(Json::List()), Json(doubled)};
    for (const Json& extreme : ExtremesOf(entries.front())) {
        Json::List list = entries;
        list.front() = extreme;
        lists.emplace_back(std::move(list));
    }
    return lists;
}

Json::List ExtremesOf(const Json& value)
{
    if (const Json::Fields* fields = value.AsFields()) {
        return ExtremesOfRecord(*fields);
    }
    if (const Json::List* entries = value.AsList()) {
        return ExtremesOfList(*entries);
    }
    if (const std::string* text = value.AsText()) {
        // A text that parses as a date gets dates from the far ends, so it still reads as one.
        // Other text becomes empty or very long.
        return DateTime::Parse(*text) ? Json::List{"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999"}
                                      : Json::List{"", std::string(LONG_TEXT, 'x')};
    }
    if (value.AsNumber()) {
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    }
    // A flag has no extremes.
    return {};
}

} // namespace

std::vector<std::string> DamagedForms(const std::string& text)
{
    // Text that does not parse counts as null, which has no extremes, so only the forms below are
    // left.
    const Json value = Json::Parse(text).value_or(Json());
    // The second form must be of another type than the value: a number for a text, a text for
    // everything else.
    std::vector<std::string> forms{"", value.AsText() ? "1e300" : "\"seven\""};
    // Half of a single byte would be the empty form again.
    if (text.size() > 1) {
        forms.push_back(text.substr(0, text.size() / 2));
    }
    for (const Json& extreme : ExtremesOf(value)) {
        forms.push_back(extreme.Dump());
    }
    return forms;
}

} // namespace Drive
