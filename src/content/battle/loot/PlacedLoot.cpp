/*
 * Makes the templates for what lies in an arena from the start: health packs, coins and upgrade
 * tokens. Each reader takes its values and assets from the node at once and hands back a prefab
 * whose builder holds copies, so the node is not needed when an object is made. Coins and tokens
 * share DressCollectible and a CollectFx prefab, while the health pack is a component of another
 * kind, with its own motion, effect and sound fields.
 */
#include "content/battle/loot/PlacedLoot.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleShared.h"
#include "content/battle/resources/PropParts.h"
#include "content/effects/Particles.h"
#include "content/files/ValueReaders.h"
#include "content/progression/Progression.h"
#include "engine/assets/AssetNode.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/ui/ItemView.h"
#include "game/battle/arena/ObjectDespawner.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/battle/collectibles/PlacedCollectibles.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/CountVisuals.h"
#include "torvelin/audio/AudioPlayer.h"

namespace Content {

using namespace Engine;
using namespace Game;

using Torvelin::ExecutionTime;

namespace {

/// What one placed pick-up pays.
constexpr Bounds<int> COINS{1, 1'000'000};
constexpr Bounds<int> TOKENS{1, 10'000};

constexpr float PACK_SPIN_SPEED = 70.0f;
constexpr float PACK_HOVER_SPEED = 2.5f;
// The three PACK_ values go to HealthCollectible; the hover values below go to the coins and
// tokens.
constexpr float PACK_HOVER_HEIGHT = 0.12f;

constexpr float HOVER_DISTANCE = 0.25f;
constexpr float HOVER_DURATION = 0.9f;
constexpr float COUNT_HEIGHT = 1.4f;
constexpr float COUNT_FONT = 44.0f;
constexpr float TOKEN_ICON_SIZE = 110.0f;

/// The burst and the sound that a taken pick-up leaves behind.
Prefab ReadCollectFx(const AssetNode& node)
{
    return {"CollectFx",
            [effect = ReadEffectName(node["Effect"]), clip = node["Sound"].Reference<AudioClip>()](SceneObject& root) {
                // Effect and sound both start on being enabled, so nobody has to call this prefab
                // after it is spawned.
                AddParticles(root, effect).PlaysOnEnable = true;
                root.Add<ObjectDespawner>();
                auto& sound = root.Add<Torvelin::AudioPlayer>();
                sound.Clips = {clip};
                OnMoment(root, ExecutionTime::Enabled).Connect(sound, [&sound] { sound.Play(); });
            }};
}

/// Returns the child that carries its looks.
SceneObject& DressCollectible(Torvelin::CollectibleCore& collectible, const Prefab& collectFx)
{
    // What is to be seen must hang on this child, as it is what the collectible is given for its
    // model; the root keeps the place it was put in.
    SceneObject& looks = MakePickUp(collectible.GetObject(), Layer::REWARD);
    collectible.CollectFx = collectFx;
    collectible.Model = looks.GetTransform();
    collectible.HoverEffect = true;
    collectible.HoverDistance = HOVER_DISTANCE;
    collectible.HoverDuration = HOVER_DURATION;
    return looks;
}

} // namespace

Prefab ReadHealthPack(const AssetNode& node)
{
    const Model* model = node["Model"].Reference<Model>();
    return {"HealthPack", [model, effect = ReadEffectName(node["Effect"])](SceneObject& root) {
                // The builder keeps only the pointer to the model, which must therefore live as
                // long as the template.
                model->Instantiate(MakePickUp(root, Layer::HEALTH));
                auto& pack = root.Add<HealthCollectible>();
                pack.RotationSpeed = PACK_SPIN_SPEED;
                pack.HoverSpeed = PACK_HOVER_SPEED;
                pack.HoverHeight = PACK_HOVER_HEIGHT;
                pack.CollectEffect = PooledParticles(effect);
                pack.CollectSfxPlayer = AddWorldSfx(root, Torvelin::SoundEffects::HpCollect);
            }};
}

Prefab ReadPlacedCoins(const AssetNode& node)
{
    const Model* model = node["Model"].Reference<Model>();
    // ReadCollectFx gets the same node, so the entry holds \"Effect\" and \"Sound\" next to its
    // own \"Count\".
    return {
        "Coins", [model, count = ReadInt(node["Count"], COINS), collectFx = ReadCollectFx(node)](SceneObject& root) {
            auto& coins = root.Add<CoinCollectible>();
            SceneObject& looks = DressCollectible(coins, collectFx);
            AddSpinningModel(looks, *model);
            coins.CountText = AddWorldLabel(looks, "Count", COUNT_HEIGHT).Label("", COUNT_FONT).Tint(Theme().GoldText);
            // Comes last, when the count's text is in place. The label itself starts out empty.
            coins.InitData(count);
        }};
}

Prefab ReadPlacedTokens(const AssetNode& node)
{
    return {"Tokens", [count = ReadInt(node["Count"], TOKENS), collectFx = ReadCollectFx(node)](SceneObject& root) {
                auto& tokens = root.Add<UpgradeTokenCollectible>();
                // Height 0 centres the label on the looks, since a token has no model and its icon
                // is all there is to see.
                const Ui::Builder label = AddWorldLabel(DressCollectible(tokens, collectFx), "Token", 0.0f);
                tokens.View = label.Add<ItemView>();
                // The view must be in place first, as the visuals are set through it; the icon
                // starts as null and the count as an empty text, both waiting for InitData.
                auto& visual = tokens.View->SetVisuals<UpgradeTokenVisual>();
                visual.IconBlock = label.Icon(nullptr, TOKEN_ICON_SIZE);
                visual.CountText = label.Label("", COUNT_FONT).Pin(Align::BottomRight);
                // The kind is drawn as an object is created, not as the entry is read: with a
                // count of 5, two pick-ups may show different tokens, but each holds 5.
                OnMoment(root, ExecutionTime::Created).Connect(tokens, [&tokens, count] {
                    tokens.InitData(Progression().Tokens->GetRandomToken(), count);
                });
            }};
}

} // namespace Content
