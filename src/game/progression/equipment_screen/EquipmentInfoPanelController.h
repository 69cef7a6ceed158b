/*
 * Declares the component behind the item panel: its scene references and libraries, the handlers
 * for its buttons and the private steps that refresh it. UpdateUI runs those steps in turn, and
 * both dismantle handlers end in ShowDismantlePanel. One shared pointer carries the open item
 * between calls, so OpenPanel has to come before the handlers that act on it.
 */
#pragma once

#include "game/progression/visuals/EquipmentVisualControllers.h"

namespace Engine {
class ListView;
}

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

class DismantlePanel;
class EquipmentRarityLevelLibrary;

/// The panel of one item: shows it, levels it, equips it and leads to dismantling it. It opens on
/// OpenEquipmentInfoPanel, so its own object stays active.
class EquipmentInfoPanelController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> PanelParent;
    Engine::Ref<InfoPanelEquipmentVisualController> ItemViewController;
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::TextBlock> NameText;
    Engine::Ref<Engine::TextBlock> RarityText;
    Engine::Ref<Engine::UiBlock2D> ItemBg;
    Engine::Ref<Engine::TextBlock> BaseModifierText;
    Engine::Ref<Engine::SceneObject> DamageModifierIcon;
    Engine::Ref<Engine::SceneObject> HpModifierIcon;
    Engine::Ref<Engine::ListView> PerksListView; ///< Of EquipmentModifierInfoRow.
    Engine::Ref<Engine::TextBlock> UpgradeCoinCostText;
    Engine::Ref<Engine::TextBlock> UpgradeTokenCostText;
    EquipmentRarityLevelLibrary* RarityLevelLibrary = nullptr;
    // The type is qualified because the member's own name hides it inside the class;
    // DismantlePanel below is written the same way.
    Game::RarityColorLibrary* RarityColorLibrary = nullptr;
    Engine::Ref<Engine::TextBlock> EquipTextBlock;
    Engine::Ref<Torvelin::TorvelinButton> LevelUpButton;
    Engine::Ref<Torvelin::TorvelinButton> MaxLevelUpButton;
    Engine::Ref<Game::DismantlePanel> DismantlePanel;
    Engine::Ref<Engine::SceneObject> DismantleButton;
    Engine::Ref<Torvelin::SfxPlayer> OnEquipSfxPlayer;
    Engine::Ref<Torvelin::SfxPlayer> OnUnequipSfxPlayer;
    Engine::Ref<Torvelin::SfxPlayer> OnUpgradeSfxPlayer;

    void OpenPanel(std::shared_ptr<EquipmentInstance> eqp);
    void ClosePanel();
    // Also the listener of the open item's OnLevelChanged.
    void UpdateUI();

    void LevelUp();
    void MaxLevelUp();
    void EquipUnequipClick();
    /// Takes off whatever is worn in the item's slot.
    void Equip();
    void Unequip();
    void OpenDismantlePanel() { ShowDismantlePanel(true); }
    void CloseDismantlePanel() { ShowDismantlePanel(false); }

private:
    void Created() override;

    // Const, yet it hands out a mutable item: constness covers the pointer and not what it points
    // to.
    EquipmentInstance& Item() const;
    void ForgetItem();
    void ShowDismantlePanel(bool isShown);
    void UpdateBasicInfo();
    void UpdateStat();
    void UpdateCosts();
    void UpdateButtons();

    // Null before the first opening and after ClosePanel. Shared ownership keeps the item alive
    // while the panel shows it.
    std::shared_ptr<EquipmentInstance> _equipment;
};

} // namespace Game
