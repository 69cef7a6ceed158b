#pragma once

namespace Content {

struct EquipmentPage;
struct MenuScreen;

/// Leads a new player through equipping and levelling the first weapon, to the Play button. Until then the menu takes
/// no other touch. Adds nothing once that tutorial is completed.
void AddMenuTutorial(const MenuScreen& menu, const EquipmentPage& equipment);

} // namespace Content
