/*
 * Keeps an upgradable's level, its maxed-out flag and its stored copy in step. Upgrade and Load
 * pass their new level through CheckIfMaxedOut, which caps it, while SetLevel stores what it is
 * given and only notifies.
 */
#include "torvelin/upgrades/UpgradableSo.h"

#include "engine/core/Math.h"
#include "engine/save/SaveStore.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Torvelin {

void UpgradableSo::SetLevel(int level)
{
    _level = level;
    OnLevelChanged.Invoke();
}

int UpgradableSo::UpgradeCost() const { return RoundToInt(CostDetails.GetValueOnLevel(_level)); }

void UpgradableSo::Upgrade()
{
    if (IsMaxedOut) {
        return;
    }
    GameEvent& event = Require(UpgradeEvent, "UpgradeEvent");
    _level = SaturatingAdd(_level, 1);
    event.Raise(this);
    CheckIfMaxedOut();
    Save();
    OnLevelChanged.Invoke();
}

void UpgradableSo::CheckIfMaxedOut()
{
    // With a MaximumLevel of 5, a loaded 7 sets the flag and becomes 5.
    IsMaxedOut = _level >= MaximumLevel;
    _level = std::min(_level, MaximumLevel);
}

void UpgradableSo::Save() const { SaveStore::Save(SaveKey(), _level); }

void UpgradableSo::Load()
{
    // Levels count from 1, and a damaged save must not price one below that.
    _level = std::max(SaveStore::Load(SaveKey(), 1), 1);
    CheckIfMaxedOut();
}

} // namespace Torvelin
