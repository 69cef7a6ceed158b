/*
 * Builds the prefabs whose icons fly to a target on the screen, and marks the blocks that serve as
 * targets. The two sides meet in a shared TransformRef: MarkFlyTarget writes a block's transform
 * into it, and a burst built for the same reference reads it. For a reward, the reference is
 * picked by kind when the prefab is made, and the exact transform is settled each time a burst is
 * enabled.
 */
#include "content/progression/FlyingRewards.h"

#include "content/progression/Progression.h"
#include "engine/effects/UiParticleEmitter.h"
#include "game/progression/rewards/LootRewardSo.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/decoration/ScaleEffects.h"
#include "torvelin/hud/FlyingIcons.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Content {

namespace {

constexpr float BUMP_SECONDS = 0.25f;

FlyingUiIcon& BuildBurst(SceneObject& object, const Sprite* icon, TransformRef* target)
{
    auto& emitter = object.Add<UiParticleEmitter>();
    emitter.Icon = icon;
    auto& burst = object.Add<FlyingUiIcon>();
    burst.FlyTarget = target;
    burst.Emitter = emitter;
    emitter.OnFinished.Connect(burst, &FlyingUiIcon::Despawn);
    emitter.OnParticleArrived.Connect(burst, [&emitter] {
        // Read at each arrival and not captured, so the bump goes to whatever attracts the icons
        // at that moment. No target, or one without the effect, means no bump.
        const Ref<Transform> counter = emitter.AttractorTarget;
        if (const Ref<PunchScaleFx> bump = counter ? counter->GetObject().GetComponent<PunchScaleFx>() : nullptr) {
            bump->TriggerFx();
        }
    });
    return burst;
}

TransformRef* FlyTargetOf(LootRewards kind)
{
    const RewardFlyTargets& targets = Progression().FlyTargets;
    switch (kind) {
    case LootRewards::Coin:
        return targets.Coin;
    case LootRewards::Gem:
        return targets.Gem;
    case LootRewards::Xp:
        return targets.Xp;
    case LootRewards::Key:
        return targets.Key;
    case LootRewards::Token:
    case LootRewards::Equipment:
        return targets.Equipment;
    default:
        return nullptr;
    }
}

// Null for kinds other than coins and gems, and the caller then falls back to the marked block.
Ref<Transform> BalanceLabelOf(LootRewards kind)
{
    if (kind == LootRewards::Coin) {
        return BalanceManager::ActiveCoinBalanceText();
    }
    return kind == LootRewards::Gem ? BalanceManager::ActiveGemBalanceText() : nullptr;
}

} // namespace

Prefab FlyingIconTemplate(const Sprite* icon, TransformRef* target)
{
    return {"FlyingIcons", [icon, target](SceneObject& object) { BuildBurst(object, icon, target); }};
}

Prefab FlyingRewardTemplate(const LootRewardSo& reward)
{
    // The kind is read here, so it must be set before the call. The icon is read later, when an
    // object is built, through a reference to the asset, which must therefore outlive the prefab.
    TransformRef* target = FlyTargetOf(reward.RewardType);
    if (target == nullptr) {
        return {};
    }
    return {Format("Flying{}", EnumName(reward.RewardType)), [&reward, target](SceneObject& object) {
                // The kind's icon, until the paying reward sets its own.
                FlyingUiIcon& burst = BuildBurst(object, reward.Icon, target);
                // At every use of a pooled burst, since balance labels come and go.
                OnMoment(object, ExecutionTime::Enabled).Connect(burst, [&burst, &reward] {
                    const Ref<Transform> label = BalanceLabelOf(reward.RewardType);
                    burst.SetFlyTarget(label ? label : burst.FlyTarget->Value());
                });
            }};
}

void MarkFlyTarget(SceneObject& object, TransformRef* target)
{
    // A block marked for several targets keeps a single effect.
    object.GetOrAdd<PunchScaleFx>().Duration = BUMP_SECONDS;
    OnMoment(object, ExecutionTime::Enabled).Connect(object, [&object, target] {
        // When several blocks share a target, the one enabled last holds it.
        target->SetValue(object.GetTransform());
    });
}

} // namespace Content
