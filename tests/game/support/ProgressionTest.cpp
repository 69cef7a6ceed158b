/*
 * Fills the asset store with a small, regular set of progression data and starts the services that
 * use it. Boot runs the private Add methods in order of dependency, and the static helpers then
 * reach the running services through their singletons, so a test calls Boot before them. Prices,
 * stats and caps come from linear curves or from the size of a list as it grows, which lets a test
 * work out expected values by hand.
 */
#include "game/support/ProgressionTest.h"

#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "game/progression/rewards/EquipmentRewardSo.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/progression/xp/XpManager.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Testing {

namespace {

constexpr int DEFINITIONS_PER_TYPE = 2;

// The item's type comes from the token's UsedFor, so the token must be set up before its
// definitions are made.
EquipmentDataSo& AddDefinition(int subtype, UpgradeToken& token)
{
    auto& data = Assets::Add<EquipmentDataSo>(Format("Item{}", subtype));
    data.Name = Format("Item {}", subtype);
    data.SubtypeID = subtype;
    data.Type = token.UsedFor;
    data.StatType = data.Type == EquipmentType::Weapon ? StatType::Damage : StatType::Health;
    // Coins start at 100 and rise by 100, tokens start at 1 and rise by 1. The step from level 3
    // therefore costs 100 + 2 * 100 = 300 coins and 1 + 2 * 1 = 3 tokens.
    data.UpgradeData = {&token, LinearCurve(100, 100), LinearCurve(1, 1)};
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        // The size is read before the entry goes in, so the bases run 10, 20, 30 and so on in enum
        // order. An item of the third rarity at level 4 gives 30 + 3 * 2 = 36.
        data.BaseStat.push_back({rarity, 10.0f * static_cast<float>(data.BaseStat.size() + 1), 2});
    }
    return data;
}

// Stores the asset under the path that LootRewardSo derives from the kind, so a lookup by that
// path finds it.
template <class T>
T& AddRewardAsset(LootRewards kind)
{
    T& asset = Assets::Add<T>(LootRewardSo::PathOf(kind));
    asset.RewardType = kind;
    asset.Name = EnumName(kind);
    return asset;
}

} // namespace

IncrementalValue LinearCurve(float base, float increment)
{
    return {.Type = IncrementalValue::IncrementType::Linear, .BaseValueLinear = base, .IncrementLinear = increment};
}

// The order matters. The key flag must exist before the key inventory copies its pointer, the
// tokens before the definitions that look them up, and the token library and inventory before the
// rewards that point to them. The closing step lets the new components start.
void ProgressionTest::Boot()
{
    HaveAnyKey = &Assets::Add<BoolRef>("HaveAnyKey");
    AddSceneOwners();
    AddXpService();
    AddTokenService();
    AddInventory();
    AddRewardAssets();
    Step();
}

// References to assets and components taken before this call dangle after it, so a test has to
// fetch them again. Boot renews HaveAnyKey itself.
void ProgressionTest::Reboot()
{
    Relaunch();
    Boot();
}

void ProgressionTest::AddSceneOwners()
{
    Make<BalanceManager>();
    Make<PlayerKeyInventory>([this](auto& keys) { keys.HaveAnyKey = HaveAnyKey; });
}

// Relies on AddInventory numbering the subtypes from 1 in list order. A subtype outside the list
// fails the range check in at().
EquipmentDataSo& ProgressionTest::Definition(int subtype)
{
    return *Inventory().EquipmentLibrary->AllEquipment.at(subtype - 1);
}

UpgradeToken& ProgressionTest::TokenFor(EquipmentType type) { return Assets::Get<UpgradeToken>(EnumName(type)); }

UpgradeTokenHolder& ProgressionTest::Tokens(EquipmentType type)
{
    return *PlayerTokenHolderController::Instance()->GetTokenHolder(&TokenFor(type));
}

int ProgressionTest::Coins() { return BalanceManager::CurrentCoinBalance(); }

void ProgressionTest::SetCoins(int amount) { BalanceManager::SetBalance(amount, CurrencyType::Coin); }

std::shared_ptr<EquipmentInstance> ProgressionTest::Item(int subtype, int level, EquipmentRarity rarity)
{
    return Inventory().GetEquipmentInstance(&Definition(subtype), level, rarity, false);
}

