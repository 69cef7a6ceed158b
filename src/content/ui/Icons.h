/*
 * Names in one place the pictures that code asks for directly, so that screens refer to a constant
 * and not to a path. Each picture pairs an asset path with a few words on where it is shown, and
 * has the type that Builder::Icon and Builder::IconButton take. The chest sets at the end group
 * pictures by address in the order of opening, so that code can step through them by index. Being
 * `inline`, each name is one object in the whole program, which makes those addresses the same in
 * every source file.
 */
#pragma once

#include "engine/assets/Wanted.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Content::Icons {

// The pictures that screens show by name, whatever the files say.

using Picture = Engine::Wanted<Engine::Sprite>;

// The path is a plain string, so the compiler does not notice when a file is moved or renamed: the
// two must change together. The second text tells of use, here that Attack goes with the damage
// figures.
inline const Picture Attack{"icons/ui/Attack.svg", "the damage figures"};
inline const Picture Heart{"icons/ui/Heart.svg", "the health figures"};
// A path under models/ ends in .json and gives a model's icon, while one under icons/ is an .svg.
// Both are a Picture, so a screen can swap one kind for the other without changing its calls.
inline const Picture TokenAny{"models/rewards/TokenAny.json", "the token cards"};
inline const Picture UnlockDaily{"icons/rewards/UnlockDaily.svg", "the menu's side buttons"};
inline const Picture UnlockMining{"icons/rewards/UnlockMining.svg", "the menu's side buttons and mining"};
inline const Picture UnlockMissions{"icons/rewards/UnlockMissions.svg", "the menu's side buttons"};
inline const Picture KeyBronze{"models/rewards/KeyBronze.json", "the key cards"};
inline const Picture UnlockSkills{"icons/rewards/UnlockSkills.svg", "the tab bar"};
inline const Picture UnlockStore{"icons/rewards/UnlockStore.svg", "the tab bar"};
inline const Picture Xp{"icons/ui/Xp.svg", "the XP cards"};
// The folder tells where the asset is filed, not where it is shown: this one lies under
// models/store but serves the quick mining window.
inline const Picture CoinPack3{"models/store/CoinPack3.json", "the quick mining window"};
inline const Picture Alert{"icons/ui/Alert.svg", "the notification dots"};
inline const Picture Arrow{"icons/ui/Arrow.svg", "the screens"};
inline const Picture Badge{"icons/ui/Badge.svg", "the missions and the skill tower"};
inline const Picture CardCommon{"icons/equipment/CardCommon.svg", "the item cards"};
inline const Picture CardPlain{"icons/equipment/CardPlain.svg", "the reward cards"};
// Serves twice, as a picture by itself and as the shut frame of CHAPTER_CHEST below, so a new path
// here changes both.
inline const Picture ChapterChest{"models/chests/ChapterChest.json", "the chapter and mission chests"};
inline const Picture ChapterChestEmpty{"models/chests/ChapterChestEmpty.json", "the empty lists"};
inline const Picture Chevron{"icons/ui/Chevron.svg", "the forge"};
inline const Picture Clock{"icons/ui/Clock.svg", "the timers"};
// Popup::AddUnwired puts it on the red button at the panel's upper right corner. The picture
// carries no behaviour: the click is connected to the button.
inline const Picture Close{"icons/ui/Close.svg", "the popups"};
inline const Picture Coin{"icons/ui/Coin.svg", "the prices and counters"};
inline const Picture CoinStack{"models/rewards/CoinStack.json", "the reward cards"};
inline const Picture FighterHead{"icons/battle/FighterHead.svg", "the battle screen and the tutorial"};
inline const Picture Flame{"icons/battle/Flame.svg", "the battle screen"};
inline const Picture Gear{"icons/ui/Gear.svg", "the menu's top bar"};
inline const Picture Gem{"icons/ui/Gem.svg", "the prices and counters"};
inline const Picture GemCluster{"models/rewards/GemCluster.json", "the reward cards"};
inline const Picture Gift{"models/menu/Gift.json", "the results panel"};
inline const Picture GoldCup{"models/menu/GoldCup.json", "the results panel"};
inline const Picture Grave{"models/fighters/Grave.json", "the battle's end screen"};
inline const Picture Halo{"icons/ui/Halo.svg", "the chapters and missions"};
inline const Picture Hand{"icons/tutorial/Hand.svg", "the tutorial"};
inline const Picture HintStop{"icons/tutorial/HintStop.svg", "the tutorial"};
inline const Picture HintThink{"icons/tutorial/HintThink.svg", "the tutorial"};
inline const Picture Lock{"icons/ui/Lock.svg", "the locked features"};
inline const Picture MarkMerge{"icons/equipment/MarkMerge.svg", "the item cards and the forge"};
inline const Picture MarkUpgrade{"icons/equipment/MarkUpgrade.svg", "the item cards"};
inline const Picture Mine{"models/mining/Mine.json", "the mining window"};
inline const Picture Music{"icons/ui/Music.svg", "the settings"};
inline const Picture Pattern{"icons/ui/Pattern.svg", "the backdrops"};
inline const Picture Plus{"icons/ui/Plus.svg", "the forge"};
inline const Picture Pointer{"icons/ui/Pointer.svg", "the map roulette"};
inline const Picture Rays{"icons/ui/Rays.svg", "the rewards' rays"};
inline const Picture RibbonTail{"icons/ui/RibbonTail.svg", "the ribbons"};
inline const Picture Shield{"icons/ui/Shield.svg", "the settings"};
inline const Picture Skull{"icons/ui/Skull.svg", "the kill feed"};
inline const Picture Sort{"icons/ui/Sort.svg", "the equipment page"};
inline const Picture Sound{"icons/ui/Sound.svg", "the settings"};
inline const Picture Star{"icons/ui/Star.svg", "the level-up panel"};
inline const Picture TabBattle{"icons/ui/TabBattle.svg", "the tab bar"};
inline const Picture TabChapters{"icons/ui/TabChapters.svg", "the tab bar"};
inline const Picture TabEquipment{"icons/ui/TabEquipment.svg", "the tab bar"};
inline const Picture TargetRing{"icons/effects/TargetRing.svg", "the fighters' target marks"};
inline const Picture Tick{"icons/ui/Tick.svg", "the screens"};
inline const Picture Trophy{"models/scenery/common/Trophy.json", "the skill tower and the end screen"};
inline const Picture Twinkle{"icons/ui/Twinkle.svg", "the results panel and the store"};
inline const Picture Vibration{"icons/ui/Vibration.svg", "the settings"};
inline const Picture Video{"icons/ui/Video.svg", "the video buttons"};

