/*
 * Holds the key counts in one static map that works with or without a live component. Every access
 * goes through Counts(), which reads the save first unless the component has loaded it. Adding and
 * removing both end in CountChanged, which arranges the saving and then tells subscribers. While
 * loaded, memory is the authority; while released, the save is.
 */
#include "game/progression/keys/PlayerKeyInventory.h"

#include "engine/save/SaveStore.h"
#include "torvelin/debug/EditorDebug.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;

namespace Game {

namespace {

using KeyCounts = PlayerKeyInventory::KeyCounts;

std::optional<KeyCounts> ParseCounts(const Json& value)
{
    // One unknown kind or one count that is not an integer rejects the whole record, so a partly
    // read inventory is never returned.
    if (value.AsFields() == nullptr) {
        return std::nullopt;
    }
    KeyCounts counts;
    for (const auto& [name, count] : *value.AsFields()) {
        const auto type = ParseEnum<CrateTypes>(name);
        if (!type || !count.AsInt()) {
            return std::nullopt;
        }
        counts[*type] = *count.AsInt();
    }
    return counts;
}

/// What is saved replaces `counts`, and every kind gets an entry.
void ReadCounts(KeyCounts& counts)
{
    // Without a readable record the counts already in memory stay, and the loop below fills the
    // gaps with 0.
    counts = SaveStore::LoadRecord(PlayerKeyInventory::KEY_INVENTORY_SAVE_KEY, ParseCounts).value_or(counts);
    for (const CrateTypes type : EnumValues<CrateTypes>()) {
        counts.try_emplace(type, 0);
    }
}

void WriteCounts(const KeyCounts& counts)
{
    Json::Fields fields;
    for (const auto& [type, count] : counts) {
        fields.emplace_back(EnumName(type), count);
    }
    SaveStore::Save(PlayerKeyInventory::KEY_INVENTORY_SAVE_KEY, std::move(fields));
}

} // namespace

int PlayerKeyInventory::GetKeyAmount(CrateTypes type)
{
    const KeyCounts& counts = Counts();
    return counts.contains(type) ? counts.at(type) : 0;
}

void PlayerKeyInventory::AddToKeyInventory(CrateTypes type, int amount)
{
    int& count = Counts()[type];
    // The sum stops at the limit of int instead of wrapping to a negative count.
    count = SaturatingAdd(count, amount);
    CountChanged(type);
}

void PlayerKeyInventory::RemoveKeyFromInventory(CrateTypes type, int amount)
{
    KeyCounts& counts = Counts();
    if (const auto entry = counts.find(type); entry != counts.end()) {
        entry->second = SaturatingSubtract(entry->second, amount);
        // Removing 5 from 2 gives -3, so the entry is erased and GetKeyAmount reports 0.
        if (entry->second <= 0) {
            counts.erase(entry);
        }
    }
    CountChanged(type);
}

bool PlayerKeyInventory::HasAnyKey() const
{
    // The 64-bit total keeps several very large counts from overflowing.
    std::int64_t total = 0;
    for (const auto& [type, count] : Counts()) {
        total += count;
    }
    return total > 0;
}

void PlayerKeyInventory::Load()
{
    ReadCounts(*_keyInventory);
    *_isLoaded = true;
}

void PlayerKeyInventory::Save() const { WriteCounts(Counts()); }

void PlayerKeyInventory::WriteToConsole() const
{
    std::string text;
    for (const auto& [type, count] : Counts()) {
        text += Format("{0}: {1}\n", EnumName(type), count);
    }
    Torvelin::EditorDebug::Log(text);
}

void PlayerKeyInventory::Created()
{
    Load();
    OnKeyInventoryChanged->Connect(*this, &PlayerKeyInventory::UpdateRefs);
}

void PlayerKeyInventory::Started() { UpdateRefs(); }

void PlayerKeyInventory::Disabled()
{
    // The order matters: saving needs the counts in memory and the loaded flag still set. With the
    // flag dropped first, Counts() would reread the save over changes not yet written.
    OnKeyInventoryChanged->Clear();
    Save();
    _keyInventory->clear();
    *_isLoaded = false;
}

void PlayerKeyInventory::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        Save();
    }
}

void PlayerKeyInventory::PauseChanged(bool isPaused)
{
    if (isPaused) {
        Save();
    }
}

void PlayerKeyInventory::UpdateRefs() { Require(HaveAnyKey, "any-key value").SetValue(HasAnyKey()); }

KeyCounts& PlayerKeyInventory::Counts()
{
    // While released, each call refills the map, so a reference to an entry must not be kept
    // across another call.
    if (!*_isLoaded) {
        ReadCounts(*_keyInventory);
    }
    return *_keyInventory;
}

void PlayerKeyInventory::CountChanged(CrateTypes type)
{
    // Released, the counts are read from the save again, so the change goes there at once.
    if (*_isLoaded) {
        _unsaved->MarkChanged();
    } else {
        WriteCounts(*_keyInventory);
    }
    // This comes after the write because, while released, GetKeyAmount rereads the save and would
    // otherwise report the old count.
    OnKeyInventoryChanged->Invoke(type, GetKeyAmount(type));
}

void PlayerKeyInventory::SaveLoadedCounts()
{
    // After a release the map is cleared, and writing it then would replace the saved keys with an
    // empty record.
    if (*_isLoaded) {
        WriteCounts(*_keyInventory);
    }
}

} // namespace Game
