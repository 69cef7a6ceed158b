/*
 * Builds the popup that describes one item, and the dismantle popup that takes its place for a
 * while. A single controller, the info panel, gets every text, icon and button that it has to fill
 * or switch, and the buttons call back into its methods. The summary must be built before the
 * upgrade buttons, which bounce its card, and the dismantle button before the dismantle popup,
 * which adds a handler to it. The two popups are never meant to show together, so each way in or
 * out hides one and shows the other.
 */
#include "content/equipment/ItemPopups.h"

#include "content/audio/Sounds.h"
#include "content/menu/MenuScreen.h"
#include "content/progression/Cards.h"
#include "content/progression/Progression.h"
#include "content/ui/Icons.h"
#include "content/ui/Lists.h"
#include "content/ui/Popup.h"
#include "engine/tween/Tween.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment_screen/DismantlePanel.h"
#include "game/progression/equipment_screen/EquipmentInfoPanelController.h"
#include "game/progression/equipment_screen/EquipmentModifierInfoRow.h"
#include "game/progression/tokens/UpgradeToken.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;
using Content::Ui::Builder;

namespace Content {

namespace {

using InfoPanel = EquipmentInfoPanelController;

constexpr float CHIP_SIZE = 72.0f;

Builder AddChip(const Builder& place, const Icons::Picture& glyph)
{
    const Builder chip = place.Shape(glyph.Name, Color::White(), Theme().Gap).Outlined();
    chip.Icon(glyph, CHIP_SIZE * 0.66f);
    return chip;
}

// Builds one row of the perk list: a chip on the left and the perk's description beside it. The
// list uses this as its template, so it must not depend on a particular item.
void MakePerkRow(SceneObject& object)
{
    const Builder root = Builder(object).Height(CHIP_SIZE).AsRow();
    auto& row = root.Add<ItemView>().SetVisuals<EquipmentModifierInfoRow>();
    const Builder place = root.Group("Chip").Size(CHIP_SIZE);
    // Both chips lie in the same place, one for a locked perk and one for an unlocked perk, and
    // the row is meant to show one of them.
    row.LockColorBlock = AddChip(place, Icons::Lock);
    row.UnlockColorBlock = AddChip(place, Icons::Tick);
    // The chip's block and its scene object go to separate fields: the first lets the row colour
    // the chip, the second lets it switch the chip on or off.
    row.LockedIcon = row.LockColorBlock->GetObject();
    row.UnlockedIcon = row.UnlockColorBlock->GetObject();
    row.ModifierDescriptionText = root.Label("").Size(Ui::FILL, Ui::FILL).TextAlign(Align::Left);
    row.InactiveTextColor = Theme().Grey.Main;
}

void AddSummary(const Builder& body, InfoPanel& panel)
{
    const Builder row = body.Row("Summary", 40);
    panel.ItemViewController = AddCard(row, CardKind::InfoPanel, 300);
    const Builder facts = row.Column("Facts", 14);

    const Builder rarity = facts.Row("Rarity", 16, Justify::Start);
    panel.ItemBg = rarity.Icon(nullptr, 60);
    panel.RarityText = rarity.Label("", Theme().HeadingFont);
    panel.LevelText = facts.Label("", Theme().HeadingFont).Width(Ui::FILL).TextAlign(Align::Left);

    const Builder stat = facts.Well("Stat").Height(104).AsRow(16, Justify::Start).Padding(Insets::Symmetric(20, 0));
    // Both icons are placed side by side in front of one value. The panel holds them separately,
    // so that it can show the one that fits the item's stat.
    panel.DamageModifierIcon = stat.Icon(Icons::Attack, 80);
    panel.HpModifierIcon = stat.Icon(Icons::Heart, 80);
    panel.BaseModifierText = stat.Label("", Theme().HeadingFont).Tint(Theme().GoldText);
}

void AddPerks(const Builder& body, InfoPanel& panel)
{
    const Builder well = body.Well("Perks").Height(Ui::FIT).AsColumn(16).Padding(Theme().Gap);
    well.Label("Perks unlock with rarity", Theme().SmallFont).Tint(Theme().MutedText);
    panel.PerksListView = Ui::AddList(well, "PerkList", {"PerkRow", MakePerkRow}, 16);
    Ui::AddEmptyNote(well, *panel.PerksListView, "This item has no perks.");
}

// Adds a plate for coins and one for tokens. The coin's icon is fixed, but the kind of token
// depends on the item, so that icon is replaced whenever the panel is opened for one.
void AddCosts(const Builder& body, InfoPanel& panel)
{
    const Builder row = body.Row("Costs");
    const auto addCost = [&row](const Icons::Picture& icon) {
        const Builder plate = row.Well("Cost").Height(104).AsRow(16);
        plate.Icon(icon, 84);
        plate.Label("");
        return plate;
    };
    // The label is found by its default name, as addCost returns the whole plate.
    panel.UpgradeCoinCostText = addCost(Icons::Coin).Find("Label");
    const Builder tokens = addCost(Icons::TokenAny);
    panel.UpgradeTokenCostText = tokens.Find("Label");
    // The icon is held by reference and belongs to this popup. Connecting through the panel ties
    // the handler to the object that the icon lives under.
    OpenEquipmentInfoPanel->Connect(
        panel, [&icon = tokens.Find("Icon").Get<UiBlock2D>()](const std::shared_ptr<EquipmentInstance>& item) {
            icon.SetImage(item->Data->UpgradeData.TokenType->Icon);
        });
}

// A quick second tap can catch the card in the middle of its 0.35 second punch. The old tween is
// stopped and the scale put back to 1 first, or the new punch would start from, say, 1.1 and
// repeated taps could leave the card at the wrong size.
void Bounce(Transform& card)
{
    Tweens::Kill(card);
    card.SetLocalScale(1.0f);
    Tweens::PunchScale(card, {0.2f, 0.2f, 0.0f}, 0.35f, 6);
}

void AddDismantlePopup(const Builder& parent, InfoPanel& info)
{
    const auto popup = Ui::Popup::AddUnwired(parent, "Dismantle", "Dismantle");
    auto& panel = popup.Root.Add<DismantlePanel>();
    // The info panel opens and closes this one, so it needs the link before any button is used.
    info.DismantlePanel = panel;
    panel.OnSalvageSfxPlayer = AddUiSfx(info.GetObject(), SoundEffects::EqpSalvage);

    panel.BaseItemView = AddCard(popup.Body, CardKind::Salvage, LARGE_CARD);
    popup.Body.Icon(Icons::Arrow, 100).Turn(180);
    const Builder refund = popup.Body.Well("Refund").Height(300).AsRow(40);
    panel.RewardItemView = AddCard(refund, CardKind::Salvage, 230);
    panel.CoinItemView = AddCard(refund, CardKind::Coin, 230);
    panel.TokenItemView = AddCard(refund, CardKind::Token, 230);
    popup.Body.Label("The item goes back to level 1, and you get back all the coins and tokens spent on it.")
        .Width(Ui::FILL)
        .Wrapped()
        .Tint(Theme().MutedText);

    const Builder confirm = popup.Body.Button("ConfirmDismantle", "Dismantle", Theme().Yellow).Width(520);
    // Confirm gets this handler before the shared ones below. It ends up with three: dismantle,
    // close this popup, show the info popup. The Close button gets just the last two.
    confirm.OnClick(panel, &DismantlePanel::Dismantle);

    // The two panels take turns.
    info.DismantleButton->GetComponent<TorvelinButton>()->OnClick.Connect(
        info, [&info] { info.PanelParent->SetActive(false); });
    for (const Builder& wayBack : {confirm, popup.Close}) {
        wayBack.OnClick(info, &InfoPanel::CloseDismantlePanel).OnClick([&info] { info.PanelParent->SetActive(true); });
    }
}

} // namespace

ItemInfoButtons AddItemPopups(const MenuScreen& menu)
{
    const Builder root = menu.Popups.Group("ItemPopups");
    const auto popup = Ui::Popup::AddUnwired(root, "ItemInfo", "");
    // The controller sits on the group around both popups, not on the info popup. Hiding
    // PanelParent therefore leaves the controller's own object active while the dismantle popup is
    // up.
    auto& panel = root.Add<InfoPanel>();
    panel.PanelParent = popup.Root;
    panel.NameText = popup.Title;
    panel.RarityLevelLibrary = Progression().RarityLevels;
    panel.RarityColorLibrary = Progression().RarityColors;
    panel.OnEquipSfxPlayer = AddUiSfx(root.Object(), SoundEffects::EqpEquip);
    panel.OnUnequipSfxPlayer = AddUiSfx(root.Object(), SoundEffects::EqpUnEquip);
    panel.OnUpgradeSfxPlayer = AddUiSfx(root.Object(), SoundEffects::EqpLevelUp);
    popup.Close.OnClick(panel, &InfoPanel::ClosePanel);

    AddSummary(popup.Body, panel);
    AddPerks(popup.Body, panel);
    AddCosts(popup.Body, panel);

    const Builder upgrades = popup.Body.Row("Upgrades");
    const Builder levelUp = upgrades.Button("LevelUpItem", "Level Up", Theme().Yellow).Width(Ui::FILL);
    panel.LevelUpButton = levelUp.OnClick(panel, &InfoPanel::LevelUp);
    const Builder maxLevelUp = upgrades.Button("MaxLevelUpItem", "Level Up Max", Theme().Yellow).Width(Ui::FILL);
    panel.MaxLevelUpButton = maxLevelUp.OnClick(panel, &InfoPanel::MaxLevelUp);

    for (const Builder& button : {levelUp, maxLevelUp}) {
        // Either upgrade button bounces the card. ItemViewController was set by AddSummary, so
        // this loop cannot move above that call.
        button.OnClick([&card = panel.ItemViewController->GetTransform()] { Bounce(card); });
    }

    const Builder actions = popup.Body.Row("Actions");
    const Builder equip = actions.Button("EquipItem", "").Width(Ui::FILL);
    // A tap both changes what is worn and closes the popup, so the player is back at the slots.
    equip.OnClick(panel, &InfoPanel::EquipUnequipClick).OnClick(panel, &InfoPanel::ClosePanel);
    // The button is made with no caption because the panel writes it: the same button equips and
    // unequips.
    panel.EquipTextBlock = equip.Find("Caption");
    const Builder dismantle = actions.Button("DismantleItem", "Dismantle", Theme().Red).Width(Ui::FILL);
    panel.DismantleButton = dismantle.OnClick(panel, &InfoPanel::OpenDismantlePanel);

    // Comes last, as it reads panel.DismantleButton, set just above, and adds the handler that
    // hides the info popup.
    AddDismantlePopup(root, panel);
    return {equip, levelUp, popup.Close};
}

} // namespace Content
