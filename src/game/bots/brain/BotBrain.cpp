/*
 * Wires up a bot and then answers its components' questions about position, range and lava.
 * Created finds the parts on the object and settles the character, on which Character() and
 * Skills() rely. The agent is tuned twice: once there, and again shortly after Started.
 */
#include "game/bots/brain/BotBrain.h"

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/LavaEdge.h"
#include "game/bots/states/EnemyStateMachine.h"

using namespace Engine;

namespace Game {

const BotCharacteristicData& BotBrain::Character() const { return Require(CharacteristicData, "bot character"); }

const SkillCharacteristicData& BotBrain::Skills() const { return Require(Character().SkillData, "bot skills"); }

Vector3 BotBrain::GetPosition() const { return Body->Position(); }

float BotBrain::DistanceTo(const Component& other) const
{
    return Distance(GetPosition(), other.GetTransform().Position());
}

float BotBrain::Range() const { return ActorDetector->GetRange(); }

ActorHealth* BotBrain::ClosestEnemy() const { return ActorDetector->ClosestEnemy.Get(); }

bool BotBrain::IsInLava(Vector3 position) const { return IsPastLavaEdge(position, LavaCurrentRadius); }

void BotBrain::SetDestination(Vector3 targetPos)
{
    // Recorded at once, even when the setter holds the request back, so it can differ from the
    // path being followed.
    Destination = targetPos;
    DestinationSetter->SetDestination(targetPos);
}

void BotBrain::Created()
{
    CanAttack = false;
    Tweens::DelayedCall(*this, PEACE_TIME, [this] { CanAttack = true; });

    StateMachine = GetComponent<EnemyStateMachine>();
    Body = GetComponent<Rigidbody>();
    MovementRef = GetComponent<IMovableActor>();
    WeaponContainer = GetComponent<WeaponSpawner>();
    Pathfinding = GetComponent<PathAgent>();
    Pathfinding->MaxSpeed = MovementRef->GetMaxSpeed();

    // An override leaves the bot data untouched here, but SetUpAgent still needs it for the
    // rotation speed.
    CharacteristicData = OverrideCharacteristics ? OverrideData : Require(_botData, "bot data").GetRandomCharacter();
}

void BotBrain::Started()
{
    Tweens::DelayedCall(*this, AGENT_SETUP_DELAY, [this] { SetUpAgent(); });
}

void BotBrain::SetUpAgent()
{
    Pathfinding = GetComponent<PathAgent>();
    // Read again because the value taken in Created may predate the equipment's effect on the
    // stat.
    Pathfinding->MaxSpeed = MovementRef->GetMaxSpeed();
    Pathfinding->RotationSpeed = Require(_botData, "bot data").RotationSpeed;
}

} // namespace Game
