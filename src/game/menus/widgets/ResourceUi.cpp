/*
 * Binds one HUD line to whatever inventory PlayerInventory holds at the moment. Listen looks up
 * the item and stat holders and connects their signals to UpdateUI, which redraws the whole line
 * from current values. When the inventory is replaced, Rebind drops the old connections before
 * making new ones; the cached holders are what lets StopListening reach the old signals, as the
 * reference may already hold another inventory by then.
 */
#include "game/menus/widgets/ResourceUi.h"

#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/progression/values/GameRefValues.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float SPAWN_EVENT_DELAY = 0.25f; ///< Seconds of real time.

/// The value that says whose icons the stat shows; null for a stat with icons of its own.
Torvelin::IntRef* IconSourceOf(const BattleStatSo& stat)
{
    // Listen and StopListening both ask here, so the value disconnected is the one connected only
    // as long as the stat and its library are not swapped in between.
    return !stat.UseIconList && stat.EvolutionLibrary ? stat.EvolutionLibrary->CurrentWeaponSubtypeId : nullptr;
}

} // namespace

void ResourceDeltaTextSpawner::Spawn(std::string_view message)
{
    const Ref<TextBlock> text = Pool::Spawn(Prefab, &GetTransform()).GetComponent<TextBlock>();
    text->SetText(message).SetPosition(Vector2{});
    Tweens::DelayedCall(*this, SPAWN_EVENT_DELAY, [this] { OnSpawn.Invoke(); });
}

void ResourceUi::Enabled()
{
    // Before Started this does nothing, because Started calls Listen itself and the signals would
    // otherwise be connected twice.
    if (_hasStarted) {
        Listen();
    }
}

void ResourceUi::Started()
{
    _hasStarted = true;
    Listen();
}

void ResourceUi::Disabled() { StopListening(); }

void ResourceUi::Listen()
{
    const Ref<ResourceInventory> inventory = Require(PlayerInventory, "PlayerInventory").Value();
    // Connected before the null check, so that an inventory that arrives later still leads to
    // Rebind.
    PlayerInventory->OnValueChanged.Connect(*this, &ResourceUi::Rebind);
    if (!inventory) {
        return;
    }
    _itemHolder = inventory->GetItemHolder(Require(StatData, "StatData").ItemToCollect);
    _itemHolder->OnAmountChanged.Connect(*this, &ResourceUi::UpdateUI);
    // A level can rise, and the weapon arrive, with no change of the amount.
    _statHolder = inventory->BattleStats->GetStatHolder(StatData);
    _statHolder->OnLevelUp.Connect(*this, &ResourceUi::UpdateUI);
    if (Torvelin::IntRef* weapon = IconSourceOf(*StatData)) {
        weapon->OnValueChanged.Connect(*this, &ResourceUi::UpdateUI);
    }
    UpdateUI();
}

void ResourceUi::StopListening()
{
    if (PlayerInventory != nullptr) {
        PlayerInventory->OnValueChanged.Disconnect(*this);
    }
    // A null item holder means that Listen stopped at an empty inventory or that this has already
    // run, so only the reference needed disconnecting.
    if (!_itemHolder) {
        return;
    }
    _itemHolder->OnAmountChanged.Disconnect(*this);
    _itemHolder = nullptr;
    if (_statHolder) {
        _statHolder->OnLevelUp.Disconnect(*this);
    }
    if (Torvelin::IntRef* weapon = IconSourceOf(*StatData)) {
        weapon->OnValueChanged.Disconnect(*this);
    }
}

void ResourceUi::Rebind()
{
    StopListening();
    Listen();
}

void ResourceUi::UpdateUI()
{
    if (!_itemHolder || !_statHolder) {
        return;
    }
    const int amount = _itemHolder->Amount();
    const int level = _statHolder->Level();
    // Only a rise shows a text: going from 3 to 5 spawns "+2", while a drop, as when a level is
    // bought, just moves the stored amount down.
    if (amount > _oldAmount) {
        DeltaTextSpawner->Spawn(Format("+{0}", amount - _oldAmount));
    }
    _oldAmount = amount;

    ResourceIconBlock->SetImage(StatData->ItemToCollect->ItemIcon);
    LevelTextBlock->SetText(Format("LV {}", level));
    // Levels start at 1 and the icon argument at 0, so level 1 asks for icon 0.
    IconBlock->SetImage(StatData->GetCurrentIcon(level - 1));
    // Returns before the price of a next level is asked for.
    if (_statHolder->IsMaxLevel()) {
        ProgressBar->SetProgress(1.0f);
        AmountTextBlock->SetText("MAX");
        return;
    }
    const int needed = StatData->GetAmountToLevelUp(level);
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    ProgressBar->SetProgress(static_cast<float>(amount) / static_cast<float>(needed));
    AmountTextBlock->SetText(Format("{}/{}", amount, needed));
}

} // namespace Game
