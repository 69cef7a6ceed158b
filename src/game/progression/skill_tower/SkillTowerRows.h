#pragma once

#include "engine/ui/ItemView.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class Buyer;
class GameEvent;
} // namespace Torvelin

namespace Game {

class PerkVisualController;
class SkillTowerPerkData;

/// The row of one perk for sale.
class PerkVisual final : public Engine::ItemVisuals {
public:
    std::shared_ptr<SkillTowerPerkData> PerkData;
    Engine::Ref<Torvelin::Buyer> BuyButton;
    Engine::Ref<Engine::TextBlock> PerkNameText;
    Engine::Ref<Engine::TextBlock> PerkDescriptionText;
    Engine::Ref<Engine::UiBlock2D> PerkIconBlock;
    Engine::Ref<Engine::SceneObject> LockedState;   ///< Until it is bought.
    Engine::Ref<Engine::SceneObject> UnlockedState; ///< From then on.
    Engine::Ref<Engine::SceneObject> NotifyObject;
    Engine::Ref<PerkVisualController> Controller;

    void Bind(std::shared_ptr<SkillTowerPerkData> data);
    void UpdateVisual(const SkillTowerPerkData& data);
    void UpdatePerkIcon(const SkillTowerPerkData& data);
};

/// Redraws the PerkVisual on its object at every purchase, level and change of a balance.
class PerkVisualController final : public Engine::Component {
public:
    void SetData(std::shared_ptr<SkillTowerPerkData> data);
    void UpdateVisual();
    /// For when the buy button has taken the price.
    void OnBuy();
    void TryGetVisuals();

private:
    void Enabled() override;
    void Disabled() override;

    void StopFollowingPurchases();

    std::shared_ptr<SkillTowerPerkData> _data;
    Engine::Ref<PerkVisual> _visuals;
};

/// The row of a level without a major perk.
class BlankVisual final : public Engine::ItemVisuals {};

/// The row of one level's number.
class LevelVisual final : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::TextBlock> LevelText;

    void Bind(int level);
};

/// Opens a perk's panel, and first asks every other one to close.
class PerkBuyPanelController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    Torvelin::GameEvent* CloseAllPanelsEvent = nullptr;

    void Show();
    void Hide() { Panel->SetActive(false); }
    void Toggle() { Panel->IsActiveSelf() ? Hide() : Show(); }
};

} // namespace Game
