#pragma once

#include "engine/ui/ItemView.h"

namespace Engine {
class Camera;
class TextBlock;
} // namespace Engine

namespace Torvelin {
class GameEvent;
class TorvelinProgressBar;
} // namespace Torvelin

namespace Game {

class MissionDataSo;
class MissionVisualController;
class TorvelinRewardedButton;

/// A mission's card.
class MissionVisual final : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::TextBlock> DescriptionText;
    Engine::Ref<Torvelin::TorvelinProgressBar> ProgressBar;
    Engine::Ref<Engine::TextBlock> RewardText;
    Engine::Ref<Engine::TextBlock> ProgressText;
    Engine::Ref<MissionVisualController> Controller;
    Engine::Ref<Engine::SceneObject> ReadyToClaim; ///< Shown from completion on, in DefaultState's stead.
    Engine::Ref<Engine::SceneObject> DefaultState;
    Engine::Ref<Engine::SceneObject> ClaimButton; ///< Shown until the claim, so it belongs inside ReadyToClaim.
    Engine::Ref<Engine::SceneObject> GoToButton;
    Engine::Ref<Engine::SceneObject> RewardedButton;

    void Bind(MissionDataSo& mission);
    void Unbind();
    void UpdateProgress(const MissionDataSo& mission) const;
    void UpdateClaimed(const MissionDataSo& mission) const;
};

/// Keeps the card on its object in step with its mission, and answers its buttons.
class MissionVisualController final : public Engine::Component {
public:
    Torvelin::GameEvent* Close_MissionPanel = nullptr;
    Engine::Ref<Engine::Transform> BadgeIcon; ///< Where the badges fly from.
    Engine::Prefab FlyingIcon;
    Engine::Ref<TorvelinRewardedButton> RewardedButton;

    /// Null for none.
    void SetData(MissionDataSo* mission);
    void OnClaimButtonClicked();
    void OnGoToButtonClicked();

private:
    void Started() override;
    void Disabled() override { StopListening(); }

    void StopListening();
    void ShowProgress();
    void ShowClaim();

    Engine::Ref<MissionVisual> _visuals;
    MissionDataSo* _data = nullptr;
    Engine::Ref<Engine::Camera> _uiCamera;
};

} // namespace Game
