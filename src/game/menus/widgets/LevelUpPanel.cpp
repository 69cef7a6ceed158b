/*
 * Pays level-ups one at a time. Enabled steps _latestPaidLevel on to the next level and shows its
 * rewards; PayRewards then records that level, pays it and raises the open event again while more
 * remain. Until payment, _latestPaidLevel is ahead of PaidLevelRecord, and that difference marks a
 * level as owed.
 */
#include "game/menus/widgets/LevelUpPanel.h"

#include "engine/ui/TextBlock.h"
#include "game/menus/widgets/PaidLevelRecord.h"
#include "game/progression/rewards/LootRewardKinds.h"
#include "game/progression/stats/PlayerLevelUpBuffs.h"
#include "game/progression/stats/PlayerStatController.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/formats/MoneyFormat.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

/// More than play can pile up. A damaged level or XP count would otherwise bury the menu under panels for good.
constexpr int MAX_UNPAID_LEVELS = 25;

} // namespace

void LevelUpPanel::LoadLatestPaidLevel() { _latestPaidLevel = PaidLevelRecord::Instance()->Level; }

void LevelUpPanel::OpenIfLevelIsUnpaid()
{
    if (!IsActiveAndEnabled() && _latestPaidLevel < PlayerLevel->Value()) {
        OpenLevelUpPanel->Raise(&GetObject());
    }
}

void LevelUpPanel::PayRewards()
{
    PaidLevelRecord& record = *PaidLevelRecord::Instance();
    // After payment the two are equal, so a second call pays nothing.
    if (record.Level >= _latestPaidLevel) {
        return;
    }
    // Recorded before the coins are paid, so a repeated call already finds the level settled.
    record.SetLevel(_latestPaidLevel);

    const auto coins = std::make_shared<CoinTimeReward>(REWARD_SECONDS, _latestPaidLevel);
    coins->Pay(1.0f);
    coins->PlayUiAnimation({0.5f, 0.5f});
    RaiseStats();
    // With level 5 paid and the player at 7, paying 6 raises the event once more for 7.
    if (_latestPaidLevel < PlayerLevel->Value()) {
        OpenLevelUpPanel->Raise(&GetObject());
    }
}

void LevelUpPanel::Enabled()
{
    // At player level 40 with 3 paid, this gives 15, so the panel goes on at 16 and levels 4 to 15
    // are passed over unpaid.
    _latestPaidLevel = std::max(_latestPaidLevel, PlayerLevel->Value() - MAX_UNPAID_LEVELS);
    const int level = _latestPaidLevel = SaturatingAdd(_latestPaidLevel, 1);
    LevelText->SetText(std::to_string(level));
    // Built from the same seconds and level as in PayRewards, so the panel shows what will be
    // paid.
    CoinAmountText->SetText("x" + MoneyFormat::DefaultWithoutIcon(CoinTimeReward(REWARD_SECONDS, level).Amount));
    DamageAmountText->SetText(Format("+{}", PlayerLevelUpBuffs::GetLevelUpDamageDelta(level)));
    HealthAmountText->SetText(Format("+{}", PlayerLevelUpBuffs::GetLevelUpHealthDelta(level)));
}

void LevelUpPanel::RaiseStats() const
{
    const PlayerStatController& player = *PlayerStats->Value();
    // Stats that were built after the level was reached count it already.
    if (player.BuiltAtLevel() >= _latestPaidLevel) {
        return;
    }
    const auto add = [&player](int amount, StatType type) {
        player.CurrentStats->AddStatModifier(
            std::make_shared<StatModifier>(static_cast<float>(amount), StatModifierType::Additive, type));
    };
    // The same deltas that the panel showed for this level.
    add(PlayerLevelUpBuffs::GetLevelUpDamageDelta(_latestPaidLevel), StatType::Damage);
    add(PlayerLevelUpBuffs::GetLevelUpHealthDelta(_latestPaidLevel), StatType::Health);
}

} // namespace Game
