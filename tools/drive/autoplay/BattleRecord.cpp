#include "drive/autoplay/BattleRecord.h"

#include "content/battle/BattleShared.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "torvelin/events/GameEvent.h"

#include <bit>

using namespace Engine;
using namespace Game;

namespace Drive {

namespace {

/// A bot is stuck when it gets less far in so many seconds, neither gathering nor fighting.
constexpr float STALL_DISTANCE = 1.0f;
constexpr float STALL_SECONDS = 15.0f;
constexpr AnimatorParameter IS_GATHERING{"IsGathering"};

// The 64-bit FNV-1a hash, taken a word at a time.
constexpr std::uint64_t HASH_BASIS = 0xcbf29ce484222325;
constexpr std::uint64_t HASH_PRIME = 0x100000001b3;

} // namespace

BattleRecord::BattleRecord() : Hash(HASH_BASIS)
{
    for (const Ref<ActorHealth> health : SceneObject::FindAll<ActorHealth>()) {
        Enlist(*health);
    }
    const Content::BattleEventSet& events = Content::BattleEvents();
    events.Start->OnRaise.Connect(*this, [this] { _isRunning = true; });
    events.Won->OnRaise.Connect(*this, [this] { IsWon = true; });
    events.Ended->OnRaise.Connect(*this, [this] { _isRunning = false; });
}

void BattleRecord::Enlist(ActorHealth& health)
{
    _fighters.push_back({.Health = health,
                         .Detector = health.GetComponentInChildren<EnemyDetector>(),
                         .Animator = health.GetComponentInChildren<Animator>(),
                         .LastBusyPlace = health.GetTransform().Position()});
    if (health.IsPlayer()) {
        return;
    }
    // Ahead of the death's other listeners, one of which ends the battle. The lava blames its victim.
    health.OnDeathEvent.Connect(*this, [this, &health] {
        if (_isRunning) {
            ++(health.KillerHealthCore().Get() == &health ? LavaDeaths : WeaponKills);
        }
    });
}

void BattleRecord::Watch()
{
    if (!_isRunning) {
        return;
    }
    Seconds += Time::Delta();
    for (Fighter& fighter : _fighters) {
        if (!fighter.Health || fighter.Health->IsDead()) {
            continue;
        }
        const Vector3 place = fighter.Health->GetTransform().Position();
        for (const float number : {place.X, place.Y, place.Z, fighter.Health->CurrentHealth()}) {
            Digest(number);
        }
        if (!fighter.Health->IsPlayer()) {
            WatchForStall(fighter);
        }
    }
}

void BattleRecord::WatchForStall(Fighter& bot)
{
    const Vector3 place = bot.Health->GetTransform().Position();
    if (Distance(place, bot.LastBusyPlace) >= STALL_DISTANCE || bot.Detector->ClosestEnemy ||
        bot.Animator->GetBool(IS_GATHERING)) {
        bot.LastBusyPlace = place;
        bot.LastBusyTime = Seconds;
    } else if (Seconds - bot.LastBusyTime >= STALL_SECONDS && !std::exchange(bot.WasStuck, true)) {
        ++StuckBots;
    }
}

void BattleRecord::Digest(float number) { Hash = (Hash ^ std::bit_cast<std::uint32_t>(number)) * HASH_PRIME; }

} // namespace Drive
