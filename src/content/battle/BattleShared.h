#pragma once

#include "content/files/ValueReaders.h"
#include "engine/scene/LayerMask.h"

namespace Game {
class ResourceInventoryRef;
} // namespace Game

namespace Torvelin {
class BoolRef;
class CameraShakeSource;
class FloatRef;
class GameEvent;
class IntRef;
class TransformRef;
} // namespace Torvelin

// What the arena, the fighters and the loot know of one another.
namespace Content {

/// Metres from one thing in a battle to another, or across one: none reaches past the widest arena.
inline constexpr Bounds<float> REACH{0.0f, 300.0f};
/// The same for what must not be naught.
inline constexpr Bounds<float> SOME_REACH{0.01f, REACH.Most};
/// Metres a second, of a shot or a pet.
inline constexpr Bounds<float> SPEED{0.1f, 1000.0f};

/// Seconds that a shot flies, at most. Its pool holds every shot in flight, and one that flew for good would stay.
inline constexpr Bounds<float> SHOT_LIFETIME{0.05f, 10.0f};

/// The object layers of a battle.
namespace Layer {

enum : int {
    DEFAULT,
    GROUND,     ///< Solid: the floor, raised ground and ramps.
    COVER,      ///< Solid: walls and rocks, which stop fighters and shots.
    EDGE,       ///< Solid: the unseen fence round the arena, which stops only fighters.
    FIGHTER,    ///< Solid: the capsule of the player and of every bot.
    RESOURCE,   ///< Solid: what is gathered.
    CHEST,      ///< Solid: a chest's body.
    DETECTOR,   ///< Triggers that wait for a fighter: enemy detectors, jump pads, a chest's reach.
    PROJECTILE, ///< Triggers.
    ITEM,       ///< Triggers: dropped resources.
    REWARD,     ///< Triggers: coin, token and equipment pick-ups.
    HEALTH,     ///< Triggers: health packs.
    DEBRIS,     ///< Solid to the ground alone: the pieces of a broken chest.
};

} // namespace Layer

/// The sets of layers that queries ask for.
namespace Mask {

inline constexpr auto FIGHTERS = Engine::LayerMask::Of(Layer::FIGHTER);
inline constexpr auto RESOURCES = Engine::LayerMask::Of(Layer::RESOURCE);
/// What a tool can hit.
inline constexpr auto GATHERABLES = Engine::LayerMask::Of(Layer::RESOURCE, Layer::CHEST);
inline constexpr auto ITEMS = Engine::LayerMask::Of(Layer::ITEM);
inline constexpr auto REWARDS = Engine::LayerMask::Of(Layer::REWARD);
inline constexpr auto HEALTH_PACKS = Engine::LayerMask::Of(Layer::HEALTH);
/// For the `IgnoreLayer` of every ray that looks for the ground.
inline constexpr auto NOT_GROUND = ~Engine::LayerMask::Of(Layer::GROUND);
/// What a shot can hit.
inline constexpr auto SHOT_TARGETS = Engine::LayerMask::Of(Layer::FIGHTER, Layer::COVER);

} // namespace Mask

/// Tells the physics which layers meet. Once a launch.
void SetUpCollisionMatrix();

/// The shared values of a battle.
struct BattleValueSet {
    BattleValueSet();

    Torvelin::IntRef* NextSceneIndex; ///< Hands the arena to the loading scene.
    Torvelin::IntRef* MapNo;          ///< From 1.
    Torvelin::IntRef* LevelNo;        ///< One more than the battles won, for the level notices.
    Torvelin::IntRef* Countdown;
    /// The scene keeps it: it counts the fighters as it starts, and lowers it at each one's death.
    Torvelin::IntRef* AliveCount;
    Torvelin::IntRef* PlayerKills;

    Torvelin::FloatRef* LavaRadius;
    Torvelin::BoolRef* IsLavaShrinking;
    Torvelin::FloatRef* LavaWaitTimer;
    Torvelin::FloatRef* LavaShrinkTimer;

    // The player's template writes these as it is created.
    Torvelin::TransformRef* PlayerTransform;
    Game::ResourceInventoryRef* PlayerInventory;

    Torvelin::CameraShakeSource* LightShake; ///< A hit taken or a heavy blow dealt.
    Torvelin::CameraShakeSource* HeavyShake; ///< A kill or the player's death.
};

/// The game events of a battle.
struct BattleEventSet {
    BattleEventSet();

    Torvelin::GameEvent* Start;        ///< The countdown is over: control, bots and lava go on.
    Torvelin::GameEvent* LavaFinished; ///< The circle is as small as it gets.
    Torvelin::GameEvent* PlayerKill;
    Torvelin::GameEvent* Won;
    Torvelin::GameEvent* Lost;
    Torvelin::GameEvent* Ended; ///< Straight after either. The scene stops the player's input and the lava.
};

const BattleValueSet& BattleValues();
const BattleEventSet& BattleEvents();

} // namespace Content