/// A chest's pictures as it springs open: shut, ajar and open.
using ChestFrames = std::array<const Picture*, 3>;

inline const Picture ChapterChestAjar{"models/chests/ChapterChestAjar.json", "the opening chests"};
inline const Picture ChapterChestOpen{"models/chests/ChapterChestOpen.json", "the opening chests"};
// Of a crate's three pictures the bare name is the shut one.
inline const Picture CrateBronze{"models/chests/CrateBronze.json", "the opening crates"};
inline const Picture CrateBronzeAjar{"models/chests/CrateBronzeAjar.json", "the opening crates"};
inline const Picture CrateBronzeOpen{"models/chests/CrateBronzeOpen.json", "the opening crates"};
inline const Picture CrateSilver{"models/chests/CrateSilver.json", "the opening crates"};
inline const Picture CrateSilverAjar{"models/chests/CrateSilverAjar.json", "the opening crates"};
inline const Picture CrateSilverOpen{"models/chests/CrateSilverOpen.json", "the opening crates"};
inline const Picture CrateGold{"models/chests/CrateGold.json", "the opening crates"};
inline const Picture CrateGoldAjar{"models/chests/CrateGoldAjar.json", "the opening crates"};
inline const Picture CrateGoldOpen{"models/chests/CrateGoldOpen.json", "the opening crates"};

// Index 0 is shut, 1 ajar and 2 open, so CHAPTER_CHEST[1] points to ChapterChestAjar. A fourth
// entry would not compile, but a missing one would, and would leave a null pointer at the end.
inline const ChestFrames CHAPTER_CHEST{&ChapterChest, &ChapterChestAjar, &ChapterChestOpen};
// The sets hold addresses and not copies, so a crate's pictures must be declared above its set.
inline const ChestFrames BRONZE_CRATE{&CrateBronze, &CrateBronzeAjar, &CrateBronzeOpen};
inline const ChestFrames SILVER_CRATE{&CrateSilver, &CrateSilverAjar, &CrateSilverOpen};
inline const ChestFrames GOLD_CRATE{&CrateGold, &CrateGoldAjar, &CrateGoldOpen};

} // namespace Content::Icons
