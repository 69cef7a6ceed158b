#pragma once

#include "game/battle/dodging/ProjectileInfo.h"

#include <vector>

namespace Game {

/// A list of danger zones, and the search for the way out of them.
class DodgeZoneManager {
public:
    static constexpr float SEARCH_RADIUS = 5.0f; ///< How far to each side a safe place is looked for.

    explicit DodgeZoneManager(float actorRadius) : _actorRadius(actorRadius) {}

    void AddInfo(std::shared_ptr<ProjectileInfo> info) { _infos.push_back(std::move(info)); }
    /// Removes its first entry; false when it has none.
    bool RemoveInfo(const ProjectileInfo& info);
    /// Removes the zones whose AddTime lies more than `seconds` back.
    void RemoveOlderThan(float seconds);
    const std::vector<std::shared_ptr<ProjectileInfo>>& GetInfos() const { return _infos; }
    bool IsInDanger(Engine::Vector3 position) const;
    /// The nearest safe point of a level grid round `position`, or `position` when there is none.
    Engine::Vector3 GetSafePosition(Engine::Vector3 position) const;

private:
    std::vector<std::shared_ptr<ProjectileInfo>> _infos;
    float _actorRadius;
};

} // namespace Game
