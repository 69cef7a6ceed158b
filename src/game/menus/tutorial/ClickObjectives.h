#pragma once

#include "game/menus/tutorial/TutorialObjectCore.h"

namespace Torvelin {
class ClickOverlayController;
class TorvelinButton;
} // namespace Torvelin

namespace Game {

/// Shows an overlay, and is met when that is clicked.
class TutorialClickButton : public TutorialObjectCore {
public:
    Engine::Ref<Torvelin::ClickOverlayController> Overlay;

private:
    /// Where to aim the overlay; empty leaves it the target that it has.
    virtual Engine::Ref<Torvelin::TorvelinButton> FindTarget() const { return {}; }
    void Enabled() override;
    void Disabled() override;
};

/// Has the player tap the first item of the inventory's grid.
class TutorialClickEquipment final : public TutorialClickButton {
private:
    Engine::Ref<Torvelin::TorvelinButton> FindTarget() const override;
};

/// Has the player tap the weapon in its slot.
class TutorialClickEquipedWeapon final : public TutorialClickButton {
private:
    Engine::Ref<Torvelin::TorvelinButton> FindTarget() const override;
};

} // namespace Game
