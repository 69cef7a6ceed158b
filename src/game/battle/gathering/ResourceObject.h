#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/gathering/IGatheringResource.h"
#include "game/battle/stats/ItemSo.h"

#include <vector>

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Torvelin {
class FloatingTextSpawner;
class HealthCore;
} // namespace Torvelin

namespace Game {

class BattleStatSo;
class ItemSpawner;

/// Something in the arena that gives up its items as it loses health. Its object also holds a collider, an ItemSpawner
/// and, unless the default will do, a health.
class ResourceObject final : public Engine::Component, public IGatheringResource {
public:
    ResourceType Type = ResourceType::Damage; ///< Taken from the spawner's item at creation.
    BattleStatSo* EffectedStat = nullptr;
    Engine::Signal<ResourceObject&> OnGathered;
    Engine::Ref<Engine::Transform> CollectiblesRoot; ///< What is below it vanishes piece by piece, the last first.
    Engine::Ref<Engine::Transform> ModelRoot;
    Engine::Ref<Engine::SceneObject> FullModel; ///< Until the first hit.
    Engine::Ref<Engine::SceneObject> DamagedModel;
    int TotalCount = 0; ///< Items it holds.
    Engine::Signal<> OnHitEvent;
    Engine::Signal<> OnGatheredEvent;
    Engine::Ref<Engine::SceneObject> CountCanvas;
    Engine::Ref<Engine::UiBlock2D> ResourceIcon;
    Engine::Ref<Engine::TextBlock> RemainingCountText;
    Engine::Ref<Engine::SceneObject> NavmeshCutter;
    Engine::Ref<Engine::Transform> MaxWarningText;
    Engine::Ref<Torvelin::FloatingTextSpawner> DamageTextSpawner;

    Engine::Transform& _transform() const override { return GetTransform(); }
    void OnHit(float damage, Engine::Ref<ActorHealth> actorHealth) override;
    void UpdateModels() override;
    void OnGatherComplete() override;
    /// Tells the hitter that its stat can rise no further.
    void ShowMaxWarning();
    bool IsGathered() const { return _isGathered; }

private:
    void Created() override;
    void CollectStageModels(const Engine::Transform& parent);
    void ShowHit();
    void ReleaseItems(bool isLucky);
    void UpdateCountText();

    Engine::Ref<ItemSpawner> _spawner;
    std::vector<Engine::Ref<Engine::SceneObject>> _stageModels;
    Engine::Ref<Torvelin::HealthCore> _healthController;
    int _spawnedCount = 0;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Tween _maxTextTween;
    bool _isGathered = false;
};

} // namespace Game
