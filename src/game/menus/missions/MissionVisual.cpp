/*
 * Fills a mission's card and keeps it current while the mission changes. Bind writes the fixed
 * texts and hands the mission to the controller, which connects to its progress and claim signals.
 * Those signals lead back into UpdateProgress and UpdateClaimed, the same methods that Bind uses
 * for the first display. Unbind blanks the card and passes null to the controller, which ends the
 * connections.
 */
#include "game/menus/missions/MissionVisual.h"

#include "engine/render/Camera.h"
#include "engine/ui/TextBlock.h"
#include "game/menus/ads/AdButtons.h"
#include "game/menus/missions/MissionDataSo.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/hud/FlyingIcons.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void MissionVisual::Bind(MissionDataSo& mission)
{
    DescriptionText->SetText(mission.InfoData.Description);
    RewardText->SetText(Format("{}", mission.InfoData.Reward));
    Controller->SetData(&mission);
    GoToButton->SetActive(mission.InfoData.GoToMissionEvent != nullptr);
    RewardedButton->SetActive(mission.InfoData.IsRewardedMission);
    // Has to follow the line that sets RewardedButton, because a complete mission hides that
    // button again.
    UpdateProgress(mission);
    UpdateClaimed(mission);
}

void MissionVisual::Unbind()
{
    DescriptionText->SetText("");
    RewardText->SetText("");
    ProgressText->SetText("");
    ProgressBar->SetProgress(0.0f);
    ReadyToClaim->SetActive(false);
    ClaimButton->SetActive(false);
    DefaultState->SetActive(true);
    Controller->SetData(nullptr);
}

void MissionVisual::UpdateProgress(const MissionDataSo& mission) const
{
    const MissionProgressData& progress = mission.ProgressData;
    ProgressBar->SetProgress(progress.GetProgress());
    ProgressText->SetText(Format("{0}/{1}", progress.CurrentCount, progress.RequiredCount));
    // Switches one way only; Unbind is what brings DefaultState back before the card shows another
    // mission.
    if (progress.GetProgress() >= 1.0f) {
        ReadyToClaim->SetActive(true);
        DefaultState->SetActive(false);
        RewardedButton->SetActive(false);
    }
}

void MissionVisual::UpdateClaimed(const MissionDataSo& mission) const { ClaimButton->SetActive(!mission.IsClaimed); }

void MissionVisualController::SetData(MissionDataSo* mission)
{
    // Has to run while _data still points to the old mission, or that one would go on signalling
    // this card.
    StopListening();
    _data = mission;
    _visuals = GetComponent<ItemView>()->TryGetVisuals<MissionVisual>();
    if (mission == nullptr) {
        return;
    }
    mission->OnProgressUpdated.Connect(*this, &MissionVisualController::ShowProgress);
    mission->OnClaimed.Connect(*this, &MissionVisualController::ShowClaim);
    if (mission->InfoData.IsRewardedMission) {
        // The action keeps the mission itself and does not read _data, so the progress goes to the
        // mission bound here.
        RewardedButton->SetPayRewardAction([mission] { mission->IncreaseProgress(); });
    }
}

void MissionVisualController::OnClaimButtonClicked() { Require(_data, "bound mission").ClaimReward(); }

void MissionVisualController::OnGoToButtonClicked()
{
    // Bind shows GoToButton only for missions that have this event, so a missing one is unexpected
    // here.
    Require(Require(_data, "bound mission").InfoData.GoToMissionEvent, "go-to event").Raise(this);
    Require(Close_MissionPanel, "close-missions event").Raise(this);
}

void MissionVisualController::Started() { _uiCamera = Camera::FirstStackedOrMain(); }

void MissionVisualController::StopListening()
{
    if (_data != nullptr) {
        _data->OnProgressUpdated.Disconnect(*this);
        _data->OnClaimed.Disconnect(*this);
    }
}

void MissionVisualController::ShowProgress() { _visuals->UpdateProgress(*_data); }

void MissionVisualController::ShowClaim()
{
    _visuals->UpdateClaimed(*_data);
    // Without a camera the card still updates, and only the flying badges are left out.
    if (_uiCamera) {
        // The icons start from a viewport position, so the depth in Z is dropped.
        const Vector3 from = _uiCamera->WorldToViewportPoint(BadgeIcon->Position());
        FlyingIcons::Spawn(_data->InfoData.Reward, FlyingIcon, Vector2{from.X, from.Y});
    }
}

} // namespace Game
