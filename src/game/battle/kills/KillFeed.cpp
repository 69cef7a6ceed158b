/*
 * Turns a reported kill into a pooled row that looks after itself. The drawer spawns the row under
 * its own transform, has it filled and moves it to the front; the row then waits, fades and
 * despawns through delayed calls bound to it.
 */
#include "game/battle/kills/KillFeed.h"

#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/kills/KillInfo.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/equipment/EquipmentDataSo.h"

namespace Game {

using namespace Engine;

void KillInfoDrawer::SpawnKillInfoText(const KillInfo& info)
{
    SceneObject& row = Pool::Spawn(KillInfoTextPrefab, &GetTransform());
    row.GetComponent<KillInfoText>()->SetKillInfo(info);
    row.GetTransform().SetSiblingIndex(0);
}

// A reused row was left transparent by its last fade.
void KillInfoText::Enabled() { SetAlpha(1.0f); }

void KillInfoText::SetKillInfo(const KillInfo& info)
{
    KillerNameTextBlock->SetText(info.Killer->NicknameHolder->Nickname);
    VictimNameTextBlock->SetText(info.Victim->NicknameHolder->Nickname);
    KillerWeaponIconBlock->SetImage(WeaponIconOf(info));

    Tweens::DelayedCall(*this, FxWaitTime, [this] {
        Tweens::Value(*this, 1.0f, 0.0f, FxDuration, [this](float alpha) { SetAlpha(alpha); });
    });
    // With the default times the fade runs from second 2 to second 4, and the row is despawned at
    // 4.
    Tweens::DelayedCall(*this, FxWaitTime + FxDuration, [this] { Pool::Despawn(GetObject()); });
}

Sprite* KillInfoText::WeaponIconOf(const KillInfo& info) const
{
    // A kill without a weapon gives a row without an icon image.
    if (info.KillerWeapon == nullptr) {
        return nullptr;
    }
    const auto* evolution =
        Require(WeaponEvolutions, "WeaponEvolutions").GetEvolutionData(info.KillerWeapon->SubtypeID);
    // Levels count from 1 and the list from 0, so level 3 takes entry 2. `at` rejects a level that
    // has no entry. The level is the killer's at the moment the row is filled.
    const int level = info.Killer->BattleStats->GetStatHolder(WeaponStatSo)->Level();
    return Require(evolution, "the weapon's evolutions").Weapons.at(level - 1)->WeaponIcon;
}

void KillInfoText::SetAlpha(float alpha)
{
    KillerNameTextBlock->Color.A = alpha;
    VictimNameTextBlock->Color.A = alpha;
    KillerWeaponIconBlock->Color.A = alpha;
    if (Plate) {
        Plate->Color.A = alpha;
    }
}

} // namespace Game