// The returned pointer is the one passed to AddItem, not a second item built to match.
std::shared_ptr<EquipmentInstance> ProgressionTest::Give(int subtype, int level, EquipmentRarity rarity)
{
    const auto item = Item(subtype, level, rarity);
    Inventory().AddItem(item);
    return item;
}

void ProgressionTest::AddXpService()
{
    Build("Xp", [](SceneObject& object) {
        XPGroup& table = object.Add<XpManager>().XPGroupList.emplace_back();
        table.GraphName = PlayerXpController::GRAPH_NAME;
        // A total of 300 XP pays for two levels (100 + 150) and leaves 50 of the 200 that the next
        // one takes.
        table.XPValueList = {100, 150, 200};
        auto& xp = object.Add<PlayerXpController>();
        xp.CurrentXp = &Assets::Add<IntRef>("CurrentXp");
        xp.CurrentLevel = &Assets::Add<IntRef>("CurrentLevel");
        xp.XpRatio = &Assets::Add<Float01Ref>("XpRatio");
    });
}

void ProgressionTest::AddTokenService()
{
    Build("Tokens", [](SceneObject& object) {
        auto& controller = object.Add<PlayerTokenHolderController>();
        controller.TokenLibrary = &Assets::Add<UpgradeTokenLibrary>("Tokens");
        for (const EquipmentType type : EnumValues<EquipmentType>()) {
            auto& holder = object.Add<UpgradeTokenHolder>();
            // TokenFor looks the token up by this same enum name, so the two must stay in step.
            holder.Token = &Assets::Add<UpgradeToken>(std::string(EnumName(type)));
            holder.Token->UsedFor = type;
            holder.Token->TypeID = static_cast<int>(type);
            controller.TokenLibrary->UpgradeTokens.push_back(holder.Token);
            controller.TokenHolders.emplace_back(holder);
        }
    });
}

void ProgressionTest::AddInventory()
{
    auto& library = Assets::Add<EquipmentLibrary>("Equipment");
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        for (int i = 0; i < DEFINITIONS_PER_TYPE; ++i) {
            // The number is taken before the push, so a subtype is its index plus one. With two
            // definitions per type, the second type gets subtypes 3 and 4.
            library.AllEquipment.push_back(
                &AddDefinition(static_cast<int>(library.AllEquipment.size()) + 1, TokenFor(type)));
        }
    }
    auto& caps = Assets::Add<EquipmentRarityLevelLibrary>("Caps");
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        caps.RarityLevelDataList.push_back({rarity, 10 * static_cast<int>(caps.RarityLevelDataList.size() + 1)});
    }
    Make<PlayerEquipmentInventory>([&](auto& inventory) {
        inventory.EquipmentLibrary = &library;
        inventory.RarityLibrary = &caps;
        inventory.OnAnyEquipmentLevelUp = &Assets::Add<GameEvent>("OnAnyEquipmentLevelUp");
        inventory.IsHaveUpgradableEquipment = &Assets::Add<BoolRef>("IsHaveUpgradableEquipment");
        inventory.IsHaveEquippableEquipment = &Assets::Add<BoolRef>("IsHaveEquippableEquipment");
        inventory.IsHaveMergableEquipment = &Assets::Add<BoolRef>("IsHaveMergableEquipment");
    });
}

void ProgressionTest::AddRewardAssets()
{
    AddRewardAsset<CoinRewardSo>(LootRewards::Coin);
    AddRewardAsset<GemRewardSo>(LootRewards::Gem);
    AddRewardAsset<XpRewardSo>(LootRewards::Xp);
    AddRewardAsset<KeyRewardSo>(LootRewards::Key).ImageLibrary = &Assets::Add<KeyImageLibrary>("KeyImages");
    AddRewardAsset<TokenRewardSo>(LootRewards::Token).Library = PlayerTokenHolderController::Instance()->TokenLibrary;
    auto& table = AddRewardAsset<EquipmentRewardSo>(LootRewards::Equipment);
    table.Library = Inventory().EquipmentLibrary;
    // With a single entry, the weapon type is the only one that can be drawn.
    table.TypePossibilities = {{EquipmentType::Weapon, 1.0f}};
    for (const LootRewards kind : EnumValues<LootRewards>()) {
        // This compares enum order, so a kind declared after UnlockableQuorbyMining gets a chapter
        // reward with no change here, while one declared before it needs a call of its own above.
        if (kind >= LootRewards::UnlockableQuorbyMining) {
            AddRewardAsset<ChapterUnlockableRewardSo>(kind);
        }
    }
}

} // namespace Testing
