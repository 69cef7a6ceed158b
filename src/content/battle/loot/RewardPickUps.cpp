/*
 * Holds the three pick-ups that chests and fallen fighters drop and hands them to spawners.
 * ReadRewardPickUps checks the assets and fills the shared templates; AddRewardSpawner and
 * PrewarmRewardPickUps read them, so they must come after it. Each builder puts the reward
 * component on the root and what is seen on a child in the reward layer. What depends on the
 * reward itself, the icon and the rarity's glow, is prepared here but left blank or switched off.
 */
#include "content/battle/loot/RewardPickUps.h"

#include "content/battle/BattleShared.h"
#include "content/battle/resources/PropParts.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "content/progression/Progression.h"
#include "engine/assets/AssetNode.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Pool.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/loot/RewardSpawner.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/decoration/LookAtCamera.h"
#include "torvelin/materials/MaterialFx.h"

namespace Content {

using namespace Engine;
using namespace Game;

namespace {

constexpr float TOKEN_ICON_SIZE = 110.0f;
constexpr float CARD_ICON_SIZE = 112.0f;
// Raises the equipment card above its looks object; the glows stay at the origin, since they are
// not the card's children.
constexpr float CARD_LIFT = 0.3f;

/// The three templates.
struct PickUpTemplates {
    Prefab Coin;
    Prefab Token;
    Prefab Equipment;
};

// Empty until the loot file is read, and shared by the spawners of chests and bots alike.
Static<PickUpTemplates> pickUps;

void BuildCoin(SceneObject& root, const Model& model, const std::string& glow)
{
    root.Add<CoinRewardObject>();
    SceneObject& looks = MakePickUp(root, Layer::REWARD);
    AddSpinningModel(looks, model);
    // The glow starts anew each time the object is enabled, which suits a pick-up that comes out
    // of a pool.
    AddParticles(looks, glow).PlaysOnEnable = true;
}

void BuildToken(SceneObject& root, const std::string& glow)
{
    SceneObject& looks = MakePickUp(root, Layer::REWARD);
    // The icon is null for now, because the template serves any token and learns which one only
    // after it is built.
    root.Add<TokenRewardObject>().IconBlocks.push_back(
        AddWorldLabel(looks, "Token", 0.0f).Icon(nullptr, TOKEN_ICON_SIZE));
    AddParticles(looks, glow).PlaysOnEnable = true;
}

ParticleSystem& AddRarityGlow(SceneObject& looks, const std::string& effect, EquipmentRarity rarity)
{
    ParticleSystem& glow = AddParticles(looks, effect);
    glow.PlaysOnEnable = true;
    glow.Tint = Progression().RarityColors->GetColorData(rarity).MainColor;
    // Switched off as it is built. As it plays on being enabled, turning on the object of one
    // rarity is enough to start that glow.
    glow.GetObject().SetActive(false);
    return glow;
}

void BuildEquipment(SceneObject& root, const Model& model, const std::string& glow)
{
    SceneObject& looks = MakePickUp(root, Layer::REWARD);
    SceneObject& card = AddLightModel(looks, model);
    card.GetTransform().SetLocalPosition(Vector3::Up() * CARD_LIFT);
    // Only the card turns to the camera, and with it the icon that hangs on it; the looks object
    // above is left as it is.
    card.Add<Torvelin::LookAtCamera>();

    auto& pickUp = root.Add<EquipmentRewardObject>();
    pickUp.ColorLibrary = Progression().RarityColors;
    // RequireChild relies on the two names that were checked when the card's model was read. A
    // name changed here has to change there too.
    pickUp.BorderColorFx = card.RequireChild("Border").Add<Torvelin::MaterialFx>();
    pickUp.BackgroundColorFx = card.RequireChild("Background").Add<Torvelin::MaterialFx>();
    pickUp.IconBlocks.push_back(AddWorldLabel(card, "Item", 0.0f).Icon(nullptr, CARD_ICON_SIZE));
    // One glow for each rarity is made in advance, tinted from the rarity colours, so a reused
    // pick-up can change its rarity without new effects. A further rarity needs its own line here.
    pickUp.CommonFx = AddRarityGlow(looks, glow, EquipmentRarity::Common);
    pickUp.UncommonFx = AddRarityGlow(looks, glow, EquipmentRarity::Uncommon);
    pickUp.RareFx = AddRarityGlow(looks, glow, EquipmentRarity::Rare);
    pickUp.EpicFx = AddRarityGlow(looks, glow, EquipmentRarity::Epic);
}

} // namespace

void ReadRewardPickUps(const AssetNode& node)
{
    const std::string glow = ReadEffectName(node["Glow"]);
    const std::string rarityGlow = ReadEffectName(node["RarityGlow"]);
    // The builders keep these as bare pointers, while the effect names are copied into them, so
    // the models must outlive the templates.
    const Model* coin = node["Coin"].Reference<Model>();
    const Model* card = ReadModelWith(node["Card"], {"Border", "Background"});
    *pickUps = {{"CoinPickUp", [=](SceneObject& root) { BuildCoin(root, *coin, glow); }},
                {"TokenPickUp", [=](SceneObject& root) { BuildToken(root, glow); }},
                {"EquipmentPickUp", [=](SceneObject& root) { BuildEquipment(root, *card, rarityGlow); }}};
}

RewardSpawner& AddRewardSpawner(SceneObject& object)
{
    auto& spawner = object.Add<RewardSpawner>();
    spawner.CoinRewardPrefab = pickUps->Coin;
    spawner.TokenRewardPrefab = pickUps->Token;
    spawner.EquipmentRewardPrefab = pickUps->Equipment;
    // The mask names what to leave out: with everything but the ground ignored, the ground alone
    // is left.
    spawner.IgnoreLayer = Mask::NOT_GROUND;
    return spawner;
}

void PrewarmRewardPickUps(int countOfEach)
{
    // The count is for each prefab: 10 makes 30 objects.
    for (const Prefab& prefab : {pickUps->Coin, pickUps->Token, pickUps->Equipment}) {
        Pool::Prewarm(prefab, countOfEach);
    }
}

} // namespace Content
