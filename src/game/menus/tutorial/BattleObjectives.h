#pragma once

#include "engine/core/Color.h"
#include "engine/scene/LayerMask.h"
#include "game/menus/tutorial/TutorialObjectCore.h"

#include <optional>

namespace Game {

class ActorHealth;
class BattleStatHolder;
class RewardItemObject;
class RewardSpawner;

/// Met when something on the player's layers is inside an unturned box.
class TutorialMoveToArea final : public TutorialPollingObjective {
public:
    Engine::Ref<Engine::Transform> TargetTransform; ///< The box's centre.
    Engine::Vector3 HalfExtents = Engine::Vector3::One();
    Engine::LayerMask PlayerLayerMask;
    Engine::Color GizmoColor{0, 0, 1, 1}; ///< For authoring.

private:
    bool IsMet() override;
};

/// Met when its target is dead.
class TutorialKillTheTarget final : public TutorialPollingObjective {
public:
    Engine::Ref<ActorHealth> TargetHealth;

private:
    bool IsMet() override;
};

/// Met when a health pack is gone.
class TutorialCollectHp final : public TutorialPollingObjective {
public:
    Engine::Ref<Engine::SceneObject> Target;

private:
    bool IsMet() override { return !Target; }
};

/// Met when all that a spawner dropped has been picked up. It must wake while the spawner still exists.
class TutorialCollectRewards final : public TutorialPollingObjective {
public:
    Engine::Ref<Game::RewardSpawner> RewardSpawner;

    /// One of the drops that it still waits for; empty when there is none.
    Engine::Ref<RewardItemObject> NextReward() const;

private:
    bool IsMet() override;

    std::optional<std::vector<Engine::Ref<RewardItemObject>>> _rewardObjects;
};

/// Met when a battle stat gains a level.
class TutorialGather final : public TutorialObjectCore {
public:
    Engine::Ref<BattleStatHolder> TargetHolder;

private:
    void Enabled() override;
    void Disabled() override;
};

/// Met when the scripted opponent says so.
class TutorialAttackToTarget final : public TutorialObjectCore {
public:
    void MoveToNextStep() { MoveOn(); }
};

} // namespace Game
