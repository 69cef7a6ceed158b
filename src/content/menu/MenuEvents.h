#pragma once

#include "content/wiring/Wiring.h"
#include "engine/core/EnumNames.h"

namespace Game {
class StoreCrateDataRef;
}

namespace Content {

/// The pages of the menu, left to right.
enum class MenuTab { Store, Equipment, Battle, Skills, Chapters };
ENGINE_ENUM_NAMES(MenuTab, Store, Equipment, Battle, Skills, Chapters)

/// How the menu's features call on its shared panels.
struct MenuEventSet {
    MenuEventSet();

    // Raise one of these after queueing rewards with StoreRewardHolder.
    Torvelin::GameEvent* OpenResults = NewEvent("OpenResults");
    Torvelin::GameEvent* OpenChestResults = NewEvent("OpenChestResults"); ///< With a chest that springs open.
    Torvelin::GameEvent* OpenCrateResults = NewEvent("OpenCrateResults"); ///< The same with the SelectedCrate.
    Torvelin::GameEvent* OpenUnlockResults = NewEvent("OpenUnlockResults");
    Game::StoreCrateDataRef* SelectedCrate;
    Torvelin::GameEvent* ResultsClosed = NewEvent("ResultsClosed");

    Torvelin::GameEvent* OpenLevelUp = NewEvent("OpenLevelUpPanel");
    Torvelin::GameEvent* LevelUpClaimed = NewEvent("LevelUpClaimed");
    Torvelin::GameEvent* ChapterBadgeChanged = NewEvent("ChapterBadgeChanged");
    // Between these two the menu takes no touches.
    Torvelin::GameEvent* BlockMenu = NewEvent("BlockMenu");
    Torvelin::GameEvent* UnblockMenu = NewEvent("UnblockMenu");
    /// Every write shows the text for a moment.
    Torvelin::StringRef* Hint = NewAsset<Torvelin::StringRef>("MenuHint");

    /// Raising it goes to that tab, locked or not; a tap on the tab's button raises it too.
    Torvelin::GameEvent* OpenTab(MenuTab tab) const { return _openTab[static_cast<int>(tab)]; }

private:
    std::vector<Torvelin::GameEvent*> _openTab;
};

const MenuEventSet& MenuEvents();

} // namespace Content
