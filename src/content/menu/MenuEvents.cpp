/*
 * Creates the one set of events and shared values through which the menu's features reach each
 * other.
 */
#include "content/menu/MenuEvents.h"

#include "engine/core/Static.h"
#include "game/progression/values/GameRefValues.h"

using namespace Engine;

namespace Content {

namespace {

Static<MenuEventSet> events;

} // namespace

MenuEventSet::MenuEventSet() : SelectedCrate(NewAsset<Game::StoreCrateDataRef>("SelectedCrate"))
{
    for (const MenuTab tab : EnumValues<MenuTab>()) {
        // Added in enum order, because OpenTab uses the tab's number as index: Battle is 2 and
        // finds "OpenBattleTab".
        _openTab.push_back(NewEvent(Format("Open{}Tab", EnumName(tab))));
    }
}

const MenuEventSet& MenuEvents() { return *events; }

} // namespace Content
