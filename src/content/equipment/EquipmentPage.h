#pragma once

#include "content/equipment/ItemPopups.h"

namespace Game {
class EquipmentSlot;
}

namespace Content {

struct MenuScreen;

/// What a tutorial points at on the equipment page.
struct EquipmentPage {
    Ui::Builder Grid; ///< Its children are the "InventoryCard" buttons, in order, once the page has been shown.
    Game::EquipmentSlot& WeaponSlot;
    ItemInfoButtons Info;
};

/// The Equipment tab with its dot, its popups and the forge.
EquipmentPage AddEquipmentPage(const MenuScreen& menu);

} // namespace Content
