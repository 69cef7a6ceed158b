/*
 * Gives a reward its amount and the shared data asset of its kind, and plays the icons that fly
 * when it is granted. The asset is looked up at construction; if it is missing, that is logged and
 * the reward still exists, with a null icon and no animation.
 */
#include "game/progression/rewards/LootRewardCore.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/progression/rewards/RewardHolder.h"
#include "torvelin/hud/FlyingIcons.h"

using namespace Engine;

namespace Game {

namespace {

constexpr int MAX_FLYING_ICONS = 50;
constexpr float CENTRE_MIN = 0.4f;
constexpr float CENTRE_MAX = 0.6f;

void ReportMissingData(LootRewards kind) { Log::Error(Format("Data not found for {0}", EnumName(kind))); }

} // namespace

LootRewardCore::LootRewardCore(int amount, LootRewards kind) : Amount(amount), _kind(kind)
{
    if (!LoadData(kind)) {
        ReportMissingData(kind);
    }
}

void LootRewardCore::PlayUiAnimation(Vector2 viewportPosition) const
{
    if (_data == nullptr) {
        ReportMissingData(GetRewardType());
        return;
    }
    // Having no spawner is a valid setup, so this returns without a log entry.
    if (!_data->UiIconSpawner) {
        return;
    }
    const Ref<Torvelin::FlyingUiIcon> burst =
        Torvelin::FlyingIcons::Spawn(std::min(Amount, MAX_FLYING_ICONS), _data->UiIconSpawner, viewportPosition);
    if (burst) {
        burst->SetIcon(Icon());
    }
}

const Sprite* LootRewardCore::Icon() const { return _data != nullptr ? _data->Icon : nullptr; }

void LootRewardCore::PlayUiAnimationNearCentre() const
{
    // Each axis is drawn separately, so bursts scatter over the middle fifth of the viewport.
    const float x = Random::Range(CENTRE_MIN, CENTRE_MAX);
    const float y = Random::Range(CENTRE_MIN, CENTRE_MAX);
    PlayUiAnimation({x, y});
}

bool LootRewardCore::LoadData(LootRewards kind)
{
    _data = Assets::Find<LootRewardSo>(LootRewardSo::PathOf(kind));
    return _data != nullptr;
}

// Amount itself stays unchanged: 10 at a multiplier of 1.5 returns 15.
int LootRewardCore::ScaledAmount(float multiplier) const { return RoundToInt(static_cast<float>(Amount) * multiplier); }

void LootRewardCore::AddToPaidList(std::shared_ptr<LootRewardCore> reward)
{
    RewardHolder::AddReward(std::move(reward));
}

} // namespace Game
