#pragma once

#include "game/battle/loot/RewardSpawner.h"
#include "game/support/CombatTest.h"

namespace Game {
class ResourceObject;
}

namespace Testing {

/// A battle with things to gather and pick up. A level of any battle stat costs 5. The pick-ups' templates are named
/// "Item", "Coin", "Token" and "Equipment".
class LootTest : public CombatTest {
protected:
    static constexpr int PICK_UP = RESOURCE + 1;

    LootTest();

    /// With 100 health, 10 items for the damage stat and three stages, "Stage0" to "Stage2".
    Game::ResourceObject& AddGatherable(Engine::Vector3 position);
    Game::RewardSpawner& AddSpawnerTo(Engine::SceneObject& object) const;
    static int ItemsOf(const Game::ActorHealth& fighter, const Game::BattleStatSo* stat);
    static void GivePerk(std::string_view saveKey);

private:
    Engine::Prefab _coin;
    Engine::Prefab _token;
    Engine::Prefab _equipment;
    Engine::Prefab _number;
};

} // namespace Testing
