#pragma once

// What a player does in the menu between battles. Each errand decides from what the screens show, acts only by tapping,
// begins and ends with no panel open, and answers how many times it acted.
namespace Drive {

class MenuHand;

// Claims.cpp. A feature that is still locked is left alone.

/// Level-ups, the chapter's chests, the daily reward, mining, missions and their chests. It watches no video.
int ClaimEverything(MenuHand& hand);

// Shopping.cpp

int BuyPerks(MenuHand& hand);
/// With keys and gems.
int OpenCrates(MenuHand& hand);
/// One at most, and none while a perk is waiting for the coins.
int BuyCrateWithSpareCoins(MenuHand& hand);

// Outfitting.cpp

int ForgeItems(MenuHand& hand);
/// Fills the empty slots and changes to rarer items, taking back what the old ones' levels cost.
int WearBestItems(MenuHand& hand);
/// The lowest of the worn items first.
int LevelWornItems(MenuHand& hand);

} // namespace Drive
