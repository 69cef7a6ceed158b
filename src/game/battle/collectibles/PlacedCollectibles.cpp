/*
 * Pickups that are given their contents by InitData and pay them out through the reward classes in
 * AfterCollected. What InitData shows and what is paid come from the same count, so InitData has
 * to run before the pickup is collected.
 */
#include "game/battle/collectibles/PlacedCollectibles.h"

#include "engine/core/Format.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/visuals/CountVisuals.h"

namespace Game {

using namespace Engine;

void CoinCollectible::InitData(int count)
{
    _count = count;
    CountText->SetText(Format("x{0}", count));
}

// Through the reward classes, which put them on the battle's paid list with the rest.
void CoinCollectible::AfterCollected() { std::make_shared<CoinReward>(_count)->Pay(1.0f); }

void UpgradeTokenCollectible::InitData(const UpgradeToken* tokenType, int count)
{
    // Type and count are stored only if there is a visual to show them, so nothing is paid that
    // was not shown.
    if (const Ref<UpgradeTokenVisual> visual = View->TryGetVisuals<UpgradeTokenVisual>()) {
        _tokenData = tokenType;
        _count = count;
        visual->Bind(tokenType, count);
    }
}

void UpgradeTokenCollectible::AfterCollected()
{
    // Still null if InitData was not called or found no visual, and then nothing is paid.
    if (_tokenData != nullptr) {
        const auto tokens = std::make_shared<TokenReward>(_tokenData);
        tokens->Amount = _count;
        tokens->Pay(1.0f);
    }
}

} // namespace Game
