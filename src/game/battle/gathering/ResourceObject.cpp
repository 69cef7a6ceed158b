/*
 * Turns damage to a resource into items, in proportion to the health lost. Each hit goes through
 * OnHit, which lowers the health, plays the feedback, spawns the items now due and hides the
 * matching pieces of the model. When the health runs out, UpdateModels ends the gathering, and
 * further hits are ignored. The health share drives both items and pieces, while _spawnedCount
 * remembers what has been paid out.
 */
#include "game/battle/gathering/ResourceObject.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/items/ItemObject.h"
#include "game/progression/perks/MajorPerk.h"
#include "torvelin/hud/FloatingTextSpawner.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int LUCKY_HIT_CHANCE = 10; ///< Percent.

constexpr float SHAKE_DURATION = 0.2f;
constexpr float SHAKE_DEGREES = 20.0f;
constexpr int SHAKE_VIBRATO = 15;
constexpr float SHAKE_RANDOMNESS = 90.0f;
constexpr float HIT_SCALE = 1.25f;
constexpr float HIT_SCALE_DURATION = 0.25f;

constexpr float WARNING_STAY = 1.0f;
constexpr float WARNING_SHRINK_DURATION = 0.25f;

bool RollLuckyHit(Ref<ActorHealth> hitter)
{
    return hitter && hitter->IsPlayer() && MajorPerk::IsOn(MajorPerk::FOUR_LEAF_CLOVER) &&
           Random::Range(0, 100) < LUCKY_HIT_CHANCE;
}

} // namespace

void ResourceObject::Created()
{
    _spawner = GetComponent<ItemSpawner>();
    _collider = GetComponent<Collider>();
    _healthController = GetComponent<Torvelin::HealthCore>();
    if (!_healthController) {
        _healthController = GetObject().Add<Torvelin::BasicHealth>();
    }
    // Below the model root, the collectibles shake and scale along with it.
    CollectiblesRoot->SetParent(ModelRoot.Get());
    CollectStageModels(*CollectiblesRoot);
    FullModel->SetActive(true);
    DamagedModel->SetActive(false);

    const ItemSo& item = Require(_spawner->GetSpawnedItem(), "ItemToSpawn");
    Type = item.ResourceType;
    ResourceIcon->SetImage(item.ItemIcon);
    UpdateCountText();
}

// Adds a parent before its children, so when pieces vanish from the end of the list, a parent goes
// only after everything below it.
void ResourceObject::CollectStageModels(const Transform& parent)
{
    for (const Transform* child : parent.Children()) {
        _stageModels.emplace_back(child->GetObject());
        CollectStageModels(*child);
    }
}

void ResourceObject::OnHit(float damage, Ref<ActorHealth> actorHealth)
{
    if (_isGathered) {
        return;
    }
    const bool isLucky = RollLuckyHit(actorHealth);
    // Damage comes first because the next steps read the new health. Items are released before
    // UpdateModels, which prints the remaining count and may finish the gathering.
    _healthController->TakeDamage(damage, actorHealth);
    ShowHit();
    ReleaseItems(isLucky);
    UpdateModels();
    DamageTextSpawner->Spawn(damage);
    OnHitEvent.Invoke();
}

void ResourceObject::ShowHit()
{
    // A shake that began inside another would leave the model tilted.
    Tweens::Complete(*ModelRoot);
    Tweens::ShakeRotation(*ModelRoot, Vector3::One() * SHAKE_DEGREES, SHAKE_DURATION, SHAKE_VIBRATO, SHAKE_RANDOMNESS);
    ModelRoot->SetLocalScale(HIT_SCALE);
    Tweens::Scale(*ModelRoot, 1.0f, HIT_SCALE_DURATION).SetEase(Ease::OutCirc);
    FullModel->SetActive(false);
    DamagedModel->SetActive(true);
}

void ResourceObject::ReleaseItems(bool isLucky)
{
    // With 10 items and health down to 70 percent the target is 3; if 1 is already out, 2 more are
    // spawned. Working from the total keeps rounding errors from adding up over many small hits.
    const int target = RoundToInt((1.0f - _healthController->HealthPercentage()) * static_cast<float>(TotalCount));
    if (_spawnedCount >= target) {
        return;
    }
    _spawner->SpawnItem(target - _spawnedCount);
    // The lucky batch is a bonus: it is not added to _spawnedCount, so it takes nothing from later
    // hits.
    if (isLucky) {
        _spawner->SpawnItem(target - _spawnedCount);
    }
    _spawnedCount = target;
}

void ResourceObject::UpdateModels()
{
    // With 4 pieces and half the health left this is 2, so pieces 0 and 1 stay and 2 and 3 are
    // hidden. At zero health none stays.
    const float stagesLeft = _healthController->HealthPercentage() * static_cast<float>(_stageModels.size());
    for (std::size_t i = 0; i < _stageModels.size(); ++i) {
        _stageModels[i]->SetActive(stagesLeft > static_cast<float>(i));
    }
    UpdateCountText();
    if (_healthController->IsDead()) {
        OnGatherComplete();
    }
}

void ResourceObject::UpdateCountText() { RemainingCountText->SetText(Format("{0}", TotalCount - _spawnedCount)); }

void ResourceObject::OnGatherComplete()
{
    CountCanvas->SetActive(false);
    // Set before the signals, so that listeners already see IsGathered() as true.
    _isGathered = true;
    OnGathered.Invoke(*this);
    OnGatheredEvent.Invoke();
    NavmeshCutter->SetActive(false);
    _collider->SetEnabled(false);
}

void ResourceObject::ShowMaxWarning()
{
    // Ends a shrink still pending from an earlier warning, which would otherwise cut this one
    // short.
    _maxTextTween.Kill();
    MaxWarningText->SetLocalScale(1.0f);
    _maxTextTween =
        Tweens::Scale(*MaxWarningText, 0.0f, WARNING_SHRINK_DURATION).SetEase(Ease::InBack).SetDelay(WARNING_STAY);
}

} // namespace Game
