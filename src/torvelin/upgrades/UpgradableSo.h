#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "torvelin/upgrades/IncrementalValue.h"

namespace Engine {
class Sprite;
}

namespace Torvelin {

class GameEvent;
class IntRef;

/// Something the player levels up: a saved level with a cost and a value for each.
class UpgradableSo final : public Engine::Asset {
public:
    Engine::Signal<> OnLevelChanged;
    bool EditSaveKey = false; ///< Tells an authoring tool that the key may be changed.
    std::string UniqueSaveKey;
    std::string Name; ///< What the player reads.
    const Engine::Sprite* Icon = nullptr;
    int MaximumLevel = 9999;
    bool IsMaxedOut = false;
    GameEvent* UpgradeEvent = nullptr;
    IntRef* CurrentGameLevel = nullptr;
    IncrementalValue CostDetails;
    IncrementalValue ValueDetails;

    int Level() const { return _level; }
    void SetLevel(int level);
    float CurrentValue() const { return ValueDetails.GetValueOnLevel(_level); }
    int UpgradeCost() const;

    /// One level up, saved; nothing when maxed out. Whoever calls it has taken the cost.
    void Upgrade();
    void CheckIfMaxedOut();
    void Save() const;
    void Load();

private:
    std::string SaveKey() const { return UniqueSaveKey + "_Level"; }

    int _level = 1;
};

} // namespace Torvelin
