/*
 * Spends keys, gems and coins on perks and crates. Whether a perk can be had is asked of the
 * progression data, whether a crate can is asked of the component behind its button, and the
 * buying is done by tapping. OfferedPerk serves two ends: BuyColumn adds the price to its answer,
 * while BuyCrateWithSpareCoins leaves the price out and so saves up for a perk that is still too
 * dear.
 */
#include "content/chapters/Chapters.h"
#include "content/progression/Progression.h"
#include "drive/career/Errands.h"
#include "drive/career/MenuHand.h"
#include "engine/ui/UiBlock.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/menus/store/StoreVisuals.h"
#include "game/progression/keys/BuyerKey.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/currency/Buyer.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Drive {

namespace {

/// The column's next perk, if the player may buy it now, whatever it costs.
const SkillTowerPerkData* OfferedPerk(SkillTowerType column)
{
    if (!Content::Chapters().SkillTower->IsUnlocked) {
        return nullptr;
    }
    const auto perk = Content::Progression().SkillTower->GetLatestBuyablePerkData(column);
    return perk && perk->CanUnlock() ? &*perk : nullptr;
}

int BuyColumn(MenuHand& hand, SkillTowerType column, std::string_view button)
{
    // The offer is asked for again after each purchase, which moves the column on to its next perk
    // and price.
    int bought = 0;
    for (const SkillTowerPerkData* perk = OfferedPerk(column);
         perk != nullptr && BalanceManager::CanAfford(perk->Cost, perk->CurrencyType); perk = OfferedPerk(column)) {
        hand.Tap("SkillsTab");
        hand.TapInList("TowerScroller", MenuHand::Named(button));
        ++bought;
    }
    return bought;
}

/// Answers whether it could be paid for. `Payer` is what stands behind the button.
template <class Payer>
bool BuyCrate(MenuHand& hand, std::string_view button)
{
    hand.Tap("StoreTab");
    // The name is tested first, because blocks of another name need not have a `Payer` to ask. The
    // last test leaves out goods that are not crates.
    const bool isBought = hand.TryTap([button](UiBlock& block) {
        return block.GetObject().Name == button && block.GetComponent<Payer>()->CanAfford() &&
               block.GetComponentInParent<ItemView>()->TryGetVisuals<StoreCrateVisual>();
    });
    hand.ClaimPanels();
    return isBought;
}

} // namespace

int BuyPerks(MenuHand& hand)
{
    // Kept in a variable so that the minor column is bought first: C++ does not fix the order in
    // which the two sides of a sum are worked out.
    const int minor = BuyColumn(hand, SkillTowerType::Minor, "BuyMinorPerk");
    return minor + BuyColumn(hand, SkillTowerType::Major, "BuyMajorPerk");
}

int OpenCrates(MenuHand& hand)
{
    int opened = 0;
    // Gems are tried when no key will do, and every round begins with keys again. Two keys and
    // gems for one crate make 3.
    while (BuyCrate<BuyerKey>(hand, "BuyWithKey") || BuyCrate<Buyer>(hand, "BuyWithGems")) {
        ++opened;
    }
    return opened;
}

int BuyCrateWithSpareCoins(MenuHand& hand)
{
    const bool isSaving =
        OfferedPerk(SkillTowerType::Minor) != nullptr || OfferedPerk(SkillTowerType::Major) != nullptr;
    return !isSaving && BuyCrate<Buyer>(hand, "BuyWithCoins") ? 1 : 0;
}

} // namespace Drive
