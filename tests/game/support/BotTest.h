#pragma once

#include "engine/navigation/PathAgent.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/sensors/BotSensors.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "game/support/CombatTest.h"

namespace Game {
void PrintTo(EnemyStates state, std::ostream* stream);
}

namespace Testing {

/// One bot at the origin, on a navigation graph 50 across with the lava at 22. Its state machine is off, its sensors
/// reach 12 to either side, its weapon 5, and its character is average and attacks whoever is at least as strong.
class BotTest : public CombatTest {
protected:
    enum { ITEM = RESOURCE + 1, HEALTH_PACK };

    BotTest();

    /// A fighter that stands there, and that the bot has noticed by the time this returns.
    Game::ActorHealth& AddEnemy(Engine::Vector3 position);
    // These are noticed after Scan.
    Game::ResourceObject& AddResourceObject(Engine::Vector3 position, Game::ResourceType type = {});
    Game::ItemObject& AddItem(Engine::Vector3 position);
    /// It is never picked up.
    Game::HealthCollectible& AddHealthPack(Engine::Vector3 position);
    /// Runs until every sensor has looked again.
    void Scan() { Step(4); }
    /// Tells the bot of a blast where it stands.
    void Endanger();
    void MoveBot(Engine::Vector3 position) { Brain->GetTransform().SetPosition(position); }

    Game::EnemyStateMachine& Machine() const { return *Brain->StateMachine; }
    Game::EnemyStates BotState() const { return Machine().CurrentStateEnum.value(); }
    /// Whatever lock is on.
    void ForceState(Game::EnemyStates state) const;
    /// The seconds until the bot is in that state; `limit` when it never is.
    float SecondsUntil(Game::EnemyStates state, float limit = 20.0f);

    Torvelin::FloatRef& LavaRadius;
    Game::BotCharacteristicData& Character;
    Game::SkillCharacteristicData& Skills;
    Game::BotDataSo& Data;
    Engine::Ref<Game::BotBrain> Brain;

private:
    void AddSteering(Game::ActorHealth& health) const override;
    void AddMind(Game::ActorHealth& health);
    template <class Sensor>
    Sensor& AddSensor(Engine::SceneObject& root, int layer) const;
};

} // namespace Testing
