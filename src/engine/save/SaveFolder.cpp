#include "engine/save/SaveFolder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <fcntl.h>

#include <filesystem>

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// Inside a journal entry: an empty file for every key that the commit deletes.
constexpr const char* DELETED = "/.deleted";
constexpr const char* DAMAGED = "/.damaged";

/// Without following a link: only the journal's own folders count, never a place that a link leads to.
bool IsRealFolder(const std::string& path) { return fs::is_directory(fs::symlink_status(path)); }
bool IsRealFile(const fs::directory_entry& entry) { return entry.is_regular_file() && !entry.is_symlink(); }

/// The names in `folder` that could be keys.
std::vector<std::string> KeysIn(const std::string& folder, bool onlyRealFiles = false)
{
    std::vector<std::string> keys;
    if (!fs::is_directory(folder)) {
        return keys;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename();
        if (!name.starts_with('.') && (!onlyRealFiles || IsRealFile(entry))) {
            keys.push_back(std::move(name));
        }
    }
    return keys;
}

/// What a folder of the journal names. A commit stages only files, so a folder or a link there is no value.
std::vector<std::string> JournalKeysIn(const std::string& folder)
{
    return IsRealFolder(folder) ? KeysIn(folder, true) : std::vector<std::string>();
}

/// Judged at launch, so that no file that exists but cannot be read is ever taken for a missing or damaged key.
std::optional<std::string> ReadKeyFile(const std::string& path)
{
    try {
        return ReadRegularFile(path);
    } catch (const std::system_error& error) {
        throw SaveFolderError(Format("Cannot read the save file {}: {}", path, error.code().message()));
    }
}

} // namespace

SaveFolder::SaveFolder(std::string path, Durability durability) : _path(std::move(path)), _durability(durability)
{
    try {
        fs::create_directories(_path);
        // The lock is on the folder itself, so that it also works where nothing can be written.
        _lock.emplace(_path, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& error) {
        throw SaveFolderError(Format("Cannot use {} as the data folder: {}", _path, error.code().message()));
    }
    if (!_lock->TryLock()) {
        throw SaveFolderError(Format("Another copy of the game is already running on {}", _path));
    }
    try {
        Recover();
    } catch (const std::system_error& error) {
        Log::Error(Format("Cannot finish the last save in {}: {}", _path, error.code().message()));
    }
}

std::map<std::string, std::string> SaveFolder::ReadAll() const
{
    std::map<std::string, std::string> texts;
    try {
        for (const std::string& key : KeysIn(_path)) {
            texts[key] = ReadKeyFile(_path + "/" + key).value_or("");
        }
        // What the journal holds is there only when its move could not be finished.
        if (IsRealFolder(_journal)) {
            for (const std::string& key : JournalKeysIn(_committed)) {
                texts[key] = ReadKeyFile(_committed + "/" + key).value_or("");
            }
            for (const std::string& key : JournalKeysIn(_committed + DELETED)) {
                texts.erase(key);
            }
        }
    } catch (const fs::filesystem_error& error) {
        throw SaveFolderError(Format("Cannot read the save in {}: {}", _path, error.code().message()));
    }
    return texts;
}

void SaveFolder::Commit(const SaveChanges& changes)
{
    Recover();
    Stage(changes);
    fs::rename(_staged, _committed);
    Sync(_journal);
    FinishCommitted();
}

std::string SaveFolder::SetAside(const std::string& key)
{
    fs::create_directories(_path + DAMAGED);
    std::string target = _path + DAMAGED + "/" + key;
    for (int copy = 2; fs::exists(fs::symlink_status(target)); ++copy) {
        target = Format("{}{}/{}.{}", _path, DAMAGED, key, copy);
    }
    fs::rename(_path + "/" + key, target);
    return target;
}

void SaveFolder::Recover()
{
    if (!fs::exists(fs::symlink_status(_journal))) {
        return;
    }
    if (!IsRealFolder(_journal)) {
        fs::remove(_journal);
        return;
    }
    if (IsRealFolder(_committed)) {
        FinishCommitted();
    }
    // A commit that was still being staged never counted; neither did anything else that lies here. Only what is in
    // the way of the next commit must go: a stray that cannot be removed is no reason to stop saving.
    for (const fs::directory_entry& entry : fs::directory_iterator(_journal)) {
        if (const fs::path& path = entry.path(); path == _staged || path == _committed) {
            fs::remove_all(path);
        } else {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    }
}

void SaveFolder::Stage(const SaveChanges& changes)
{
    fs::create_directories(_staged);
    for (const auto& [key, text] : changes) {
        if (text) {
            WriteWholeFile(_staged + "/" + key, *text, _durability);
        } else {
            fs::create_directory(_staged + DELETED);
            WriteWholeFile(_staged + DELETED + "/" + key, "", _durability);
            Sync(_staged + DELETED);
        }
    }
    Sync(_staged);
}

void SaveFolder::FinishCommitted()
{
    for (const std::string& key : JournalKeysIn(_committed)) {
        ClearPlaceOf(key);
        fs::rename(_committed + "/" + key, _path + "/" + key);
    }
    for (const std::string& key : JournalKeysIn(_committed + DELETED)) {
        ClearPlaceOf(key);
        fs::remove(_path + "/" + key);
    }
    Sync(_path);
    fs::remove_all(_committed);
}

void SaveFolder::ClearPlaceOf(const std::string& key)
{
    // A file cannot replace a folder. Such a folder was no value either, but it may hold something of someone's.
    if (IsRealFolder(_path + "/" + key)) {
        Log::Warning(Format("The folder {} took the place of a save file; it was moved to {}", key, SetAside(key)));
    }
}

void SaveFolder::Sync(const std::string& folder) const
{
    if (_durability == Durability::Synced) {
        FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
}

} // namespace Engine
