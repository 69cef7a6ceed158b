/*
 * Passes the unlocked state on to the menu and fills the results panel's view of an unlockable.
 */
#include "game/menus/chapters/UnlockableViews.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/menus/chapters/ChapterUnlockableSo.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;

namespace Game {

void MetaUnlockController::Enabled()
{
    // The event is not heard while this is disabled, so an unlock from that time is caught up
    // here.
    if (UnlockData->IsUnlocked) {
        OnUnlockEvent.Invoke();
    }
    OnUnlockGameEvent->OnRaise.Connect(*this, &MetaUnlockController::OnUnlock);
}

void MetaUnlockController::Disabled() { OnUnlockGameEvent->OnRaise.Disconnect(*this, &MetaUnlockController::OnUnlock); }

void UnlockableView::Bind(const ChapterUnlockableReward& unlockable)
{
    // The cast gives null for reward data of another type, which Require checks before it is used.
    const auto& data = Require(dynamic_cast<const ChapterUnlockableRewardSo*>(unlockable.Data()), "unlockable reward");
    IconBlock->SetImage(data.Icon);
    NameTextBlock->SetText(data.Name);
    HeaderTextBlock->SetText(data.Header);
}

} // namespace Game
