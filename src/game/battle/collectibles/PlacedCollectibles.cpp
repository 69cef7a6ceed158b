#include "game/battle/collectibles/PlacedCollectibles.h"

#include "engine/core/Format.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/visuals/CountVisuals.h"
#include "torvelin/currency/BalanceManager.h"

namespace Game {

using namespace Engine;

void CoinCollectible::InitData(int count)
{
    _count = count;
    CountText->SetText(Format("x{0}", count));
}

void CoinCollectible::AfterCollected() { Torvelin::BalanceManager::AddToBalance(_count, Torvelin::CurrencyType::Coin); }

void UpgradeTokenCollectible::InitData(const UpgradeToken* tokenType, int count)
{
    if (const Ref<UpgradeTokenVisual> visual = View->TryGetVisuals<UpgradeTokenVisual>()) {
        _tokenData = tokenType;
        _count = count;
        visual->Bind(tokenType, count);
    }
}

void UpgradeTokenCollectible::AfterCollected()
{
    if (_tokenData != nullptr) {
        PlayerTokenHolderController::Instance()->AddTokens(_tokenData, _count);
    }
}

} // namespace Game
