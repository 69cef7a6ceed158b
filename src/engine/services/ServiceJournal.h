#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <string>

namespace Engine {

/// Where a local service puts what its real form would send: one JSON value a line, in `.services` in the data folder.
class ServiceJournal {
public:
    /// A file that would outgrow this becomes NAME.old, in place of the last one.
    static constexpr std::size_t MAX_BYTES = 512 * 1024;

    explicit ServiceJournal(std::string fileName) : _fileName(std::move(fileName)) {}

    /// A line that cannot be written is dropped, with a warning for the first.
    void Append(const Json& record);

private:
    std::string _fileName;
    bool _hasWarned = false;
};

} // namespace Engine
