/*
 * Records how one battle went, partly from events and partly by comparing each frame with the one
 * before. The constructor enlists the fighters present at that moment and listens for the start,
 * the win and the end; later arrivals are not followed. Between start and end, Watch must run once
 * after every frame, since it adds up the time, feeds the hash and finds stalls and deeds.
 * Level-ups and deaths come in through events and count only in that span.
 */
#include "drive/autoplay/BattleRecord.h"

#include "content/battle/BattleShared.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/states/EnemyStateMachine.h"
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
    // The player has its place and health hashed but gets no brain and no listeners, which keeps
    // it out of the counts.
    if (health.IsPlayer()) {
        return;
    }
    _fighters.back().Brain = health.GetComponent<BotBrain>();
    _fighters.back().LastHealth = health.CurrentHealth();
    for (const Ref<BattleStatHolder>& stat : health.BattleStats->BattleStatHolders) {
        stat->OnLevelUpEvent.Connect(*this, [this] { Deeds.LevelUps += _isRunning ? 1 : 0; });
    }
    // Ahead of the death's other listeners, one of which ends the battle. The lava blames its victim.
    health.OnDeathEvent.Connect(*this, [this, &health] {
        if (_isRunning) {
            // A killer that is the victim itself means lava; any other, or none, counts as a
            // weapon kill.
            ++(health.KillerHealthCore().Get() == &health ? LavaDeaths : WeaponKills);
        }
    });
}

void BattleRecord::Watch()
{
    if (!_isRunning) {
        return;
    }
    // This is also the clock for stalls, so a LastBusyTime of 0 is the start of the battle.
    Seconds += Time::Delta();
    for (Fighter& fighter : _fighters) {
        if (!fighter.Health) {
            continue;
        }
        if (fighter.Health->IsDead()) {
            NoteState(fighter);
            continue;
        }
        const Vector3 place = fighter.Health->GetTransform().Position();
        // Each number changes what the next is mixed into, so the order of the fighters and of
        // these four is part of the hash.
        for (const float number : {place.X, place.Y, place.Z, fighter.Health->CurrentHealth()}) {
            Digest(number);
        }
        if (!fighter.Health->IsPlayer()) {
            WatchForStall(fighter);
            WatchDeeds(fighter);
        }
    }
}

void BattleRecord::WatchForStall(Fighter& bot)
{
    const Vector3 place = bot.Health->GetTransform().Position();
    // The place is compared with where the bot was last busy, not with the last frame, so pacing
    // within that distance is a stall too. Last busy at second 20, a bot counts as stuck at 35.
    // WasStuck is never reset, so each bot counts once at most.
    if (Distance(place, bot.LastBusyPlace) >= STALL_DISTANCE || bot.Detector->ClosestEnemy ||
        bot.Animator->GetBool(IS_GATHERING)) {
        bot.LastBusyPlace = place;
        bot.LastBusyTime = Seconds;
    } else if (Seconds - bot.LastBusyTime >= STALL_SECONDS && !std::exchange(bot.WasStuck, true)) {
        ++StuckBots;
    }
}

std::optional<EnemyStates> BattleRecord::NoteState(const Fighter& bot)
{
    if (!bot.Brain || !bot.Brain->StateMachine) {
        return std::nullopt;
    }
    const std::optional<EnemyStates> state = bot.Brain->StateMachine->CurrentStateEnum;
    if (state) {
        Deeds.States.insert(*state);
    }
    return state;
}

void BattleRecord::WatchDeeds(Fighter& bot)
{
    if (!bot.Brain) {
        return;
    }
    const BotBrain& brain = *bot.Brain;
    const std::optional<EnemyStates> state = NoteState(bot);
    const float health = bot.Health->CurrentHealth();
    const bool isGathering = bot.Animator->GetBool(IS_GATHERING);
    const bool isJumping = brain.Pathfinding->IsTraversingLink();
    const bool isInLava = brain.IsInLava();
    // A dodge that the bot declines leaves the state on its first frame; one that it takes holds the state for longer.
    const auto isDodge = [](std::optional<EnemyStates> each) { return each == EnemyStates::Dodge; };
    // Needs two frames in a row. Dodge for a single frame counts nothing; Dodge for three counts
    // one, at the second, after which IsDodging holds back the third.
    Deeds.Dodges += isDodge(bot.State) && isDodge(state) && !bot.IsDodging ? 1 : 0;
    bot.IsDodging = isDodge(bot.State) && isDodge(state);
    // Looks at the last frame's state, so a pack that ends the state in the same frame still
    // counts.
    Deeds.HealthPacks += bot.State == EnemyStates::GatherHP && health > bot.LastHealth ? 1 : 0;
    Deeds.Gatherings += isGathering && !bot.IsGathering ? 1 : 0;
    Deeds.Jumps += isJumping && !bot.IsJumping ? 1 : 0;
    // Counted on the way out, unlike the deeds above. A bot that dies in the lava is no longer
    // watched and so adds no escape.
    Deeds.LavaEscapes += bot.IsInLava && !isInLava ? 1 : 0;
    // The last frame may be overwritten only now, when all comparisons with it are done.
    bot.State = state;
    bot.LastHealth = health;
    bot.IsGathering = isGathering;
    bot.IsJumping = isJumping;
    bot.IsInLava = isInLava;
}

// Hashes the bits, not a rounded value, so the smallest difference in a float changes the result.
// The product wraps at 64 bits.
void BattleRecord::Digest(float number) { Hash = (Hash ^ std::bit_cast<std::uint32_t>(number)) * HASH_PRIME; }

} // namespace Drive
