#pragma once

#include "content/menu/Dots.h"
#include "content/menu/MenuEvents.h"
#include "content/menu/TopBar.h"

namespace Game {
class ChestResultUiController;
class UnlockableMeta;
} // namespace Game

namespace Content {

/// One tab of the bottom bar.
struct TabParts {
    Ui::Builder Page;   ///< The room between the two bars, over the menu's backdrop. Active only while selected.
    Ui::Builder Button; ///< Named "StoreTab", "EquipmentTab"...
    Content::Dots Dots; ///< Hidden while the tab is locked.
};

/// A button beside the chapter's picture.
struct SideButton {
    Ui::Builder Button; ///< Its click is left to wire. While the feature is locked, a padlock covers it.
    Content::Dots Dots; ///< Hidden while the feature is locked.
};

enum class MenuSide { Left, Right };

/// The frame of the main menu, handed to the builder of each of its features.
struct MenuScreen {
    Engine::SceneObject& Logic; ///< Always active: for what must run while its page or popup is hidden.
    Content::TopBar TopBar;
    std::vector<TabParts> Tabs;
    Ui::Builder LeftSide;
    Ui::Builder RightSide;
    Ui::Builder Popups; ///< Over the bars, and under the results panel.
    /// Has its three pictures (the models "CrateBronze", "CrateSilver" and "CrateGold"); the store gives it their data.
    Game::ChestResultUiController& CrateResults;

    /// The bars, the empty pages, and the panels that every feature shares.
    static MenuScreen Build();

    const TabParts& Tab(MenuTab tab) const { return Tabs[static_cast<int>(tab)]; }
    const Ui::Builder& Page(MenuTab tab) const { return Tab(tab).Page; }
    /// Captioned with the feature's name.
    SideButton AddSideButton(MenuSide side, const std::string& name, const Engine::Wanted<Engine::Sprite>& icon,
                             Game::UnlockableMeta* feature) const;
};

} // namespace Content
