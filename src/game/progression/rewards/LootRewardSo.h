#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Prefab.h"
#include "game/progression/keys/CrateTypes.h"

namespace Engine {
class Sprite;
}

namespace Game {

class KeyImageLibrary;
class UpgradeTokenLibrary;

enum class LootRewards {
    Coin,
    Token,
    Equipment,
    Xp,
    Key,
    Gem,
    UnlockableQuorbyMining,
    UnlockableDaily,
    UnlockableMap01,
    UnlockableMap02,
    UnlockableMap03,
    UnlockableMission,
    UnlockableSkillTower,
    UnlockableStore,
};
ENGINE_ENUM_NAMES(LootRewards, Coin, Token, Equipment, Xp, Key, Gem, UnlockableQuorbyMining, UnlockableDaily,
                  UnlockableMap01, UnlockableMap02, UnlockableMap03, UnlockableMission, UnlockableSkillTower,
                  UnlockableStore)

/// How one kind of reward is shown.
class LootRewardSo : public Engine::Asset {
public:
    LootRewards RewardType = LootRewards::Coin;
    Engine::Sprite* Icon = nullptr;
    std::string Name;             ///< What the player reads.
    Engine::Prefab UiIconSpawner; ///< A FlyingUiIcon template; may be empty.

    /// The asset name that rewards of that kind look for: "LootRewards/Coin".
    static std::string PathOf(LootRewards kind);

protected:
    LootRewardSo() = default;
};

/// The look of coins, time-based ones included.
class CoinRewardSo final : public LootRewardSo {};

/// The look of gems.
class GemRewardSo final : public LootRewardSo {};

/// The look of XP.
class XpRewardSo final : public LootRewardSo {};

/// The look of keys. All key rewards share it; each one flies the key of its own crate.
class KeyRewardSo final : public LootRewardSo {
public:
    KeyImageLibrary* ImageLibrary = nullptr;

    void SetIcon(CrateTypes chestType);
};

/// The look of upgrade tokens, and the kinds that a random one can be.
class TokenRewardSo final : public LootRewardSo {
public:
    UpgradeTokenLibrary* Library = nullptr;
};

/// The look of a feature or map that a chapter opens.
class ChapterUnlockableRewardSo final : public LootRewardSo {
public:
    std::string Header;
};

} // namespace Game
