#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "game/battle/kills/KillInfo.h"

namespace Game {

class ActorHealth;
class KillInfoDrawer;

/// Tells the kill feed, and then everything that reacts to kills, about each one.
class KillInfoCollector final : public Engine::Component {
public:
    static inline Engine::Static<Engine::Signal<const KillInfo&>> OnKillInfoCollected;

    /// Does nothing at all unless the scene held a KillInfoDrawer when its collector was created.
    static void CollectKillInfo(ActorHealth& killer, ActorHealth& victim, EquipmentDataSo* killerWeapon);
    /// This battle's kills, in order.
    static const std::vector<KillInfo>& SessionKillInfos() { return *_sessionKillInfos; }

private:
    void Created() override;

    static inline Engine::Static<std::vector<KillInfo>> _sessionKillInfos;
    static inline Engine::Static<Engine::Ref<KillInfoDrawer>> _drawer;
};

} // namespace Game
