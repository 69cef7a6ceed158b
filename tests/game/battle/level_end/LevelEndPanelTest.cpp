/*
 * Checks that the level end panel lists what was earned, grouped and in order. Rewards gather in
 * RewardHolder, either by being paid or by being added for later, and SpawnRewardViews turns them
 * into child views and an XP total. The fixture builds small view prefabs, and the tests read the
 * children back as text.
 */
#include "game/battle/level_end/LevelEndPanel.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "game/progression/xp/PlayerXpController.h"
#include "game/support/ProgressionTest.h"

namespace Game {

using namespace Engine;

namespace {

// The panel is a member with an initializer, so it exists before the constructor boots the game
// and fills in its fields.
class LevelEndPanelTest : public Testing::ProgressionTest {
protected:
    LevelEndPanelTest()
    {
        Boot();
        Panel.XpAmountText = Make<TextBlock>();
        // The views go straight under the panel, so nothing else may be parented there or it would
        // be listed too.
        Panel.RewardContainer = Panel.GetTransform();
        Panel.CoinRewardView = Prefab("Coins", [](SceneObject& view) {
            view.Add<ItemView>().SetVisuals<CoinVisual>().CountText = view.Add<TextBlock>();
        });
        Panel.TokenRewardView = Prefab("Tokens", [](SceneObject& view) {
            auto& visual = view.Add<ItemView>().SetVisuals<UpgradeTokenVisual>();
            visual.CountText = view.Add<TextBlock>();
            visual.IconBlock = view.AddChild("Icon").Add<UiBlock2D>();
        });
        Panel.EquipmentRewardView = Prefab("Item", [](SceneObject& view) {
            auto& visual = view.Add<ItemView>().SetVisuals<RewardPanelEquipmentVisual>();
            // One block plays all three images, since no test looks at them.
            visual.IconImage = visual.CategoryImage = visual.ItemBg = view.AddChild("Icon").Add<UiBlock2D>();
            visual.RarityColors = &Assets::Add<RarityColorLibrary>("Colors");
            // A single default entry gives the items a rarity colour to look up.
            visual.RarityColors->RarityColors.emplace_back();
            visual.CategoryIconLibrary = &Assets::Add<EquipmentCategoryIconLibrary>("Icons");
            view.Add<RewardPanelEquipmentVisualController>();
        });
    }

    /// Each view's name with its count, or with its item's subtype.
    std::vector<std::string> Views() const
    {
        std::vector<std::string> views;
        for (const Transform* child : Panel.RewardContainer->Children()) {
            const SceneObject& view = child->GetObject();
            const auto item = view.GetComponent<RewardPanelEquipmentVisualController>();
            // Equipment views are told apart by their controller. The others are read as the
            // prefab's name and the count text, such as "Coins x450".
            views.push_back(item ? Format("Item {}", item->Equipment()->Data->SubtypeID)
                                 : view.Name + " " + view.GetComponent<TextBlock>()->Text());
        }
        return views;
    }

    LevelEndPanel& Panel = Make<LevelEndPanel>();
};

TEST_F(LevelEndPanelTest, ItListsTheCoinsAsPaidThenItemsAsPaidThenTokensByType)
{
    // With nothing earned the panel still writes its XP, as 0, and adds no view.
    Panel.SpawnRewardViews(1);
    EXPECT_EQ(Panel.XpAmountText->Text(), "0");
    EXPECT_TRUE(Views().empty());

    // Armor is paid first and weapons twice after it. The list still puts the weapon tokens first,
    // so the order comes from the type and not from the payment or the prefab.
    for (const EquipmentType type : {EquipmentType::Armor, EquipmentType::Weapon, EquipmentType::Weapon}) {
        std::make_shared<TokenReward>(&TokenFor(type))->Pay(1);
    }
    // One reward that two collectors share, as the coins of a chest do.
    const auto coins = std::make_shared<CoinReward>(100);
    // The shared coins pay 100 * 3 and 100 * 1.5, which must end up as one line of 450. The items
    // go in as 5 and then 2, so sorting by subtype would show.
    for (const auto& [subtype, coinMultiplier] : {std::pair{5, 3.0f}, {2, 1.5f}}) {
        std::make_shared<EquipmentReward>(&Definition(subtype))->Pay(1);
        coins->Pay(coinMultiplier);
        // XP is added without being paid, and the two entries of 700 are summed.
        RewardHolder::AddReward(std::make_shared<XpReward>(700));
    }
    Panel.SpawnRewardViews(1);
    EXPECT_EQ(Coins(), 450);
    EXPECT_EQ(Panel.XpAmountText->Text(), "1400");
    EXPECT_EQ(Views(), (std::vector<std::string>{"Coins x450", "Item 5", "Item 2", "Tokens x2", "Tokens x1"}));
}

TEST_F(LevelEndPanelTest, ItListsTheXpAsTheMultiplierWillPayIt)
{
    const auto xp = std::make_shared<XpReward>(35);
    RewardHolder::AddReward(xp);
    Panel.SpawnRewardViews(1.5f);
    EXPECT_EQ(Panel.XpAmountText->Text(), "52") << "52.5, half to even";
    // Paying has to round 35 * 1.5 just as the panel did, or the player would receive a different
    // amount from the one shown.
    xp->Pay(1.5f);
    EXPECT_EQ(PlayerXpController::Instance()->Xp(), 52);
}

} // namespace

} // namespace Game
