#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector.h"
#include "torvelin/hud/InfoBar.h"

#include <map>

namespace Engine {
class AssetLoader;
class AudioClip;
} // namespace Engine

namespace Game {
class EquipmentDataSo;
class UpgradeToken;
class WeaponDataSoBase;
} // namespace Game

namespace Content {

class ArenaLayout;

/// The steps of the battle's tutorial, then those of the menu's.
enum class Lesson {
    Welcome,
    Walk,
    Steer,
    GatherLogs,
    GatherGears,
    Levels,
    RivalArrives,
    FirstAttack,
    GatherElixir,
    SecondAttack,
    Heal,
    Duel,
    Loot,
    MenuWelcome,
    OpenEquipment,
    PickWeapon,
    Equip,
    OpenWeapon,
    LevelUp,
    ClosePanel,
    OpenBattle,
    Play,
};
ENGINE_ENUM_NAMES(Lesson, Welcome, Walk, Steer, GatherLogs, GatherGears, Levels, RivalArrives, FirstAttack,
                  GatherElixir, SecondAttack, Heal, Duel, Loot, MenuWelcome, OpenEquipment, PickWeapon, Equip,
                  OpenWeapon, LevelUp, ClosePanel, OpenBattle, Play)

/// What a step says, and when.
struct Hint {
    int Event = 0; ///< Its number in the analytics.
    std::string Text;
    Torvelin::InfoBarIconType Icon = Torvelin::InfoBarIconType::You;
    Engine::AudioClip* Voice = nullptr;
    float Y = 0.0f;       ///< Of the info bar, 0..1.
    float Delay = 0.0f;   ///< Seconds after the step before.
    float Seconds = 0.0f; ///< How long it lasts, if it only waits.
};

/// Where things happen on the training ground.
struct TutorialSpots {
    Engine::Vector3 Marker;
    Engine::Vector3 FarMarker; ///< Out of sight from the first.
    float MarkerRadius = 0.0f;
    std::vector<Engine::Vector3> Logs;
    std::vector<Engine::Vector3> Gears;
    std::vector<Engine::Vector3> Elixir;
    Engine::Vector3 Rival;
    Engine::Vector3 FirstJump;
    Engine::Vector3 SecondJump;
    Engine::Vector3 HealthPack;
};

/// The scripted opponent, and the bot that takes its place.
struct TutorialRivalPlan {
    std::string Name;
    Engine::Color Color;
    /// It should outreach the player's, or the player is never hurt and misses the health pack.
    Game::WeaponDataSoBase* Weapon = nullptr;
    // Added to a bot's base stats.
    float Hp = 0.0f;
    float Damage = 0.0f;
    // Shares of health.
    float FirstJumpAt = 0.0f;
    float SecondJumpAt = 0.0f;
    // Pick-ups, which a player who quits leaves behind.
    int CoinDrops = 0;
    int TokenDrops = 0;
};

/// What beating the rival pays at once. By itself it buys the weapon's second level.
struct TutorialRewards {
    int CoinPayments = 0;
    int Tokens = 0;
    Game::UpgradeToken* Token = nullptr;
    Game::EquipmentDataSo* Weapon = nullptr;
};

/// Both tutorials: assets/data/tutorials.json.
struct TutorialAssets {
    std::map<Lesson, Hint> Hints;
    std::string InRangeText;
    std::string RetryText;
    float RetryDelay = 0.0f; ///< Seconds from the player's death to the new start.
    ArenaLayout* Layout = nullptr;
    TutorialSpots Spots;
    float ImmortalTime = 0.0f; ///< Seconds for which the player is safe after a hit.
    TutorialRivalPlan Rival;
    TutorialRewards Rewards;
};

const TutorialAssets& Tutorials();
/// After the sounds, the progression, the arenas and the weapons.
void LoadTutorials(Engine::AssetLoader& loader);

} // namespace Content
