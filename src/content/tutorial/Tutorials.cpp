#include "content/tutorial/Tutorials.h"

#include "content/battle/world/ArenaLayout.h"
#include "content/files/ValueReaders.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Static.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/menus/tutorial/OpponentHelpers.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/tokens/UpgradeToken.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// Seconds. The loot's objective has to find the fallen rival before a grave takes its place.
constexpr float LONGEST_LOOT_DELAY = 0.5f;
constexpr int MOST_COIN_PAYMENTS = 1000;
/// Seconds that a hint waits or shows; the lesson waits for it.
constexpr Bounds<float> HINT_SECONDS{0.0f, 30.0f};
/// Seconds before the retry, and of the player's shelter after it.
constexpr Bounds<float> WAIT{0.1f, 30.0f};

constexpr Bounds<int> TOKENS{0, 10'000};
/// Pick-ups that the scripted rival drops.
constexpr Bounds<int> DROPS{0, 100};
/// Health that the scripted rival has on top of a bot's. Past this a new player needs minutes of hitting to beat it.
constexpr Bounds<float> RIVAL_HP{0.0f, 6'000.0f};
/// Metres of a walking marker's ring. A far wider one holds the player as its lesson begins, and the lesson is gone
/// before its hint shows.
constexpr Bounds<float> MARKER_RADIUS{0.3f, 5.0f};
/// Damage on top of a bot's; less makes the rival gentler.
constexpr Bounds<float> RIVAL_DAMAGE{-1'000.0f, 1'000.0f};

Static<TutorialAssets> assets;

Hint ReadHint(const AssetNode& node)
{
    return {.Event = node["Event"].IntIn(0),
            .Text = node["Text"].Text(),
            .Icon = node["Icon"].Enum<Torvelin::InfoBarIconType>(),
            .Voice = node["Voice"].Reference<AudioClip>(),
            .Y = node["Y"].FloatIn(0, 1),
            .Delay = ReadFloat(node["Delay"], HINT_SECONDS),
            .Seconds = ReadFloat(node["Seconds"], HINT_SECONDS, 0.0f)};
}

Vector3 ReadSpot(const AssetNode& node)
{
    const Vector2 spot = node.Vector2();
    node.Check(assets->Layout == nullptr || spot.Length() < assets->Layout->Radius, "[x, z] inside the layout");
    return {spot.X, 0, spot.Y};
}

std::vector<Vector3> ReadSpots(const AssetNode& node)
{
    std::vector<Vector3> spots;
    std::ranges::transform(NonEmptyItems(node), std::back_inserter(spots), ReadSpot);
    return spots;
}

TutorialRewards ReadRewards(const AssetNode& node)
{
    const TutorialRewards rewards{.CoinPayments = node["CoinPayments"].IntIn(0, MOST_COIN_PAYMENTS),
                                  .Tokens = ReadInt(node["Tokens"], TOKENS),
                                  .Token = node["Token"].Reference<UpgradeToken>(),
                                  .Weapon = node["Weapon"].Reference<EquipmentDataSo>()};
    if (rewards.Weapon == nullptr) {
        return rewards;
    }
    // The menu's tutorial equips the weapon and levels it once.
    const EquipmentUpgradeData& upgrade = rewards.Weapon->UpgradeData;
    const UpgradePrice price = upgrade.GetUpgradeCost(1);
    node["Weapon"].Check(rewards.Weapon->Type == EquipmentType::Weapon, "a weapon");
    node["Token"].Check(rewards.Token == upgrade.TokenType, "the token that levels the weapon");
    node["Tokens"].Check(rewards.Tokens >= price.TokenCost, "enough to level the weapon once");
    node["CoinPayments"].Check(rewards.CoinPayments * PayRewardOnDeath::COINS_PER_PAYMENT >= price.Cost,
                               "enough to level the weapon once");
    return rewards;
}

void Read(const AssetNode& root)
{
    for (const Lesson lesson : EnumValues<Lesson>()) {
        assets->Hints[lesson] = ReadHint(root["Hints"][EnumName(lesson)]);
    }
    root["Hints"]["Loot"]["Delay"].FloatIn(0, LONGEST_LOOT_DELAY);
    assets->InRangeText = root["InRangeText"].Text();
    assets->RetryText = root["RetryText"].Text();
    assets->RetryDelay = ReadFloat(root["RetryDelay"], WAIT);
    assets->ImmortalTime = ReadFloat(root["ImmortalTime"], WAIT);
    assets->Layout = root["Layout"].Reference<ArenaLayout>();

    const AssetNode spots = root["Spots"];
    assets->Spots = {.Marker = ReadSpot(spots["Marker"]),
                     .FarMarker = ReadSpot(spots["FarMarker"]),
                     .MarkerRadius = ReadFloat(spots["MarkerRadius"], MARKER_RADIUS),
                     .Logs = ReadSpots(spots["Logs"]),
                     .Gears = ReadSpots(spots["Gears"]),
                     .Elixir = ReadSpots(spots["Elixir"]),
                     .Rival = ReadSpot(spots["Rival"]),
                     .FirstJump = ReadSpot(spots["FirstJump"]),
                     .SecondJump = ReadSpot(spots["SecondJump"]),
                     .HealthPack = ReadSpot(spots["HealthPack"])};

    const AssetNode rival = root["Rival"];
    assets->Rival = {.Name = rival["Name"].Text(),
                     .Color = rival["Color"].Color(),
                     .Weapon = rival["Weapon"].Reference<WeaponDataSoBase>(),
                     .Hp = ReadFloat(rival["Hp"], RIVAL_HP),
                     .Damage = ReadFloat(rival["Damage"], RIVAL_DAMAGE),
                     .FirstJumpAt = rival["FirstJumpAt"].FloatIn(0, 1),
                     .SecondJumpAt = rival["SecondJumpAt"].FloatIn(0, 1),
                     .CoinDrops = ReadInt(rival["CoinDrops"], DROPS),
                     .TokenDrops = ReadInt(rival["TokenDrops"], DROPS)};

    assets->Rewards = ReadRewards(root["Rewards"]);
}

} // namespace

const TutorialAssets& Tutorials() { return *assets; }

void LoadTutorials(AssetLoader& loader) { loader.ReadFile("data/tutorials.json", Read); }

} // namespace Content
