#pragma once

#include "engine/ui/ItemView.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Game {

class EquipmentCategoryIconLibrary;
class EquipmentInstance;
class RarityColorLibrary;
class UpgradeTokenHolder;

/// Shows one item's icon, category and rarity, and redraws when its level, the coins or its tokens change.
class EquipmentVisualCore : public Engine::ItemVisuals {
public:
    static constexpr std::string_view LEVEL_TEXT_FORMAT = "{0}";

    std::shared_ptr<EquipmentInstance> Equipment; ///< The item bound last; unbinding does not forget it.
    Engine::Ref<Engine::UiBlock2D> IconImage;
    Engine::Ref<Engine::UiBlock2D> CategoryImage;
    Engine::Ref<Engine::UiBlock2D> ItemBg;
    std::vector<Engine::Ref<Engine::UiBlock2D>> ColorizeImages; ///< Tinted by rarity.
    Engine::Ref<Engine::TextBlock> NameText;                    ///< Optional: the item's name.
    Engine::Ref<Engine::TextBlock> RarityText;                  ///< Optional: the rarity's name, in its colour.
    RarityColorLibrary* RarityColors = nullptr;
    EquipmentCategoryIconLibrary* CategoryIconLibrary = nullptr;

    /// Unbinds an earlier item first.
    virtual void Bind(std::shared_ptr<EquipmentInstance> equipment);
    /// Stops following the item.
    virtual void Unbind();
    void UpdateUI();

protected:
    virtual void UpdateUIDetails() = 0;
    void ShowLevel(Engine::TextBlock& label) const;

private:
    Engine::Ref<UpgradeTokenHolder> _tokenHolder;
};

} // namespace Game
