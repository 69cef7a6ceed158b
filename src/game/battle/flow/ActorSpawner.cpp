/*
 * Puts a fighter on each child point at creation, counts the bots down as they die and raises
 * LevelCompleteEvent after the last one, unless SetGameFail came first. GeneratePoints stands
 * apart: it lays out the points that Created reads.
 */
#include "game/battle/flow/ActorSpawner.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/battle/actors/ActorHealth.h"
#include "torvelin/events/GameEvent.h"

namespace Game {

using namespace Engine;

void ActorSpawner::Created()
{
    std::vector<Transform*> spawnPoints = GetTransform().Children();
    Random::Shuffle(spawnPoints);
    const int pointCount = static_cast<int>(spawnPoints.size());
    const int playerIndex = Random::Range(0, pointCount);

    for (int i = 0; i < pointCount; ++i) {
        const Prefab& prefab = i == playerIndex ? PlayerPrefab : BotPrefab;
        SceneObject& fighter = prefab.Instantiate(spawnPoints[i]->Position(), spawnPoints[i]->Rotation());
        if (i == playerIndex) {
            fighter.Name = "Player";
            continue;
        }
        // Numbers follow the shuffled order and leave out the player's: with the player at 1 of 4,
        // the bots are Bot_0, Bot_2 and Bot_3.
        fighter.Name = Format("Bot_{0}", i);
        ++_aliveBotCount;
        fighter.GetComponent<ActorHealth>()->OnDeath.Connect(*this, &ActorSpawner::OnBotDeath);
    }
}

void ActorSpawner::OnBotDeath(Torvelin::HealthCore& bot)
{
    // Lets go of the bot, so that a second OnDeath from it could not lower the count again.
    bot.OnDeath.Disconnect(*this);
    --_aliveBotCount;
    if (_aliveBotCount <= 0 && !_isGameFail) {
        Require(LevelCompleteEvent, "LevelCompleteEvent").Raise(this);
    }
}

void ActorSpawner::GeneratePoints()
{
    Transform& ring = GetTransform();
    // The loop ends only when the child count falls, so each child has to go at once and not at a
    // later time.
    while (ring.ChildCount() > 0) {
        ring.Child(0).GetObject().DestroyImmediately();
    }

    // One more point than bots, for the player: 3 bots give 4 points, at 0, 90, 180 and 270
    // degrees.
    const int pointCount = BotCount + 1;
    for (int i = 0; i < pointCount; ++i) {
        const float angle = 360.0f / static_cast<float>(pointCount) * static_cast<float>(i);
        Transform& point = GetObject().AddChild(Format("SpawnPoint_{0}", i)).GetTransform();
        point.SetPosition(ring.Position() + Quaternion::Euler(0, angle, 0) * Vector3::Forward() * SpawnRadius);
        point.SetRotation(Quaternion::Euler(0, angle + 180.0f, 0));
    }
}

} // namespace Game
