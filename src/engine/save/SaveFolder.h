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
/// files then move to their places; if the process dies on the way, the next one finishes the move. Whatever else is
/// found in `.journal` is cleared away before a commit and at launch.
class SaveFolder {
public:
    /// Throws a SaveFolderError.
    SaveFolder(std::string path, Durability durability);

    const std::string& Path() const { return _path; }
    /// The text of every key as of the last commit; what is no regular file has an empty one. Throws a SaveFolderError
    /// when a file is there but cannot be read.
    std::map<std::string, std::string> ReadAll() const;
    /// All of the changes or none. Throws a std::system_error.
    void Commit(const SaveChanges& changes);
    /// Moves a key's file out of the way for good, and returns where to. Throws a std::system_error.
    std::string SetAside(const std::string& key);

private:
    /// Finishes a commit that counts and clears the rest of the journal. Throws a std::system_error.
    void Recover();
    void Stage(const SaveChanges& changes);
    void FinishCommitted();
    void ClearPlaceOf(const std::string& key);
    void Sync(const std::string& folder) const;

    std::string _path;
    std::string _journal = _path + "/.journal";
    std::string _staged = _journal + "/staged";
    std::string _committed = _journal + "/committed";
    Durability _durability;
    std::optional<FileDescriptor> _lock;
};

} // namespace Engine
