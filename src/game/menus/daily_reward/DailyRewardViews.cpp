/*
 * Shows the daily calendar and lets the player collect the waiting card. At start the controller
 * hands each card its recipe, the system and its day, then has it drawn, which also rolls its
 * rewards. Collecting goes through the system, whose state decides what each card shows, and the
 * controller refreshes the countdown every frame.
 */
#include "game/menus/daily_reward/DailyRewardViews.h"

#include "engine/render/Camera.h"
#include "engine/ui/TextBlock.h"
#include "game/menus/daily_reward/DailyRewardSystem.h"
#include "torvelin/buttons/TorvelinButton.h"
#include "torvelin/formats/TimeFormat.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void DailyRewardElement::InitializeData(const RewardContainer& rewards, DailyRewardSystem& system, int index)
{
    _rewards = rewards;
    _system = system;
    _index = index;
}

void DailyRewardElement::UpdateUI()
{
    const bool isCollected = _system->IsCollected(_index);
    const bool isReady = _system->IsReady(_index);
    DayTextBlock->SetText(Format("Day {0}", _index + 1));
    CollectedOverlay->SetActive(isCollected);
    CollectedBg->SetActive(isCollected);
    ReadyBg->SetActive(isReady);
    CanCollectIndicator->SetActive(isReady);
    NotReadyBg->SetActive(!isCollected && !isReady);
    CollectButton->SetInteractable(isReady);

    // The rewards are rolled once only; another roll would replace those already on display and
    // spawn their views again.
    if (std::exchange(_canSpawnRewardVisuals, false)) {
        // The seed depends on the cycle's start and the card, not on today: a cycle begun on 30
        // January gives card 3 the seed 2, for 2 February.
        _lootRewards =
            SpawnRewardViews(_rewards.GenerateRewards(static_cast<float>(_system->GetSeedForReward(_index))));
    }
}

void DailyRewardElement::Collect()
{
    if (!_system->IsReady(_index)) {
        return;
    }
    // Marked first, so that a reward which fails cannot leave those before it to be collected again.
    _system->OnCurrentDayPayedOut();
    for (const ShownReward& shown : _lootRewards) {
        shown.Reward->Pay(1.0f);
        // The animation is optional: without a camera the rewards are still paid.
        if (_uiCamera) {
            const Vector3 from = _uiCamera->WorldToViewportPoint(shown.View->Position());
            shown.Reward->PlayUiAnimation({from.X, from.Y});
        }
    }
    // The card is no longer ready, so this turns on the collected look and disables the button.
    UpdateUI();
}

void DailyRewardElement::Started() { _uiCamera = Camera::FirstStackedOrMain(); }

void DailyRewardUIController::Started()
{
    const DailyRewardSystem::Info info = RewardSystem->GetInfo();
    for (int i = 0; i < std::ssize(RewardElements); ++i) {
        // The list is read with at(), so the calendar needs at least as many recipes as there are
        // cards.
        RewardElements[i]->InitializeData(info.Library.GetRewardContainer(i), *RewardSystem, i);
        RewardElements[i]->UpdateUI();
    }
}

void DailyRewardUIController::Update()
{
    const DateTime next = RewardSystem->GetNextRewardTime();
    const bool isWaiting = next != DateTime();
    NextRewardTimeTextBlock->GetObject().SetActive(isWaiting);
    if (isWaiting) {
        // The next reward is due at midnight, so at 22:30 this gives 5400 seconds.
        const auto seconds = static_cast<float>((next - DateTime::Now()).TotalSeconds());
        NextRewardTimeTextBlock->SetText("Next reward in: " + TimeFormat::FormatTime(seconds));
    }
}

} // namespace Game
