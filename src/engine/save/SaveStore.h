#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Engine {

/// The data folder cannot be used: it cannot be made or read, or another copy of the game holds it.
class SaveFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether a commit waits for the device. Only a folder that is thrown away afterwards should go without.
enum class Durability { Synced, Unsynced };

} // namespace Engine

/// The player's saved state: one JSON value, and one file, a key. Reads come from memory; a frame's writes, with those
/// of every marked SavedState, reach the disk together or not at all. A value that is not of the type asked for is
/// moved aside and counts as missing. A key that is empty, begins with a dot or holds a path separator is refused with
/// a std::invalid_argument.
namespace Engine::SaveStore {

/// Takes a bool, an int, a float or a text as it is; lists and records are Json::List and Json::Fields.
void Save(std::string_view key, const Json& value);
void Save(std::string_view key, const DateTime& value);
bool Exists(std::string_view key);
void Delete(std::string_view key);

bool Load(std::string_view key, bool fallback);
int Load(std::string_view key, int fallback);
float Load(std::string_view key, float fallback);
std::string Load(std::string_view key, const std::string& fallback);
inline std::string Load(std::string_view key, const char* fallback) { return Load(key, std::string(fallback)); }
DateTime Load(std::string_view key, const DateTime& fallback);

/// Loads, and saves `fallback` at once when the key is missing.
template <class T>
auto LoadOrInitialise(std::string_view key, const T& fallback)
{
    auto value = Load(key, fallback);
    if (!Exists(key)) {
        Save(key, value);
    }
    return value;
}

/// Whether the key's file was found damaged and moved aside, with nothing saved under the key since. A claim flag or a
/// count that is missing may mean "not yet"; one that was damaged may not, and its owner then chooses what cannot pay
/// twice.
bool WasDamaged(std::string_view key);

/// A flag that is only ever saved true, such as "done" or "claimed". A damaged one was true, and is saved so again.
bool LoadLatch(std::string_view key);

/// Hands a saved value to `accept`, which answers whether it has the right shape. False when missing or refused.
bool Read(std::string_view key, const std::function<bool(const Json&)>& accept);

/// A record. `parse` takes a Json and answers a std::optional, empty when the value has the wrong shape.
template <class Parse>
auto LoadRecord(std::string_view key, Parse parse)
{
    std::invoke_result_t<Parse, const Json&> record;
    Read(key, [&](const Json& value) { return (record = parse(value)).has_value(); });
    return record;
}

/// A list of records, each parsed as by LoadRecord. Empty when the key is missing or any entry has the wrong shape.
template <class Parse>
auto LoadList(std::string_view key, Parse parse)
{
    using Records = std::vector<typename std::invoke_result_t<Parse, const Json&>::value_type>;
    const auto parseAll = [&](const Json& value) -> std::optional<Records> {
        if (value.AsList() == nullptr) {
            return std::nullopt;
        }
        Records records;
        for (const Json& entry : *value.AsList()) {
            auto record = parse(entry);
            if (!record) {
                return std::nullopt;
            }
            records.push_back(std::move(*record));
        }
        return records;
    };
    return LoadRecord(key, parseAll).value_or(Records());
}

/// While one lives, the frames' changes stay off the disk, so that an action which spans frames is committed whole:
/// the frame that ends the last hold commits everything since. Focus loss, pause and quit write everything even so.
class CommitHold {
public:
    CommitHold();
    CommitHold(const CommitHold&) = delete;
    CommitHold& operator=(const CommitHold&) = delete;
    ~CommitHold();
};

// The host's side.

/// Gives the running application its store, until it ends. Throws a SaveFolderError, also for a file that cannot be
/// read.
void Open(const std::string& folder, Durability durability = Durability::Synced);
/// Commits and lets go of the folder, ahead of the application's end.
void Close();
const std::string& Folder();
/// Commits now, held or not, and waits for the disk. False when the write failed; it is then tried again later.
bool Flush();
/// Why saving fails at present, or nothing while it works: a failed write is tried again until one goes through.
std::error_code Failure();

} // namespace Engine::SaveStore
