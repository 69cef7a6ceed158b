/*
 * Reads the store's crates, gems and coins from its data file into one library. ReadStore walks
 * the three sections, ReadItem fills what the items share, ReadPayment settles how they are paid
 * for, and ReadCrate adds the reward rows. One set of taken names goes through the whole read, so
 * a save key or video placement used in one section cannot be used again in another. The library
 * is created before the file is read, because the reader fills it in place.
 */
#include "content/store/StoreAssets.h"

#include "content/ads/VideoButtons.h"
#include "content/files/ValueReaders.h"
#include "content/menu/MenuEvents.h"
#include "content/progression/Readers.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Static.h"
#include "engine/render/Sprite.h"
#include "game/menus/mining/MiningPanels.h"
#include "game/menus/store/StoreItems.h"
#include "game/menus/store/StoreLibrary.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

/// The results panel has a picture for each.
constexpr std::size_t CRATE_COUNT = 3;

constexpr Bounds<float> PRICE{1.0f, 10'000'000.0f};
constexpr Bounds<int> DAILY_LIMIT{1, 1000};
/// Seconds of mining income that a reward pays.
constexpr Bounds<int> INCOME_SECONDS{1, 7 * 24 * 3600};
// The most gems that one item can hold; the least is one, so an item cannot be empty.
constexpr Bounds<int> GEMS{1, 100'000};
/// One more than the most that one row of a crate gives; each item and key is made as the crate opens.
constexpr int MOST_ITEMS = 100;
constexpr int MOST_KEYS = 100;
constexpr int MOST_TOKENS = 100'000;

Static<StoreAssets> assets;

/// The names that no further item may use.
struct TakenNames {
    // Starts with the names used elsewhere, by quick mining and by the other video buttons, so
    // that an item cannot share their daily count or placement.
    std::set<std::string> SaveKeys{std::string(QuickMinePanel::DAILY_AMOUNT_KEY)};
    std::set<std::string> Placements{std::begin(Placement::ALL), std::end(Placement::ALL)};
};

// The way to pay decides which fields are read at all, so a field that does not apply is passed
// over.
void ReadPayment(const AssetNode& node, StoreObjectCore& item, TakenNames& taken)
{
    // Both ways to pay go through this check. The item has its final type by now, so the cast
    // tells a crate, wide or not, from gems and coins.
    const auto readPayType = [&item](const AssetNode& value) {
        const auto type = value.Enum<CurrencyType>();
        value.Check(type != CurrencyType::Key || dynamic_cast<StoreCrateData*>(&item) != nullptr,
                    "another way to pay, since keys open only crates");
        return type;
    };
    item.PayType = readPayType(node["PayType"]);
    item.CanPayWithSecondaryRewardedButton = node["HasSecondaryVideo"].Bool(false);

    const bool isForVideo = item.PayType == CurrencyType::RewardedVideo;
    // An item paid by video needs a second way to pay, so it is read even if the node is absent.
    // For other items it is optional.
    if (const AssetNode after = node["AfterDailyLimitPayType"]; isForVideo || after.Exists()) {
        item.AfterDailyLimitPayType = readPayType(after);
        after.Check(item.AfterDailyLimitPayType != CurrencyType::RewardedVideo, "a way to pay other than a video");
    }
    // The price belongs to the second way for a video item and to the first way otherwise. Video
    // and then gems needs a price; video and then keys, or keys alone, does not.
    if ((isForVideo ? item.AfterDailyLimitPayType : item.PayType) != CurrencyType::Key) {
        item.Price = ReadFloat(node["Price"], PRICE);
    }
    // Without a video there is no placement, and a daily limit in the file is not read either.
    if (!isForVideo && !item.CanPayWithSecondaryRewardedButton) {
        return;
    }
    item.RewardedPlacementID = ReadUniqueName(node["Placement"], taken.Placements);
    // The limit is optional. Where it exists, it needs a save key of its own, or two items would
    // count together.
    if (const AssetNode limit = node["DailyLimit"]; limit.Exists()) {
        item.DailyLimit = true;
        item.DailyLimitAmount = ReadInt(limit["Amount"], DAILY_LIMIT);
        item.SaveKey = ReadUniqueName(limit["SaveKey"], taken.SaveKeys);
    }
}

template <class Item>
Item& ReadItem(const std::string& key, const AssetNode& node, TakenNames& taken)
{
    Item& item = node.Define<Item>(key);
    item.Name = node["Name"].Text();
    item.Description = node["Description"].Text("");
    item.Icon = node["Icon"].Reference<Sprite>();
    item.ItemBgImage = node["Background"].Reference<Sprite>();
    // The default for gems and coins; ReadCrate replaces it for crates.
    item.RewardResultsOpen = MenuEvents().OpenResults;
    ReadPayment(node, item, taken);
    return item;
}

// The upper end is exclusive: [2, 5] gives 2, 3 or 4, so with a most of 100 no more than 99 can
// come out.
AmountRange ReadRange(const AssetNode& node, int most)
{
    return ReadIntRange<AmountRange>(node, {1, most}, "[least, one more than the most]");
}

// A row can hold several kinds of reward at once. Each entry that exists sets its flag together
// with its values, and a kind that is absent keeps the row's defaults.
CrateRewardData ReadRewardRow(const AssetNode& node, std::string tableName)
{
    CrateRewardData row;
    if (const AssetNode seconds = node["CoinSeconds"]; seconds.Exists()) {
        row.Coin = true;
        row.CoinSeconds = ReadInt(seconds, INCOME_SECONDS);
    }
    if (const AssetNode tokens = node["Tokens"]; tokens.Exists()) {
        row.Token = true;
        row.TokenRange = ReadRange(tokens, MOST_TOKENS);
    }
    if (const AssetNode items = node["Equipment"]; items.Exists()) {
        row.Equipment = true;
        row.EquipmentRange = ReadRange(items["Range"], MOST_ITEMS);
        // The row keeps a pointer to the table and does not own it.
        row.EquipmentData = &ReadEquipmentTable(items["Table"], std::move(tableName));
    }
    if (const AssetNode seconds = node["XpSeconds"]; seconds.Exists()) {
        row.Xp = true;
        row.XpSeconds = ReadInt(seconds, INCOME_SECONDS);
    }
    if (const AssetNode keys = node["Keys"]; keys.Exists()) {
        row.Key = true;
        row.KeyRange = ReadRange(keys["Range"], MOST_KEYS);
        row.KeyType = keys["Type"].Enum<CrateTypes>();
    }
    return row;
}

StoreCrateData& ReadCrate(const std::string& key, const AssetNode& node, TakenNames& taken)
{
    // Both branches give references, so a wide crate is bound through its base and not cut down to
    // a copy.
    StoreCrateData& crate = node["IsWide"].Bool(false) ? ReadItem<StoreCrateWideData>(key, node, taken)
                                                       : ReadItem<StoreCrateData>(key, node, taken);
    crate.RewardResultsOpen = MenuEvents().OpenCrateResults;
    crate.SelectedCrate = MenuEvents().SelectedCrate;
    crate.OnAnyCrateOpen = assets->OnAnyCrateOpen;
    crate.ChestType = node["ChestType"].Enum<CrateTypes>();
    for (const AssetNode& row : NonEmptyItems(node["Rewards"])) {
        // The number of rows read so far makes the table's name unique: the rows of a crate "Big"
        // get "Big/0", "Big/1" and so on.
        crate.ChestRewardsData.push_back(ReadRewardRow(row, Format("{}/{}", key, crate.ChestRewardsData.size())));
    }
    return crate;
}

void ReadStore(const AssetNode& root, StoreLibrary& library)
{
    TakenNames taken;
    for (const auto& [key, node] : root["Crates"].Fields()) {
        library.Crates.push_back(&ReadCrate(key, node, taken));
    }
    // This tests the number of crates, not which ones they are; their order in the library is that
    // of the file.
    root["Crates"].Check(library.Crates.size() == CRATE_COUNT, "a bronze, a silver and a gold crate");

    for (const auto& [key, node] : root["Gems"].Fields()) {
        library.Gems.push_back(&ReadItem<StoreGemData>(key, node, taken));
        // The reward is made from the amount here, on the item that was just added.
        library.Gems.back()->RewardData = std::make_shared<GemReward>(ReadInt(node["Amount"], GEMS));
    }
    for (const auto& [key, node] : root["Coins"].Fields()) {
        library.Coins.push_back(&ReadItem<StoreCoinData>(key, node, taken));
        library.Coins.back()->Seconds = ReadInt(node["Seconds"], INCOME_SECONDS);
    }
}

} // namespace

const StoreAssets& Store() { return *assets; }

// The library and its flag must exist before the file is read, since the reader dereferences the
// library.
void LoadStore(AssetLoader& loader)
{
    assets->Library = NewAsset<StoreLibrary>("Store");
    assets->Library->HaveDailyRewardedVideo = NewAsset<BoolRef>("HaveDailyRewardedVideo");
    loader.ReadFile("data/store.json", [](const AssetNode& root) { ReadStore(root, *assets->Library); });
}

} // namespace Content
