#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/save/SavedState.h"
#include "engine/scene/Component.h"
#include "game/progression/keys/CrateTypes.h"

#include <map>

namespace Torvelin {
class BoolRef;
}

namespace Game {

/// The player's crate keys. They are static; the component loads them when it is created, and saves and releases them
/// when it is disabled, which also drops every subscriber. While loaded, every change is saved at the end of its frame;
/// while released, they are read from and written to the save.
class PlayerKeyInventory final : public Engine::Component {
public:
    using KeyCounts = std::map<CrateTypes, int>;

    static constexpr std::string_view KEY_INVENTORY_SAVE_KEY = "KeyInventory";

    /// After every add and remove, with the kind's new count.
    static inline Engine::Static<Engine::Signal<CrateTypes, int>> OnKeyInventoryChanged;

    Torvelin::BoolRef* HaveAnyKey = nullptr;

    static const KeyCounts& KeyInventory() { return Counts(); }
    static bool HasKey(CrateTypes type) { return GetKeyAmount(type) > 0; }
    static int GetKeyAmount(CrateTypes type);
    static void AddToKeyInventory(CrateTypes type, int amount);
    /// Never leaves a negative count.
    static void RemoveKeyFromInventory(CrateTypes type, int amount);

    bool HasAnyKey() const;
    void Load();
    void Save() const;
    void WriteToConsole() const;

private:
    void Created() override;
    void Started() override;
    void Disabled() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    void UpdateRefs();
    static KeyCounts& Counts();
    static void CountChanged(CrateTypes type);
    static void SaveLoadedCounts();

    static inline Engine::Static<KeyCounts> _keyInventory;
    static inline Engine::Static<bool> _isLoaded;
    static inline Engine::Static<Engine::StaticSavedState<&PlayerKeyInventory::SaveLoadedCounts>> _unsaved;
};

} // namespace Game
