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

std::vector<std::string> KeysIn(const std::string& folder)
{
    std::vector<std::string> keys;
    if (!fs::is_directory(folder)) {
        return keys;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (std::string name = entry.path().filename(); !name.starts_with('.')) {
            keys.push_back(std::move(name));
        }
    }
    return keys;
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
        FinishCommitted();
    } catch (const std::system_error& error) {
        Log::Error(Format("Cannot finish the last save in {}: {}", _path, error.code().message()));
    }
}

std::map<std::string, std::string> SaveFolder::ReadAll() const
{
    std::map<std::string, std::string> texts;
    for (const std::string& folder : {_path, _committed}) {
        for (const std::string& key : KeysIn(folder)) {
            texts[key] = ReadWholeFile(folder + "/" + key).value_or("");
        }
    }
    for (const std::string& key : KeysIn(_committed + DELETED)) {
        texts.erase(key);
    }
    return texts;
}

void SaveFolder::Commit(const SaveChanges& changes)
{
    FinishCommitted();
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

void SaveFolder::Stage(const SaveChanges& changes)
{
    fs::remove_all(_staged);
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
    if (!fs::is_directory(_committed)) {
        return;
    }
    for (const std::string& key : KeysIn(_committed)) {
        fs::rename(_committed + "/" + key, _path + "/" + key);
    }
    for (const std::string& key : KeysIn(_committed + DELETED)) {
        fs::remove(_path + "/" + key);
    }
    Sync(_path);
    fs::remove_all(_committed);
}

void SaveFolder::Sync(const std::string& folder) const
{
    if (_durability == Durability::Synced) {
        FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
}

} // namespace Engine
