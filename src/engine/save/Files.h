#pragma once

#include "engine/save/SaveStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Nothing when `path` is no regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// Nothing when there is no regular file at `path`, after links (a dangling or looping link has none). Throws a
/// std::system_error when there is one but it cannot be read, for its permissions or the device.
std::optional<std::string> ReadRegularFile(const std::string& path);
/// Makes or replaces a file. Throws a std::system_error.
void WriteWholeFile(const std::string& path, std::string_view text, Durability durability = Durability::Unsynced);

/// An open file or folder of the operating system.
class FileDescriptor {
public:
    /// `flags` are those of open(2). Throws a std::system_error, as the other operations do.
    FileDescriptor(std::string path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    /// From where the descriptor stands to the end.
    std::string ReadAll() const;
    void Write(std::string_view text) const;
    void Sync() const;
    /// False when someone else holds it. The lock ends with this descriptor or with the process, however that dies.
    bool TryLock() const;

private:
    [[noreturn]] void Fail() const;

    std::string _path;
    int _descriptor;
};

/// A fresh folder that is removed again with all it holds.
class TemporaryFolder {
public:
    /// Throws a std::system_error.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Engine
