/*
 * Turns the text of one asset into a list of labelled broken versions. The plain damages work on
 * bytes and suit any file; a JSON file that parses is also walked value by value. The walk
 * recurses through fields and lists down to single values, and on the way back each level puts the
 * changed part into a copy of its container and its own name before the place. So every change
 * ends up as a complete document.
 */
#include "drive/AssetDamage.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <limits>

using namespace Engine;

namespace Drive {

namespace {

constexpr std::size_t LONG_TEXT = 10000;
constexpr std::size_t SHOWN = 24;
constexpr std::string_view GARBAGE = "\x01{]\"<<garbage>>\"[}";
constexpr std::string_view NOT_UTF8 = "\xff\xfe\xc3";

/// The whole of a value with one place in it changed.
struct Change {
    std::string Place; ///< From the value: ".Log.TotalCount", "[0]", or nothing for the value itself.
    std::string Shown; ///< What is there now.
    Json Value;
};

std::vector<Change> ChangesOf(const Json& value);

std::vector<Change> LeafChanges(const Json& value)
{
    // Stays empty for a null, which therefore gets no changes.
    std::vector<Json> forms;
    if (value.AsNumber()) {
        // Both ends of int, zero, a number far beyond int that a float can still hold, and a value
        // of the wrong type.
        forms = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0, 1e30, "seven"};
    } else if (value.AsText()) {
        forms = {"", std::string(LONG_TEXT, 'x'), 7};
    } else if (value.AsBool()) {
        forms = {"yes"};
    }
    std::vector<Change> changes;
    for (Json& form : forms) {
        const std::string shown = form.Dump();
        // The label is cut, not the value: a text of 10000 letters is written whole but shown by
        // its first 24 characters and "...".
        changes.push_back({"", shown.size() > SHOWN ? shown.substr(0, SHOWN) + "..." : shown, std::move(form)});
    }
    return changes;
}

std::vector<Change> ChangesOfFields(const Json::Fields& fields)
{
    std::vector<Change> changes;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        for (Change& inner : ChangesOf(fields[index].second)) {
            // A fresh copy for each change, so that no two changes add up.
            Json::Fields changed = fields;
            changed[index].second = std::move(inner.Value);
            // Field "Log" with the inner place ".TotalCount" gives ".Log.TotalCount".
            changes.push_back({'.' + fields[index].first + inner.Place, inner.Shown, Json(std::move(changed))});
        }
    }
    return changes;
}

std::vector<Change> ChangesOfList(const Json::List& entries)
{
    // An empty list has no first entry to descend into, and emptying or doubling it would change
    // nothing.
    if (entries.empty()) {
        return {};
    }
    Json::List doubled = entries;
    doubled.insert(doubled.end(), entries.begin(), entries.end());
    std::vector<Change> changes{{"", "[]", Json(Json::List())}, {"", "every entry twice", Json(std::move(doubled))}};
    // The other entries stay as they are, so the list keeps its length.
    for (Change& inner : ChangesOf(entries.front())) {
        Json::List changed = entries;
        changed.front() = std::move(inner.Value);
        changes.push_back({"[0]" + inner.Place, inner.Shown, Json(std::move(changed))});
    }
    return changes;
}

std::vector<Change> ChangesOf(const Json& value)
{
    if (const Json::Fields* fields = value.AsFields()) {
        return ChangesOfFields(*fields);
    }
    if (const Json::List* entries = value.AsList()) {
        return ChangesOfList(*entries);
    }
    return LeafChanges(value);
}

} // namespace

std::vector<AssetDamage> DamagesOf(const std::string& path, const std::string& text)
{
    // Counted in bytes: a text of 5 is cut to its first 2, and the splices go in after those 2.
    const std::size_t middle = text.size() / 2;
    const auto spliced = [&](std::string_view inside) {
        return text.substr(0, middle) + std::string(inside) + text.substr(middle);
    };
    std::vector<AssetDamage> damages{{"deleted", std::nullopt},
                                     {"a folder", std::nullopt, true},
                                     {"emptied", ""},
                                     {"cut short", text.substr(0, middle)},
                                     {"garbage", spliced(GARBAGE)},
                                     {"not UTF-8", spliced(NOT_UTF8)}};
    const std::optional<Json> root = path.ends_with(".json") ? Json::Parse(text) : std::nullopt;
    // Another kind of file, or JSON that does not parse, gets only the damages above.
    if (!root) {
        return damages;
    }
    damages.push_back({"a number", "7"});
    for (Change& change : ChangesOf(*root)) {
        // Only a leading dot goes: ".Log.TotalCount" becomes "Log.TotalCount", while "[0].Id"
        // stays. An empty place means that the root itself was replaced.
        const std::string place = change.Place.starts_with('.') ? change.Place.substr(1) : change.Place;
        damages.push_back({Format("{} = {}", place.empty() ? "the whole" : place, change.Shown), change.Value.Dump()});
    }
    return damages;
}

} // namespace Drive
