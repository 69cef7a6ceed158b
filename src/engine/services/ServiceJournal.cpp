/*
 * Adds one record to a log file in the data folder, making the folder when needed and setting a
 * full file aside first.
 */
#include "engine/services/ServiceJournal.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/save/Files.h"

#include <fcntl.h>

#include <filesystem>

namespace Engine {

void ServiceJournal::Append(const Json& record)
{
    namespace fs = std::filesystem;
    const std::string folder = SaveStore::Folder() + "/.services";
    const std::string path = folder + "/" + _fileName;
    const std::string line = record.Dump() + "\n";
    try {
        fs::create_directories(folder);
        // With 524,200 bytes on disk, a line of 100 would pass the limit of 524,288, so it starts
        // a new file.
        if (fs::exists(path) && fs::file_size(path) + line.size() > MAX_BYTES) {
            fs::rename(path, path + ".old");
        }
        FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(line);
    } catch (const std::system_error& error) {
        if (!std::exchange(_hasWarned, true)) {
            Log::Warning(Format("Cannot write {}: {}", path, error.code().message()));
        }
    }
}

} // namespace Engine
