#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Game {

class BattleStatSo;
class WeaponEvolutionLibrary;
struct KillInfo;

/// The kill feed: its children are the rows, the newest first.
class KillInfoDrawer final : public Engine::Component {
public:
    Engine::Prefab KillInfoTextPrefab; ///< Its root holds a KillInfoText.

    void SpawnKillInfoText(const KillInfo& info);
};

/// One pooled row of the kill feed: killer, weapon, victim.
class KillInfoText final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> KillerNameTextBlock;
    Engine::Ref<Engine::TextBlock> VictimNameTextBlock;
    Engine::Ref<Engine::UiBlock2D> KillerWeaponIconBlock;
    Engine::Ref<Engine::UiBlock2D> Plate; ///< Optional: behind the rest, and fades with it.
    BattleStatSo* WeaponStatSo = nullptr;
    WeaponEvolutionLibrary* WeaponEvolutions = nullptr;
    float FxWaitTime = 2.0f; ///< Seconds before the fade.
    float FxDuration = 2.0f; ///< Seconds of the fade.

    /// Fills the row, which then fades and returns to the pool by itself.
    void SetKillInfo(const KillInfo& info);

private:
    void Enabled() override;
    Engine::Sprite* WeaponIconOf(const KillInfo& info) const;
    void SetAlpha(float alpha);
};

} // namespace Game
