// The asset of each kind of reward, and the key images.

#include "content/progression/CatalogueFiles.h"
#include "content/progression/FlyingRewards.h"
#include "content/progression/Progression.h"
#include "content/progression/Readers.h"
#include "engine/render/Sprite.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/rewards/EquipmentRewardSo.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// The asset of that kind's class, with the fields that only that class has.
LootRewardSo& DefineReward(LootRewards kind, const AssetNode& node, const ProgressionAssets& assets)
{
    // The path follows from the kind alone, so other code can find the asset by its kind, as
    // ReadEquipmentTable does.
    const std::string path = LootRewardSo::PathOf(kind);
    switch (kind) {
    case LootRewards::Coin:
        return node.Define<CoinRewardSo>(path);
    case LootRewards::Gem:
        return node.Define<GemRewardSo>(path);
    case LootRewards::Xp:
        return node.Define<XpRewardSo>(path);
    case LootRewards::Equipment:
        // This is the battle's drops table, whose types later equipment tables take over when they
        // name none.
        return ReadEquipmentTable(node, path);
    case LootRewards::Key: {
        auto& keys = node.Define<KeyRewardSo>(path);
        keys.ImageLibrary = assets.KeyImages;
        return keys;
    }
    case LootRewards::Token: {
        auto& tokens = node.Define<TokenRewardSo>(path);
        tokens.Library = assets.Tokens;
        return tokens;
    }
    // The kinds without a case of their own share this class. A kind newly added to the enum lands
    // here too, until it gets its own case.
    default: {
        auto& unlockable = node.Define<ChapterUnlockableRewardSo>(path);
        unlockable.Header = node["Header"].Text();
        return unlockable;
    }
    }
}

} // namespace

void ReadRewards(const AssetNode& root, ProgressionAssets& assets)
{
    // Comes before the rewards, because DefineReward copies this pointer into the key reward.
    assets.KeyImages = &root.Define<KeyImageLibrary>("KeyImages");
    for (const CrateTypes crate : EnumValues<CrateTypes>()) {
        assets.KeyImages->KeyImages.push_back({crate, root["KeyImages"][EnumName(crate)].Reference<Sprite>()});
    }

    // Goes through the enum and not the file, so each kind gets an asset and a node that no kind
    // matches is not read here.
    for (const LootRewards kind : EnumValues<LootRewards>()) {
        const AssetNode node = root[EnumName(kind)];
        LootRewardSo& reward = DefineReward(kind, node, assets);
        reward.RewardType = kind;
        reward.Name = node["Name"].Text();
        reward.Icon = node["Icon"].Reference<Sprite>();
        // Comes after RewardType, from which the template picks its name and target at once. For
        // an unlockable the spawner is an empty prefab.
        reward.UiIconSpawner = FlyingRewardTemplate(reward);
    }
}

} // namespace Content
