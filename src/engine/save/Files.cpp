/*
 * Wraps POSIX file calls so that failures surface as a std::system_error naming the path, save
 * where a failure is itself an answer. The free functions open a FileDescriptor for one read or
 * write, and its destructor closes it even when an exception passes. ReadWholeFile hides the
 * errors that ReadRegularFile throws, so only the latter tells a missing file from an unreadable
 * one.
 */
#include "engine/save/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr std::size_t READ_CHUNK = 64 * 1024;

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    try {
        return ReadRegularFile(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadRegularFile(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
            return std::nullopt;
        }
        throw std::system_error(errno, std::generic_category(), path);
    }
    if (!S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Not blocking, in case a pipe took the file's place since.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    return file.ReadAll();
}

void WriteWholeFile(const std::string& path, std::string_view text, Durability durability)
{
    // Opening already empties the file, so the old text is gone even if the write then fails.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(text);
    // This covers the file's contents; SaveFolder syncs the folder that lists it separately.
    if (durability == Durability::Synced) {
        file.Sync();
    }
}

FileDescriptor::FileDescriptor(std::string path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, FILE_MODE))
{
    // Throwing from the constructor skips the destructor, so close never gets a negative
    // descriptor.
    if (_descriptor < 0) {
        Fail();
    }
}

FileDescriptor::~FileDescriptor() { close(_descriptor); }

void FileDescriptor::Write(std::string_view text) const
{
    while (!text.empty()) {
        // One call may take only part: if 4 of 10 bytes are written, the loop goes on with the
        // other 6.
        const ssize_t written = write(_descriptor, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

std::string FileDescriptor::ReadAll() const
{
    std::string text;
    std::array<char, READ_CHUNK> chunk{};
    while (true) {
        const ssize_t count = read(_descriptor, chunk.data(), chunk.size());
        if (count > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return text;
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void FileDescriptor::Sync() const
{
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(_descriptor) != 0 && errno != EINVAL) {
        Fail();
    }
}

bool FileDescriptor::TryLock() const
{
    // A file system without locks is no reason not to play.
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Reads errno, so it must be called before anything else can change that.
void FileDescriptor::Fail() const { throw std::system_error(errno, std::generic_category(), _path); }

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "engine-XXXXXX")
{
    // Replaces the X's in `_path` itself with the name it made.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), _path);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
