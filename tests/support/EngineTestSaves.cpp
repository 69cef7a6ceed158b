/*
 * Reads a save file after flushing the store, so that pending saves are in it, and replaces one
 * while the store is closed, reopening it afterwards.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace Testing {

std::optional<std::string> EngineTest::ReadSaveFile(const std::string& key)
{
    SaveStore::Flush();
    return ReadWholeFile(DataFolder() + "/" + key);
}

void EngineTest::WriteSaveFile(const std::string& key, std::string_view text)
{
    SaveStore::Close();
    WriteWholeFile(DataFolder() + "/" + key, text);
    SaveStore::Open(DataFolder(), Durability::Unsynced);
}

} // namespace Testing
