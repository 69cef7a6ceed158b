/*
 * Returns the path held by the macro QUORBY_SOURCE_FOLDER, fixed at compile time.
 */
#include "support/SourceFolder.h"

namespace Testing {

std::string SourceFolder() { return QUORBY_SOURCE_FOLDER; }

} // namespace Testing
