#pragma once

#include "content/wiring/Wiring.h"

#include <vector>

namespace Engine {
class AssetLoader;
}

namespace Game {
class BaseStatDataSo;
class EquipmentCategoryIconLibrary;
class EquipmentLibrary;
class EquipmentRarityLevelLibrary;
class KeyImageLibrary;
class PlayerStatControllerRef;
class RarityColorLibrary;
class SkillTowerLibrary;
class StatPerk;
class UpgradeTokenLibrary;
} // namespace Game

namespace Content {

/// Where the icons of paid rewards fly; see MarkFlyTarget. Without a target they shrink away where they are.
struct RewardFlyTargets {
    // These two give way to the balance label that was shown last.
    Torvelin::TransformRef* Coin = NewAsset<Torvelin::TransformRef>("CoinFlyTarget");
    Torvelin::TransformRef* Gem = NewAsset<Torvelin::TransformRef>("GemFlyTarget");
    Torvelin::TransformRef* Xp = NewAsset<Torvelin::TransformRef>("XpFlyTarget");
    Torvelin::TransformRef* Equipment = NewAsset<Torvelin::TransformRef>("EquipmentFlyTarget"); ///< Tokens too.
    Torvelin::TransformRef* Key = NewAsset<Torvelin::TransformRef>("KeyFlyTarget");
};

/// What the player can own and earn (assets/data/progression), and the values that tell the screens about it. Items,
/// perks and tokens are also found by their keys in those files: `node["Item"].Reference<EquipmentDataSo>()`.
struct ProgressionAssets {
    Game::EquipmentLibrary* Equipment = nullptr;
    Game::EquipmentRarityLevelLibrary* RarityLevels = nullptr;
    Game::RarityColorLibrary* RarityColors = nullptr;
    Game::EquipmentCategoryIconLibrary* CategoryIcons = nullptr;
    Game::UpgradeTokenLibrary* Tokens = nullptr;
    Game::KeyImageLibrary* KeyImages = nullptr;
    Game::SkillTowerLibrary* SkillTower = nullptr;
    Game::BaseStatDataSo* PlayerBaseStats = nullptr;
    Game::BaseStatDataSo* BotBaseStats = nullptr;
    std::vector<float> XpTable;

    // What two of the major perks give for a kill.
    Game::StatPerk* KillSpeedPerk = nullptr;
    float KillHealShare = 0.0f;

    Torvelin::IntRef* CurrentXp = NewAsset<Torvelin::IntRef>("CurrentXp");
    Torvelin::IntRef* CurrentLevel = NewAsset<Torvelin::IntRef>("CurrentLevel", 1);
    Torvelin::Float01Ref* XpRatio = NewAsset<Torvelin::Float01Ref>("XpRatio");
    Torvelin::BoolRef* IsHaveUpgradableEquipment = NewAsset<Torvelin::BoolRef>("IsHaveUpgradableEquipment");
    Torvelin::BoolRef* IsHaveEquippableEquipment = NewAsset<Torvelin::BoolRef>("IsHaveEquippableEquipment");
    Torvelin::BoolRef* IsHaveMergableEquipment = NewAsset<Torvelin::BoolRef>("IsHaveMergableEquipment");
    Torvelin::BoolRef* HaveAnyKey = NewAsset<Torvelin::BoolRef>("HaveAnyKey");
    Torvelin::GameEvent* OnAnyEquipmentLevelUp = NewEvent("OnAnyEquipmentLevelUp");
    Torvelin::GameEvent* OnAnyEquipmentForge = NewEvent("OnAnyEquipmentForge"); ///< Once for each merge.
    Game::PlayerStatControllerRef* PlayerStats = nullptr;                       ///< Written by AddPlayerStats.
    RewardFlyTargets FlyTargets;
};

const ProgressionAssets& Progression();

/// After the sprites and the theme.
void LoadProgression(Engine::AssetLoader& loader);

} // namespace Content
