#pragma once

#include "engine/save/Files.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Each key's new text, or nothing for a key that is deleted.
using SaveChanges = std::map<std::string, std::optional<std::string>, std::less<>>;

/// The data folder on disk, locked against other processes. One thread at a time may use it.
///
/// A commit stages its files in `.journal/staged`, and counts from the moment that folder is renamed `committed`. The
/// files then move to their places; if the process dies on the way, the next one finishes the move.
class SaveFolder {
public:
    /// Throws a SaveFolderError.
    SaveFolder(std::string path, Durability durability);

    const std::string& Path() const { return _path; }
    /// The text of every key as of the last commit. What cannot be read has an empty text.
    std::map<std::string, std::string> ReadAll() const;
    /// All of the changes or none. Throws a std::system_error.
    void Commit(const SaveChanges& changes);
    /// Moves a key's file out of the way for good, and returns where to. Throws a std::system_error.
    std::string SetAside(const std::string& key);

private:
    void Stage(const SaveChanges& changes);
    void FinishCommitted();
    void Sync(const std::string& folder) const;

    std::string _path;
    std::string _journal = _path + "/.journal";
    std::string _staged = _journal + "/staged";
    std::string _committed = _journal + "/committed";
    Durability _durability;
    std::optional<FileDescriptor> _lock;
};

} // namespace Engine
