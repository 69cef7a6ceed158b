/*
 * Binds items and counts to their visuals and reads back the images, colours, texts and marks that
 * result. The fixture fills small colour and icon libraries and builds views whose parts are all
 * plain stand-alone blocks. Tests then change coins, tokens, levels or equipped items after
 * binding, so they show that a view follows its item without being bound again.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "game/support/ProgressionTest.h"
#include "torvelin/buttons/TorvelinButton.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Color PURPLE{0.5f, 0, 1, 1};

class EquipmentViews : public Testing::ProgressionTest {
protected:
    // Colors and Icons are initialised before this body although they are declared further down,
    // so both can be filled here. Just Common and Epic have colours and just Weapon has an icon;
    // the fallback checks rely on these gaps.
    EquipmentViews()
    {
        Boot();
        Colors.RarityColors = {{EquipmentRarity::Common, Picture("GreyFrame"), {}, GREY},
                               {EquipmentRarity::Epic, Picture("PurpleFrame"), {}, PURPLE}};
        Icons.CategoryIconDataSet = {{EquipmentType::Weapon, Picture("BigSword"), Picture("SmallSword")}};
    }

    static Sprite* Picture(std::string name) { return &Assets::Add<SvgSprite>(std::move(name), ""); }
    static SceneObject& Mark() { return SceneObject::Create("Mark"); }

    template <class Visual>
    Visual& MakeView()
    {
        // The parts are wired before the visual is returned, so a test can call Bind at once.
        // Marks such as CanEquipIcon belong to single kinds of visual, and the tests add those
        // themselves.
        Visual& visual = Make<ItemView>().SetVisuals<Visual>();
        visual.IconImage = Make<UiBlock2D>();
        visual.CategoryImage = Make<UiBlock2D>();
        visual.ItemBg = Make<UiBlock2D>();
        visual.ColorizeImages = {Make<UiBlock2D>()};
        visual.RarityColors = &Colors;
        visual.CategoryIconLibrary = &Icons;
        visual.LevelText = Make<TextBlock>();
        return visual;
    }

    RarityColorLibrary& Colors = Assets::Add<RarityColorLibrary>("Colors");
    EquipmentCategoryIconLibrary& Icons = Assets::Add<EquipmentCategoryIconLibrary>("Icons");
};

} // namespace

TEST_F(EquipmentViews, ShowIconCategoryAndRarityWithFallbacks)
{
    Definition(1).Icon = Picture("Sword");
    auto& view = MakeView<SalvageEquipmentVisual>();

    view.Bind(Item(1, 12, EquipmentRarity::Epic));
    EXPECT_EQ(view.IconImage->Image->AssetName, "Sword");
    EXPECT_EQ(view.CategoryImage->Image->AssetName, "SmallSword");
    EXPECT_EQ(view.ItemBg->Image->AssetName, "PurpleFrame");
    EXPECT_EQ(view.ColorizeImages[0]->Color, PURPLE);
    EXPECT_EQ(view.LevelText->Text(), "12");

    // The same view is bound again. An item without a category icon must clear the small sword
    // left by the first item, and Rare, which has no colour entry, falls back to the grey of
    // Common.
    view.Bind(Item(3, 1, EquipmentRarity::Rare));
    EXPECT_EQ(view.CategoryImage->Image, nullptr);
    EXPECT_EQ(view.ColorizeImages[0]->Color, GREY);
}

TEST_F(EquipmentViews, SlotFollowsCoinsTokensAndLevelUntilUnbound)
{
    auto& view = MakeView<SlotEquipmentVisual>();
    view.CanUpgradableUI = Mark();
    const auto item = Give(1);
    view.Bind(item);

    // Both costs have to be covered: 100 coins do not suffice until the tokens are set to 5, and
    // with those 5 tokens 99 coins are one too few.
    SetCoins(100);
    EXPECT_FALSE(view.CanUpgradableUI->IsActiveSelf());
    Tokens(EquipmentType::Weapon).SetAmount(5);
    EXPECT_TRUE(view.CanUpgradableUI->IsActiveSelf());
    SetCoins(99);
    EXPECT_FALSE(view.CanUpgradableUI->IsActiveSelf());
    item->SetLevel(4);
    EXPECT_EQ(view.LevelText->Text(), "4");

    // After unbinding, further changes to the item must not reach the text, which keeps the 4 from
    // the last level it followed.
    view.Unbind();
    item->Salvage();
    item->LevelUp();
    EXPECT_EQ(view.LevelText->Text(), "4");
}

TEST_F(EquipmentViews, InventoryCardFollowsEquippingAndOpensTheInfoPanel)
{
    auto& view = MakeView<InventoryEquipmentVisual>();
    view.CanEquipIcon = Mark();
    view.IsEquippedIcon = Mark();
    const auto item = Give(1);
    view.Bind(item);
    EXPECT_TRUE(view.CanEquipIcon->IsActiveSelf());

    // With another item equipped, this one shows neither mark. Equipping it in turn brings up the
    // equipped mark.
    Give(2)->Equip();
    EXPECT_FALSE(view.CanEquipIcon->IsActiveSelf() || view.IsEquippedIcon->IsActiveSelf());
    item->Equip();
    EXPECT_TRUE(view.IsEquippedIcon->IsActiveSelf());

    std::shared_ptr<EquipmentInstance> opened;
    OpenEquipmentInfoPanel->Connect(*this, [&](const auto& asked) { opened = asked; });
    view.View()->GetObject().Add<InventoryEquipmentVisualController>().OpenInfoPanel();
    EXPECT_EQ(opened, item);
}

TEST_F(EquipmentViews, ForgeCardIsLockedWhileItsItemSitsInASlot)
{
    auto& card = MakeView<ForgeEquipmentVisual>();
    card.IsEquippedIcon = Mark();
    card.CanMergeIcon = Mark();
    card.IsSelectedIcon = Mark();
    card.CategoryImageParent = Mark();
    card.Button = Make<UiBlock2D>().GetObject().Add<Torvelin::TorvelinButton>();
    // The order is merge mark, category image, button, selection mark. Both expectations below
    // depend on it.
    const auto looks = [&] {
        return std::vector{card.CanMergeIcon->IsActiveSelf(), card.CategoryImageParent->IsActiveSelf(),
                           card.Button->Interactable, card.IsSelectedIcon->IsActiveSelf()};
    };
    auto& slot = MakeView<ForgeSlotEquipmentVisual>();
    slot.IsEquippedIcon = Mark();
    const EquipmentList twins{Give(1), Give(1), Give(1)};

    card.Bind(twins[0]);
    card.Select();
    // The slot first takes a twin and then the card's own item. The card is locked by its own
    // item, not by an equal one, and it stays selected meanwhile.
    slot.Bind(twins[1]);
    slot.Bind(twins[0]);
    EXPECT_EQ(looks(), (std::vector{false, false, false, true}));

    // Emptying the slot unlocks the card and ends its selection. The coin and level changes that
    // follow touch things the slot had been bound to, and they must not fill it again.
    slot.Deselect();
    SetCoins(1);
    twins[1]->SetLevel(2);
    EXPECT_EQ(slot.Equipment, nullptr);
    EXPECT_EQ(looks(), (std::vector{true, true, true, false}));
}

TEST_F(EquipmentViews, OnlyMoneyCountsAreShortened)
{
    auto& text = Make<TextBlock>();
    CoinVisual coins;
    coins.CountText = text;
    coins.Bind(12300);
    EXPECT_EQ(text.Text(), "x12.3K");

    UpgradeTokenVisual tokens;
    tokens.CountText = text;
    tokens.IconBlock = Make<UiBlock2D>();
    // The amount is the same 12300 as for the coins, so the two texts differ by the kind of visual
    // alone.
    Tokens(EquipmentType::Pet).SetAmount(12300);
    tokens.Bind(Tokens(EquipmentType::Pet));
    EXPECT_EQ(text.Text(), "x12300");
}
